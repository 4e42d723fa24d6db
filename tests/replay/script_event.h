#ifndef TERVAK_TESTS_SCRIPT_EVENT_H
#define TERVAK_TESTS_SCRIPT_EVENT_H

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace tervak::replay {

// One event of a replay script.
struct ScriptEvent {
    enum class Kind { Activate, Tick, Key, Move, Click, DblClick };

    Kind kind = Kind::Tick;
    int ticksWhileLoading = 0; // Activate: ticks inside each pending-event call
    std::int16_t keyAscii = 0; // Key
    float X = 0.0f;            // Move
    float Y = 0.0f;            // Move
};

class UnreadableLine : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The event of one script line, or nothing for a blank line or a comment. A line that names no
// event, or gives it the wrong arguments, raises UnreadableLine.
std::optional<ScriptEvent> readScriptLine(const std::string& line);

} // namespace tervak::replay

#endif
