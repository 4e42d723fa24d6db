#ifndef TERVAK_RUNTIME_PRECISE_TIMER_H
#define TERVAK_RUNTIME_PRECISE_TIMER_H

#include <QObject>

#include <chrono>
#include <memory>

namespace tervak {

// A periodic timer that keeps its period: ticks are due at fixed multiples of the interval
// from its start, not from when the previous tick ran. A late tick is delivered once; the
// ones missed meanwhile are dropped, never made up in a burst.
class PreciseTimer : public QObject {
    Q_OBJECT

public:
    explicit PreciseTimer(std::chrono::milliseconds interval, QObject* parent = nullptr);
    ~PreciseTimer() override;

    // Intervals below 1 ms tick every 1 ms. The same interval again keeps the countdown
    // running; another one restarts it.
    void setInterval(std::chrono::milliseconds interval);

Q_SIGNALS:
    void tick();

private:
    class Clock;

    std::chrono::milliseconds period;
    std::unique_ptr<Clock> clock;
};

} // namespace tervak

#endif
