/*
 * Keeps a periodic tick on a fixed schedule. PreciseTimer clamps the interval to at least 1 ms and
 * hands it to a platform Clock. On Linux the Clock is a monotonic timerfd watched by a
 * QSocketNotifier; elsewhere it is a QTimer of type Qt::PreciseTimer. Either clock emits the
 * owner's tick signal. setInterval restarts the clock only when the clamped period actually
 * changes.
 */
#include "precise_timer.h"

#include <algorithm>

#ifdef __linux__
#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <sys/timerfd.h>
#include <unistd.h>
#else
#include <QTimer>
#endif

namespace tervak {

namespace {

// Zero or negative intervals become 1 ms; for timerfd, a zero it_value would disarm the timer
// instead of running it.
constexpr std::chrono::milliseconds shortestInterval{1};

} // namespace

#ifdef __linux__

// A periodic timerfd on the monotonic clock, watched by the event loop. Qt's own timers
// schedule each tick from when the previous one ran and so fall behind at short intervals.
class PreciseTimer::Clock {
public:
    explicit Clock(PreciseTimer& owner)
        : descriptor(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
    {
        if (descriptor < 0)
            throw std::runtime_error(std::string("timerfd_create: ") + std::strerror(errno));
        notifier = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
        // The owner is the connection's context, so the lambda is disconnected when the owner is
        // destroyed. The Clock it captures is owned by that same owner.
        QObject::connect(notifier.get(), &QSocketNotifier::activated, &owner, [this, &owner] {
            std::uint64_t expirations = 0;
            // One tick however many periods passed; nothing is read when a restart got there first.
            if (read(descriptor, &expirations, sizeof expirations) == sizeof expirations)
                Q_EMIT owner.tick();
        });
    }

    // The notifier goes first, so nothing is still watching the descriptor when it is closed.
    ~Clock()
    {
        notifier.reset();
        close(descriptor);
    }

    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    void start(std::chrono::milliseconds interval)
    {
        // The interval is split into whole seconds and the remaining nanoseconds. For example,
        // 1500 ms gives tv_sec 1 and tv_nsec 500000000.
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(interval);
        const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(interval - seconds);
        itimerspec period{};
        period.it_interval.tv_sec = static_cast<time_t>(seconds.count());
        period.it_interval.tv_nsec = static_cast<long>(nanoseconds.count());
        // The first expiry is one full period after start. Flags 0 make it relative to now, and
        // each call replaces the previous setting.
        period.it_value = period.it_interval;
        settime(period);
    }

private:
    void settime(const itimerspec& period)
    {
        if (timerfd_settime(descriptor, 0, &period, nullptr) != 0)
            throw std::runtime_error(std::string("timerfd_settime: ") + std::strerror(errno));
    }

    int descriptor;
    std::unique_ptr<QSocketNotifier> notifier;
};

#else

class PreciseTimer::Clock {
public:
    explicit Clock(PreciseTimer& owner)
    {
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &owner, &PreciseTimer::tick);
    }

    // QTimer::start on a running timer restarts it with the new interval.
    void start(std::chrono::milliseconds interval) { timer.start(interval); }

private:
    QTimer timer;
};

#endif

// period is declared before clock, so it is already clamped when the Clock is built and started.
PreciseTimer::PreciseTimer(std::chrono::milliseconds interval, QObject* parent)
    : QObject(parent), period(std::max(interval, shortestInterval)), clock(std::make_unique<Clock>(*this))
{
    clock->start(period);
}

PreciseTimer::~PreciseTimer() = default;

void PreciseTimer::setInterval(std::chrono::milliseconds interval)
{
    const auto clamped = std::max(interval, shortestInterval);
    // An unchanged clamped interval returns early, so the countdown already running is not reset.
    if (clamped == period)
        return;
    period = clamped;
    clock->start(period);
}

} // namespace tervak
