#ifndef TERVAK_TESTS_RUNTIME_RECORDING_FORM_H
#define TERVAK_TESTS_RUNTIME_RECORDING_FORM_H

#include "form_events.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tervak::test {

// A form that writes down every event the runtime delivers, in order, and can be given
// something to do in its Activate and tick handlers.
class RecordingForm final : public FormEvents {
public:
    enum class Kind { Activate, Tick, KeyPress, MouseMove, Click, DblClick };

    struct Event {
        Kind kind;
        std::int16_t keyAscii = 0;
        std::int16_t button = 0;
        std::int16_t shift = 0;
        float X = 0.0f;
        float Y = 0.0f;
    };

    void onActivate() override;
    void onTick() override;
    void onKeyPress(std::int16_t keyAscii) override;
    void onMouseMove(std::int16_t button, std::int16_t shift, float X, float Y) override;
    void onClick() override;
    void onDblClick() override;

    std::vector<Kind> kinds() const;
    std::vector<std::int16_t> keyCodes() const;
    std::vector<Event> moves() const;
    int count(Kind kind) const;
    void clear() { recorded.clear(); }

    std::function<void()> whenActivated;
    std::function<void()> whenTicked;

private:
    std::vector<Event> recorded;
};

} // namespace tervak::test

#endif
