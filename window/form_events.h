#ifndef TERVAK_WINDOW_FORM_EVENTS_H
#define TERVAK_WINDOW_FORM_EVENTS_H

#include <cstdint>

namespace tervak {

// The events a form handles; the runtime calls one at a time, on its one thread.
class FormEvents {
public:
    virtual ~FormEvents() = default;

    virtual void onActivate() = 0;
    virtual void onTick() = 0;
    virtual void onKeyPress(std::int16_t keyAscii) = 0;
    virtual void onMouseMove(std::int16_t button, std::int16_t shift, float X, float Y) = 0;
    virtual void onClick() = 0;
    virtual void onDblClick() = 0;
};

} // namespace tervak

#endif
