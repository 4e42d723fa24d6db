// One tick of the form on a platform that does nothing: the form's own share of a tick.
#include "null_platform.h"
#include "tervak.h"

#include <benchmark/benchmark.h>

namespace {

void tickRunningForward(benchmark::State& state)
{
    tervak::NullPlatform platform;
    tervak::Tervak form(platform);
    form.onActivate();
    for (auto _ : state) {
        form.onTick();
        benchmark::DoNotOptimize(platform.picture1Picture().get());
    }
}
BENCHMARK(tickRunningForward);

// A command pending at each tick takes the longest path through the steps.
void tickCarryingOutARunCommand(benchmark::State& state)
{
    tervak::NullPlatform platform;
    tervak::Tervak form(platform);
    form.onActivate();
    for (auto _ : state) {
        form.onKeyPress('-');
        form.onTick();
        benchmark::DoNotOptimize(platform.picture1Picture().get());
    }
}
BENCHMARK(tickCarryingOutARunCommand);

} // namespace

BENCHMARK_MAIN();
