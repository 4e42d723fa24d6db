// Ticks through the real runtime: Timer1's kernel timer, the event boundary, the form, and
// the repaint of Picture1. Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says
// otherwise (bench/measure runs it on an X server).
#include "built_in_drawings.h"
#include "counting_form.h"
#include "form_window.h"
#include "precise_timer.h"
#include "qt_picture.h"
#include "tervak.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <stdexcept>

namespace {

constexpr auto generousWait = std::chrono::seconds(20);
constexpr auto countingSpan = std::chrono::seconds(5);

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double milliseconds(std::chrono::steady_clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

// Counts the paint events that reach a widget.
class PaintCounter final : public QObject {
public:
    std::int64_t paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// The program as app/main.cpp builds it, with the form's events counted on the way in.
class RunningProgram {
public:
    RunningProgram() : window(tervak::loadBuiltInDrawings(tervak::QtPicture::nativeFormat())), form(window), counting(form)
    {
        window.attach(counting);
        Picture1 = window.findChild<QWidget*>(QStringLiteral("Picture1"));
        Timer1 = window.findChild<tervak::PreciseTimer*>();
        if (Picture1 == nullptr || Timer1 == nullptr)
            throw std::runtime_error("the window has no Picture1 or no Timer1");
        Picture1->installEventFilter(&paintCounter);
        window.open();
        runUntil([this] { return counting.activated; }, "the window was never activated");
    }

    // A pointer move over the picture, as the window system delivers it: it sets the 1 ms tick.
    void movePointerOverPicture()
    {
        const QPointF local(100.0, 100.0);
        QMouseEvent move(QEvent::MouseMove, local, Picture1->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QCoreApplication::sendEvent(Picture1, &move);
    }

    // Runs the event loop until the next tick has been delivered and Picture1 repainted.
    void nextTickAndRepaint()
    {
        const std::int64_t ticks = counting.ticks;
        const std::int64_t paints = paintCounter.paints;
        runUntil([&] { return counting.ticks > ticks && paintCounter.paints > paints; }, "no tick came");
    }

    // Emits Timer1's tick by hand, then lets the repaint that it asked for happen.
    void tickByHandAndRepaint()
    {
        const std::int64_t paints = paintCounter.paints;
        Q_EMIT Timer1->tick();
        runUntil([&] { return paintCounter.paints > paints; }, "the tick asked for no repaint");
    }

    template <typename Done>
    void runUntil(Done done, const char* failure)
    {
        const auto start = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::steady_clock::now() - start > generousWait)
                throw std::runtime_error(failure);
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }

    std::int64_t ticks() const { return counting.ticks; }
    const tervak::CountingForm& delivered() const { return counting; }
    void restartGaps() { counting.restartGaps(); }
    std::int64_t paints() const { return paintCounter.paints; }
    // Keeps the real timer out of the way of ticks emitted by hand.
    void quietenTimer() { Timer1->setInterval(std::chrono::hours(1)); }

private:
    tervak::FormWindow window;
    tervak::Tervak form;
    tervak::CountingForm counting;
    PaintCounter paintCounter;
    QWidget* Picture1 = nullptr;
    tervak::PreciseTimer* Timer1 = nullptr;
};

// One tick as it comes at 1 ms: the kernel timer wakes the event loop, the form steps,
// Picture1 repaints. The CPU column is the figure; the wall column is the period.
void tickThroughRuntime(benchmark::State& state)
{
    RunningProgram program;
    program.movePointerOverPicture();
    for (auto _ : state)
        program.nextTickAndRepaint();
}
BENCHMARK(tickThroughRuntime)->Unit(benchmark::kMicrosecond);

// The same without the timer: the tick's handler and the repaint alone.
void tickHandlerAndRepaint(benchmark::State& state)
{
    RunningProgram program;
    program.quietenTimer();
    for (auto _ : state)
        program.tickByHandAndRepaint();
}
BENCHMARK(tickHandlerAndRepaint)->Unit(benchmark::kMicrosecond);

// Ticks delivered per second once a pointer move has set the 1 ms interval, counted over a
// few seconds of the real event loop, with the whole process's CPU time for each.
void ticksDeliveredAt1ms(benchmark::State& state)
{
    RunningProgram program;
    program.movePointerOverPicture();
    program.nextTickAndRepaint();
    for (auto _ : state) {
        const std::int64_t ticks = program.ticks();
        const std::int64_t paints = program.paints();
        const double cpu = processCpuSeconds();
        program.restartGaps();
        const auto start = std::chrono::steady_clock::now();
        program.runUntil([&] { return std::chrono::steady_clock::now() - start >= countingSpan; }, "");
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const auto delivered = static_cast<double>(program.ticks() - ticks);
        state.counters["ticks_per_s"] = delivered / seconds;
        state.counters["paints_per_s"] = static_cast<double>(program.paints() - paints) / seconds;
        state.counters["cpu_us_per_tick"] = (processCpuSeconds() - cpu) * 1e6 / delivered;
        // How far the gaps stray from the period: after a stall the next tick comes once, late,
        // and the one after it on time again.
        state.counters["longest_gap_ms"] = milliseconds(program.delivered().longestGap);
        state.counters["shortest_gap_ms"] = milliseconds(program.delivered().shortestGap);
    }
}
BENCHMARK(ticksDeliveredAt1ms)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tervak-bench-runtime: %s\n", error.what());
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
