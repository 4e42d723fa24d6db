// Loading the 21 built-in drawings as the window does at start-up: Qt's reader decodes each
// resource and converts it to the screen's pixel format, on every core, then each becomes a
// picture without a copy.
#include "built_in_drawings.h"
#include "qt_picture.h"

#include <QGuiApplication>
#include <QImage>
#include <QList>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

std::vector<std::shared_ptr<const tervak::QtPicture>> picturesOf(QList<QImage> drawings)
{
    std::vector<std::shared_ptr<const tervak::QtPicture>> pictures;
    pictures.reserve(static_cast<std::size_t>(drawings.size()));
    for (QImage& drawing : drawings)
        pictures.push_back(std::make_shared<const tervak::QtPicture>(std::move(drawing)));
    return pictures;
}

std::vector<std::shared_ptr<const tervak::QtPicture>> loadAsAtStartUp()
{
    return picturesOf(tervak::loadBuiltInDrawings(tervak::QtPicture::nativeFormat()));
}

// The one load that start-up pays: memory that the process has never touched yet. It must
// run first, so it is registered first.
void firstLoadInProcess(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(loadAsAtStartUp().data());
}
BENCHMARK(firstLoadInProcess)->Iterations(1)->Unit(benchmark::kMicrosecond);

// The loader alone, again and again, in memory already touched: decoding and converting.
void decodeAndConvert(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tervak::loadBuiltInDrawings(tervak::QtPicture::nativeFormat()).constData());
}
BENCHMARK(decodeAndConvert)->Unit(benchmark::kMicrosecond);

// Making the 21 pictures from drawings already in the screen's format: no pixel is copied,
// so this stays at microseconds where a copy of 19.6 MB would take milliseconds.
void picturesFromConvertedDrawings(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QList<QImage> drawings = tervak::loadBuiltInDrawings(tervak::QtPicture::nativeFormat());
        state.ResumeTiming();
        benchmark::DoNotOptimize(picturesOf(std::move(drawings)).data());
    }
}
BENCHMARK(picturesFromConvertedDrawings)->Unit(benchmark::kMicrosecond);

// Decoding, converting and making the pictures, again and again.
void loadRepeatedly(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(loadAsAtStartUp().data());
}
BENCHMARK(loadRepeatedly)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Keep freed pictures' memory in the process, so that the repeated loads measure the
    // loader and not the kernel handing out fresh pages (costly on a virtual machine).
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    // Converting needs a screen; the offscreen one has the X server's raster form.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
