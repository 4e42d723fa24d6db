/*
 * Plays a looping 20-frame animation in a picture box, with slot 0 as a still image. onActivate
 * loads the frames and seeds the state. onTick moves the frame index l modulo v2 according to the
 * mode held in n, m and mm. The key, mouse and click handlers only change that mode, the pause or
 * the tick interval, so their effect shows on the next tick.
 */
#include "tervak.h"

#include "character.h"
#include "errors.h"

#include <cmath>
#include <limits>

namespace tervak {

namespace {

constexpr std::int16_t escape = 27;

// The 16-bit remainder of the position arithmetic; a zero divisor is the platform's error.
std::int16_t modulo(int dividend, std::int16_t divisor)
{
    if (divisor == 0)
        throw DivisionByZero();
    if (dividend < std::numeric_limits<std::int16_t>::min() || dividend > std::numeric_limits<std::int16_t>::max())
        throw Overflow();
    return static_cast<std::int16_t>(dividend % divisor);
}

// The floating-point status after a computation: a NaN, or an infinity from finite operands,
// means an invalid operation or an overflow was signalled.
template <typename Real>
Real checked(Real result, float X, float Y)
{
    const bool operandsFinite = std::isfinite(X) && std::isfinite(Y);
    if (std::isnan(result) || (std::isinf(result) && operandsFinite))
        throw FloatingPointFault();
    return result;
}

// Rounds to the nearest whole number, halves to even, as a signed 32-bit value.
std::int32_t roundToInt32(double value)
{
    const double rounded = std::nearbyint(value);
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max()))
        throw Overflow();
    return static_cast<std::int32_t>(rounded);
}

} // namespace

Tervak::Tervak(Platform& runtime) : platform(runtime) {}

std::size_t Tervak::picIndex(int slot)
{
    if (slot < 0 || slot >= picSlots)
        throw SubscriptOutOfRange();
    return static_cast<std::size_t>(slot);
}

void Tervak::onActivate()
{
    pic[picIndex(0)] = platform.image1Picture(0);
    platform.setPicture1Picture(pic[picIndex(0)]);
    platform.setPicture1Enabled(false);
    // Slot 0 stays shown, disabled, while slots 1 to 20 load, with doEvents letting other events
    // run between loads.
    for (std::int16_t i = 1; i <= 20; ++i) {
        pic[picIndex(i)] = platform.image1Picture(i);
        platform.doEvents();
    }
    platform.setPicture1Picture(pic[picIndex(0)]);
    platform.setPicture1Enabled(true);
    n = 1;
    hl = 0;
    // v2 is the frame count; adding v1 = 19 modulo 20 steps back one frame while keeping l
    // non-negative.
    l = 6;
    v1 = 19;
    v2 = 20;
}

void Tervak::onTick()
{
    // Example from l = 6: n = -1 moves to 5 here and to 4 below, then m = 1 steps back each tick;
    // n = 3 goes to 7, then 8, then forward each tick.
    if (n == -1) {
        l = modulo(l + v1, v2);
        mm = 0;
        m = 1;
        n = 1;
    }
    if (n == 3) {
        l = modulo(l + 1, v2);
        m = 0;
        mm = 1;
        n = 1;
    }
    // When m or mm marks a running continuous mode, the step here is 20, so the key just stops it.
    if (n == -2) {
        l = modulo(l + v1 + m + mm, v2);
        mm = 0;
        m = 0;
        n = 0;
    }
    if (n == 2) {
        l = modulo(l + 1 - m - mm, v2);
        mm = 0;
        m = 0;
        n = 0;
    }
    if (n != 0 && m == 0)
        l = modulo(l + n, v2);
    if (m == 1)
        l = modulo(l + v1, v2);
    // While spe is set, the still is shown and l returns to 6.
    if (spe == 0) {
        platform.setPicture1Picture(pic[picIndex(1 + l + hl * v2)]);
    } else {
        platform.setPicture1Picture(pic[picIndex(0)]);
        l = 6;
    }
}

void Tervak::onKeyPress(std::int16_t keyAscii)
{
    if (keyAscii == escape)
        platform.end();
    const std::u16string character = characterOf(keyAscii);
    if (character == u"-") {
        n = -1;
        spe = 0;
    }
    if (character == u"+" || character == u",") {
        n = 3;
        spe = 0;
    }
    if (character == u"/") {
        n = -2;
        spe = 0;
    }
    if (character == u"*" || character == u".") {
        n = 2;
        spe = 0;
    }
    // Every key but space clears the pause.
    if (character == u" ")
        spe = static_cast<std::int16_t>((spe + 1) % 2);
    else
        spe = 0;
}

void Tervak::onMouseMove(std::int16_t /*button*/, std::int16_t /*shift*/, float X, float Y)
{
    if (nm == 0) {
        // Example: X = 100, Y = 250 gives a 51 ms tick interval.
        const double interval = checked(static_cast<double>(X) * Y / 500.0 + 1.0, X, Y);
        platform.setTimer1Interval(roundToInt32(interval));
    } else {
        const float sum = checked(X + Y, X, Y);
        // In the toggled mode, a falling X + Y steps one frame back, otherwise one forward.
        if (sum < XYold)
            n = -2;
        else
            n = 2;
    }
    XYold = checked(X + Y, X, Y);
}

void Tervak::onClick()
{
    // The first click saves the mode and the second restores it.
    if (nm == 0) {
        n1 = n;
        mm1 = mm;
        m1 = m;
    }
    nm = static_cast<std::int16_t>((nm + 1) % 2);
    if (nm == 0) {
        n = n1;
        mm = mm1;
        m = m1;
    }
}

void Tervak::onDblClick()
{
    platform.end();
}

PlaybackState Tervak::state() const
{
    return {l, n, m, mm, spe, nm, n1, mm1, m1, hl, v1, v2, XYold};
}

} // namespace tervak
