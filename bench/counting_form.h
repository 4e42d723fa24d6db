#ifndef TERVAK_BENCH_COUNTING_FORM_H
#define TERVAK_BENCH_COUNTING_FORM_H

#include "form_events.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace tervak {

// Passes every event on to the form and counts the ticks and the activation on the way,
// with the longest and the shortest time between two ticks, so that a benchmark sees what
// the runtime delivered without the program keeping a log.
class CountingForm final : public FormEvents {
public:
    explicit CountingForm(FormEvents& form) : inner(form) {}

    void onActivate() override
    {
        inner.onActivate();
        activated = true;
    }
    void onTick() override
    {
        const auto now = std::chrono::steady_clock::now();
        if (ticks > 0) {
            longestGap = std::max(longestGap, now - lastTick);
            shortestGap = std::min(shortestGap, now - lastTick);
        }
        lastTick = now;
        ++ticks;
        inner.onTick();
    }

    // Forgets the gaps seen so far.
    void restartGaps()
    {
        longestGap = std::chrono::steady_clock::duration::zero();
        shortestGap = std::chrono::steady_clock::duration::max();
    }
    void onKeyPress(std::int16_t keyAscii) override { inner.onKeyPress(keyAscii); }
    void onMouseMove(std::int16_t button, std::int16_t shift, float X, float Y) override
    {
        inner.onMouseMove(button, shift, X, Y);
    }
    void onClick() override { inner.onClick(); }
    void onDblClick() override { inner.onDblClick(); }

    bool activated = false;
    std::int64_t ticks = 0;
    std::chrono::steady_clock::duration longestGap = std::chrono::steady_clock::duration::zero();
    std::chrono::steady_clock::duration shortestGap = std::chrono::steady_clock::duration::max();

private:
    FormEvents& inner;
    std::chrono::steady_clock::time_point lastTick;
};

} // namespace tervak

#endif
