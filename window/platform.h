#ifndef TERVAK_WINDOW_PLATFORM_H
#define TERVAK_WINDOW_PLATFORM_H

#include <cstdint>
#include <memory>

namespace tervak {

// A decoded drawing. What is inside belongs to the platform; the form only passes it on.
class Picture {
public:
    virtual ~Picture() = default;
};

// A counted reference to a drawing; an empty one shows no drawing.
using PictureRef = std::shared_ptr<const Picture>;

// Every operation of the windowing runtime that the form calls.
class Platform {
public:
    virtual ~Platform() = default;

    // Picture1 shows this drawing until the next call.
    virtual void setPicture1Picture(PictureRef picture) = 0;
    // While off, Picture1 delivers no events.
    virtual void setPicture1Enabled(bool enabled) = 0;
    // The drawing that image holder Image1(index) carries; outside 0..20 raises SubscriptOutOfRange.
    virtual PictureRef image1Picture(std::int16_t index) = 0;
    // Handles the events pending now; a due tick may run its handler inside.
    virtual void doEvents() = 0;
    // Later ticks of Timer1 come this many milliseconds apart.
    virtual void setTimer1Interval(std::int32_t milliseconds) = 0;
    // Ends the program at once; no further event reaches any handler. Never returns.
    [[noreturn]] virtual void end() = 0;
};

} // namespace tervak

#endif
