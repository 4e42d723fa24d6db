// Long random sequences of events, each from a fixed seed, on the form over the scripted
// platform: whatever the order, the playback state keeps to its ranges and every picture
// shown is one of the 21 drawings.
#include "playback_state_text.h"
#include "errors.h"
#include "scripted_platform.h"
#include "tervak.h"

#include <QtTest>

#include <array>
#include <cstdint>
#include <random>
#include <string>

using tervak::PlaybackState;
using tervak::RuntimeError;
using tervak::Tervak;
using tervak::testing::ScriptedPlatform;

namespace {

constexpr int eventsPerSequence = 50000;

bool isCommandOrRunValue(std::int16_t n)
{
    return n == 0 || n == 1 || n == -1 || n == 3 || n == -2 || n == 2;
}

bool isFlag(std::int16_t value)
{
    return value == 0 || value == 1;
}

// Every call after `from` that sets Picture1's picture names a drawing 0..20.
int picturesSetSince(const ScriptedPlatform& platform, std::size_t from, bool& allDrawings)
{
    const std::string prefix = "setPicture1Picture ";
    int count = 0;
    for (std::size_t i = from; i < platform.calls().size(); ++i) {
        const std::string& call = platform.calls()[i];
        if (call.rfind(prefix, 0) != 0)
            continue;
        ++count;
        const std::string drawing = call.substr(prefix.size());
        if (drawing == "none" || std::stoi(drawing) < 0 || std::stoi(drawing) > 20)
            allDrawings = false;
    }
    return count;
}

// The first rule the state after an event breaks, or nothing.
QByteArray brokenRule(const PlaybackState& state, bool allDrawings, bool picturesAsExpected)
{
    if (!allDrawings)
        return "a picture set that is none of the 21 drawings";
    if (!picturesAsExpected)
        return "a picture set by a handler other than the tick and activation, or twice";
    if (state.l < 0 || state.l > 19)
        return "l outside 0..19";
    if (!isFlag(state.m) || !isFlag(state.mm) || (state.m == 1 && state.mm == 1))
        return "m and mm not two flags that are never both 1";
    if (!isFlag(state.spe))
        return "spe outside 0..1";
    if (!isFlag(state.nm))
        return "nm outside 0..1";
    if (!isCommandOrRunValue(state.n) || !isCommandOrRunValue(state.n1))
        return "n or n1 neither a command nor a run value";
    if (!isFlag(state.m1) || !isFlag(state.mm1) || (state.m1 == 1 && state.mm1 == 1))
        return "m1 and mm1 not two flags that are never both 1";
    if (state.hl != 0 || state.v1 != 19 || state.v2 != 20)
        return "hl, v1 or v2 changed";
    return {};
}

// Characters that matter most, then any code at all but Esc.
std::int16_t randomKey(std::mt19937& random)
{
    static constexpr std::array<std::int16_t, 9> keys{'-', '+', ',', '/', '*', '.', ' ', 'a', 13};
    if (std::uniform_int_distribution<int>(0, 3)(random) != 0)
        return keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random)];
    std::int16_t code = 27;
    while (code == 27)
        code = static_cast<std::int16_t>(std::uniform_int_distribution<int>(-32768, 32767)(random));
    return code;
}

// Positions over and around Picture1, with repeats so that equal sums occur.
float randomCoordinate(std::mt19937& random)
{
    return static_cast<float>(std::uniform_int_distribution<int>(-60, 60)(random)) / 4.0f;
}

// Plays one event drawn at random; gives the number of pictures it should set.
int playRandomEvent(std::mt19937& random, Tervak& form, ScriptedPlatform& platform)
{
    const int kind = std::uniform_int_distribution<int>(0, 99)(random);
    if (kind < 40) {
        form.onTick();
        return 1;
    }
    if (kind < 65) {
        form.onKeyPress(randomKey(random));
        return 0;
    }
    if (kind < 90) {
        const auto button = static_cast<std::int16_t>(std::uniform_int_distribution<int>(0, 7)(random));
        const auto shift = static_cast<std::int16_t>(std::uniform_int_distribution<int>(0, 7)(random));
        const float X = randomCoordinate(random);
        const float Y = randomCoordinate(random);
        form.onMouseMove(button, shift, X, Y);
        return 0;
    }
    if (kind < 99) {
        form.onClick();
        return 0;
    }
    // Nothing guards against a second activation; ticks inside it step as usual.
    const int ticksPerPass = std::uniform_int_distribution<int>(0, 2)(random);
    platform.deliverTicksWhileHandlingEvents(form, ticksPerPass);
    form.onActivate();
    return 2 + 20 * ticksPerPass;
}

} // namespace

class RandomEventsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stateStaysInRange_data();
    void stateStaysInRange();
};

void RandomEventsTest::stateStaysInRange_data()
{
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed : {1u, 2u, 3u, 20261214u, 4294967295u})
        QTest::addRow("seed %u", seed) << seed;
}

void RandomEventsTest::stateStaysInRange()
{
    QFETCH(unsigned, seed);
    std::mt19937 random(seed);
    ScriptedPlatform platform;
    Tervak form(platform);
    platform.deliverTicksWhileHandlingEvents(form, 1);
    form.onActivate();

    for (int event = 0; event < eventsPerSequence; ++event) {
        const std::size_t callsBefore = platform.calls().size();
        int picturesExpected = 0;
        try {
            picturesExpected = playRandomEvent(random, form, platform);
        } catch (const RuntimeError& error) {
            QFAIL((QByteArray("event ") + QByteArray::number(event) + " raised: " + error.what()).constData());
        }

        bool allDrawings = true;
        const int picturesSet = picturesSetSince(platform, callsBefore, allDrawings);
        const QByteArray broken = brokenRule(form.state(), allDrawings, picturesSet == picturesExpected);
        if (!broken.isEmpty())
            QFAIL((QByteArray("event ") + QByteArray::number(event) + ": " + broken + " in "
                   + tervak::describe(form.state()))
                      .constData());
    }
}

QTEST_APPLESS_MAIN(RandomEventsTest)
#include "random_events_test.moc"
