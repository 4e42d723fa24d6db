// Loading the 21 built-in drawings as the window does at start-up: Qt's reader decodes each
// resource, then the picture is converted to the display's form.
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QString>

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr int drawingCount = 21;

QString resourcePath(int index)
{
    return QStringLiteral(":/assets/drawing%1.bmp").arg(index, 2, 10, QLatin1Char('0'));
}

QImage decode(int index)
{
    QImageReader reader(resourcePath(index));
    return reader.read();
}

void decodeAll(benchmark::State& state)
{
    for (auto _ : state) {
        for (int index = 0; index < drawingCount; ++index) {
            const QImage image = decode(index);
            benchmark::DoNotOptimize(image.constBits());
        }
    }
}
BENCHMARK(decodeAll)->Unit(benchmark::kMicrosecond);

void decodeAndConvertAll(benchmark::State& state)
{
    std::array<QPixmap, drawingCount> pictures;
    for (auto _ : state) {
        for (int index = 0; index < drawingCount; ++index)
            pictures[static_cast<std::size_t>(index)] = QPixmap::fromImage(decode(index));
        benchmark::DoNotOptimize(pictures.data());
    }
}
BENCHMARK(decodeAndConvertAll)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Pixmaps need a display; the offscreen one converts like the X11 one (both are raster).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
