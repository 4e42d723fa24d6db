// Plays a script of events on the form over a scripted platform and prints the state after
// each event. The script comes on standard input, one event a line.
#include "errors.h"
#include "script_event.h"
#include "scripted_platform.h"
#include "state_line.h"
#include "tervak.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

namespace {

using tervak::replay::ScriptEvent;

// Hands one parsed event to the matching form handler. For Activate, the tick count is given to
// the platform before onActivate runs, so the setting is in place when the form starts handling
// pending events.
void play(const ScriptEvent& event, tervak::Tervak& form, tervak::testing::ScriptedPlatform& platform)
{
    switch (event.kind) {
    case ScriptEvent::Kind::Activate:
        platform.deliverTicksWhileHandlingEvents(form, event.ticksWhileLoading);
        form.onActivate();
        break;
    case ScriptEvent::Kind::Tick:
        form.onTick();
        break;
    case ScriptEvent::Kind::Key:
        form.onKeyPress(event.keyAscii);
        break;
    case ScriptEvent::Kind::Move:
        // The first two arguments are passed as zero, because a script line gives only the
        // position.
        form.onMouseMove(0, 0, event.X, event.Y);
        break;
    case ScriptEvent::Kind::Click:
        form.onClick();
        break;
    case ScriptEvent::Kind::DblClick:
        form.onDblClick();
        break;
    }
}

} // namespace

int main()
{
    tervak::testing::ScriptedPlatform platform;
    tervak::Tervak form(platform);

    std::string line;
    // Line numbers start at 1 and count blank and comment lines too, so a reported number matches
    // the line in the script.
    for (int lineNumber = 1; std::getline(std::cin, line); ++lineNumber) {
        std::optional<ScriptEvent> event;
        try {
            event = tervak::replay::readScriptLine(line);
        } catch (const tervak::replay::UnreadableLine& unreadable) {
            std::cerr << "line " << lineNumber << ": " << unreadable.what() << '\n';
            // An unreadable line stops the replay at once with exit status 2, and no state line is
            // printed for it.
            return 2;
        }
        // Blank lines and comment-only lines give no event, so they print nothing.
        if (!event)
            continue;

        try {
            play(*event, form, platform);
        } catch (const tervak::testing::ProgramEnded&) {
            std::cout << "ended" << std::endl;
            return 0;
        } catch (const tervak::RuntimeError& error) {
            std::cout << "error: " << error.what() << std::endl;
            return 0;
        }
        // One state line is printed for each event played, taken after its handler returns.
        std::cout << tervak::replay::stateLine(form.state(), platform.shownDrawing(), platform.lastInterval())
                  << '\n';
    }
    return 0;
}
