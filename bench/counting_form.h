#ifndef TERVAK_BENCH_COUNTING_FORM_H
#define TERVAK_BENCH_COUNTING_FORM_H

#include "form_events.h"

#include <cstdint>

namespace tervak {

// Passes every event on to the form and counts the ticks and the activation on the way,
// so that a benchmark sees what the runtime delivered without the program keeping a log.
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
        ++ticks;
        inner.onTick();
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

private:
    FormEvents& inner;
};

} // namespace tervak

#endif
