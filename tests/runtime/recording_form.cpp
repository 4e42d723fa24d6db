/*
 * Each handler appends an Event to recorded before doing anything else, and the query methods
 * filter or project that one list. Activate and tick then run their optional hooks.
 */
#include "recording_form.h"

#include <algorithm>

namespace tervak::test {

void RecordingForm::onActivate()
{
    // The event is recorded before the hook runs, so it stays in the list even if the hook throws
    // or calls back into the runtime.
    recorded.push_back({Kind::Activate});
    if (whenActivated)
        whenActivated();
}

void RecordingForm::onTick()
{
    recorded.push_back({Kind::Tick});
    if (whenTicked)
        whenTicked();
}

void RecordingForm::onKeyPress(std::int16_t keyAscii)
{
    recorded.push_back({Kind::KeyPress, keyAscii});
}

void RecordingForm::onMouseMove(std::int16_t button, std::int16_t shift, float X, float Y)
{
    // keyAscii is left at 0 for a move; only the mouse fields carry values.
    recorded.push_back({Kind::MouseMove, 0, button, shift, X, Y});
}

void RecordingForm::onClick()
{
    recorded.push_back({Kind::Click});
}

void RecordingForm::onDblClick()
{
    recorded.push_back({Kind::DblClick});
}

std::vector<RecordingForm::Kind> RecordingForm::kinds() const
{
    std::vector<Kind> result;
    for (const Event& event : recorded)
        result.push_back(event.kind);
    return result;
}

std::vector<std::int16_t> RecordingForm::keyCodes() const
{
    std::vector<std::int16_t> result;
    for (const Event& event : recorded) {
        if (event.kind == Kind::KeyPress)
            result.push_back(event.keyAscii);
    }
    return result;
}

std::vector<RecordingForm::Event> RecordingForm::moves() const
{
    std::vector<Event> result;
    // Whole events are copied, so a test can check the button, shift and position of each move, in
    // order.
    std::copy_if(recorded.begin(), recorded.end(), std::back_inserter(result),
        [](const Event& event) { return event.kind == Kind::MouseMove; });
    return result;
}

int RecordingForm::count(Kind kind) const
{
    return static_cast<int>(std::count_if(
        recorded.begin(), recorded.end(), [kind](const Event& event) { return event.kind == kind; }));
}

} // namespace tervak::test
