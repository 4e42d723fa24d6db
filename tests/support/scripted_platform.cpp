/*
 * Implements the scripted platform. The constructor makes one NumberedPicture per drawing,
 * image1Picture hands out those shared pointers, and setPicture1Picture maps a pointer back to its
 * number through drawingOf. Every overridden call is logged first, and doEvents then runs whatever
 * handler whileHandlingEvents last stored.
 */
#include "scripted_platform.h"

#include "errors.h"

#include <utility>

namespace tervak::testing {

namespace {

// A drawing that knows its own number; the form only ever passes it on.
class NumberedPicture final : public Picture {
public:
    explicit NumberedPicture(int drawingNumber) : number(drawingNumber) {}
    const int number;
};

} // namespace

ScriptedPlatform::ScriptedPlatform()
{
    for (int i = 0; i < drawingCount; ++i)
        drawings[static_cast<std::size_t>(i)] = std::make_shared<const NumberedPicture>(i);
}

void ScriptedPlatform::setPicture1Picture(PictureRef picture)
{
    shown = drawingOf(picture);
    callLog.push_back("setPicture1Picture " + (shown ? std::to_string(*shown) : std::string("none")));
}

void ScriptedPlatform::setPicture1Enabled(bool on)
{
    callLog.push_back(on ? "setPicture1Enabled true" : "setPicture1Enabled false");
    enabled = on;
}

PictureRef ScriptedPlatform::image1Picture(std::int16_t index)
{
    // The call is logged before the range check, so a rejected index such as 21 or -1 still shows
    // in calls().
    callLog.push_back("image1Picture " + std::to_string(index));
    if (index < 0 || index >= drawingCount)
        throw SubscriptOutOfRange();
    return drawings[static_cast<std::size_t>(index)];
}

void ScriptedPlatform::doEvents()
{
    callLog.push_back("doEvents");
    // The handler may throw, for example ProgramEnded from end() called in a tick; the doEvents
    // line is already logged by then.
    if (pendingEventHandler)
        pendingEventHandler();
}

void ScriptedPlatform::setTimer1Interval(std::int32_t milliseconds)
{
    callLog.push_back("setTimer1Interval " + std::to_string(milliseconds));
    interval = milliseconds;
}

void ScriptedPlatform::end()
{
    callLog.push_back("end");
    throw ProgramEnded();
}

void ScriptedPlatform::whileHandlingEvents(std::function<void()> pendingEvents)
{
    pendingEventHandler = std::move(pendingEvents);
}

void ScriptedPlatform::deliverTicksWhileHandlingEvents(FormEvents& form, int ticks)
{
    // form is held by reference, so it must outlive every later doEvents call.
    whileHandlingEvents([&form, ticks] {
        for (int tick = 0; tick < ticks; ++tick)
            form.onTick();
    });
}

std::optional<int> ScriptedPlatform::drawingOf(const PictureRef& picture) const
{
    if (!picture)
        return std::nullopt;
    const auto* numbered = dynamic_cast<const NumberedPicture*>(picture.get());
    // The comparison is by pointer, so a picture with the same number from another
    // ScriptedPlatform is rejected too.
    if (!numbered || drawings[static_cast<std::size_t>(numbered->number)] != picture)
        throw std::logic_error("Picture1 was given a picture that no image holder carries");
    return numbered->number;
}

} // namespace tervak::testing
