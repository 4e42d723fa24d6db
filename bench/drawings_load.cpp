// Loading the 21 built-in drawings as the window does at start-up: Qt's reader decodes each
// resource, then each picture is converted once to the screen's form.
#include "built_in_drawings.h"
#include "qt_picture.h"

#include <QGuiApplication>
#include <QImage>
#include <QList>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>
#include <vector>

namespace {

std::vector<std::shared_ptr<const tervak::QtPicture>> loadAsAtStartUp()
{
    const QList<QImage> drawings = tervak::loadBuiltInDrawings();
    std::vector<std::shared_ptr<const tervak::QtPicture>> pictures;
    pictures.reserve(static_cast<std::size_t>(drawings.size()));
    for (const QImage& drawing : drawings)
        pictures.push_back(std::make_shared<const tervak::QtPicture>(drawing));
    return pictures;
}

// The one load that start-up pays: memory that the process has never touched yet. It must
// run first, so it is registered first.
void firstLoadInProcess(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(loadAsAtStartUp().data());
}
BENCHMARK(firstLoadInProcess)->Iterations(1)->Unit(benchmark::kMicrosecond);

// Decoding alone, again and again, in memory already touched: the reader's own cost.
void decode(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tervak::loadBuiltInDrawings().constData());
}
BENCHMARK(decode)->Unit(benchmark::kMicrosecond);

// Decoding and converting, again and again.
void decodeAndConvert(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(loadAsAtStartUp().data());
}
BENCHMARK(decodeAndConvert)->Unit(benchmark::kMicrosecond);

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
