/*
 * Turns one script line into a ScriptEvent. The text before any '#' is split on whitespace, and
 * the first word picks the event kind. The argument count is checked next, and then each argument
 * is parsed as an integer within a given range or as a float. Every problem throws UnreadableLine
 * with a message that names the offending word; the replay prints that message with the line
 * number.
 */
#include "script_event.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <vector>

namespace tervak::replay {

namespace {

std::vector<std::string> wordsOf(const std::string& line)
{
    // Everything from the first '#' onward is a comment. With no '#', find returns npos and substr
    // keeps the whole line.
    std::istringstream text(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; text >> word;)
        words.push_back(word);
    return words;
}

template <typename Integer>
Integer decimal(const std::string& word, Integer lowest, Integer highest)
{
    // The value is parsed into a long long first, so the range check against the target type comes
    // before narrowing. For example, "40000" for a key is refused instead of wrapping.
    long long value = 0;
    const char* const last = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), last, value);
    // stop != last refuses trailing text such as "12x". from_chars also refuses a leading '+' or
    // whitespace, and it reports values beyond long long as an error.
    if (error != std::errc() || stop != last || value < lowest || value > highest)
        throw UnreadableLine("'" + word + "' is not a whole number from " + std::to_string(lowest)
                             + " to " + std::to_string(highest));
    return static_cast<Integer>(value);
}

// As strtof reads it, out-of-range values included: they arrive as infinities or zeros.
float single(const std::string& word)
{
    char* stop = nullptr;
    const float value = std::strtof(word.c_str(), &stop);
    // stop at the start means no number was read, and any character left after it means trailing
    // text. Text such as "inf", "nan" or hexadecimal still passes, as strtof accepts them.
    if (stop == word.c_str() || *stop != '\0')
        throw UnreadableLine("'" + word + "' is not a number");
    return value;
}

void expectArguments(const std::vector<std::string>& words, std::size_t fewest, std::size_t most)
{
    // words is never empty here, because readScriptLine returns early for empty lines, so size() -
    // 1 cannot wrap.
    const std::size_t given = words.size() - 1;
    // For example, "move 1" gives "'move' takes 2 arguments, not 1", and "activate 1 2" gives
    // "'activate' takes 0 to 1 argument, not 2".
    if (given < fewest || given > most)
        throw UnreadableLine("'" + words.front() + "' takes " + std::to_string(fewest)
                             + (most == fewest ? "" : " to " + std::to_string(most)) + " argument"
                             + (most == 1 ? "" : "s") + ", not " + std::to_string(given));
}

} // namespace

std::optional<ScriptEvent> readScriptLine(const std::string& line)
{
    const std::vector<std::string> words = wordsOf(line);
    if (words.empty())
        return std::nullopt;

    ScriptEvent event;
    const std::string& name = words.front();
    if (name == "activate") {
        expectArguments(words, 0, 1);
        event.kind = ScriptEvent::Kind::Activate;
        // Without a count, ticksWhileLoading keeps its default of 0.
        if (words.size() == 2)
            event.ticksWhileLoading = decimal(words[1], 0, std::numeric_limits<int>::max());
    } else if (name == "tick") {
        expectArguments(words, 0, 0);
        event.kind = ScriptEvent::Kind::Tick;
    } else if (name == "key") {
        expectArguments(words, 1, 1);
        event.kind = ScriptEvent::Kind::Key;
        // Key codes may take any int16 value, negatives included.
        event.keyAscii = decimal(words[1], std::numeric_limits<std::int16_t>::min(),
                                 std::numeric_limits<std::int16_t>::max());
    } else if (name == "move") {
        expectArguments(words, 2, 2);
        event.kind = ScriptEvent::Kind::Move;
        event.X = single(words[1]);
        event.Y = single(words[2]);
    } else if (name == "click") {
        expectArguments(words, 0, 0);
        event.kind = ScriptEvent::Kind::Click;
    } else if (name == "dblclick") {
        expectArguments(words, 0, 0);
        event.kind = ScriptEvent::Kind::DblClick;
    } else {
        // Names are compared exactly, so "Tick" or "TICK" ends up here.
        throw UnreadableLine("'" + name + "' is no event");
    }
    return event;
}

} // namespace tervak::replay
