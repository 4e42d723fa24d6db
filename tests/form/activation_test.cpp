// Activation on the scripted platform: the calls in their order, the start values, and the
// ticks that run inside the loading loop.
#include "playback_state_text.h"
#include "scripted_platform.h"
#include "tervak.h"

#include <QStringList>
#include <QtTest>

using tervak::PlaybackState;
using tervak::Tervak;
using tervak::testing::ScriptedPlatform;

namespace {

// Compared in place of a drawing number while Picture1 shows none.
constexpr int none = -1;

// Turns the platform's recorded calls into a QStringList so that whole expected sequences can be
// written as string literals and compared in one QCOMPARE.
QStringList callsOf(const ScriptedPlatform& platform)
{
    QStringList calls;
    for (const std::string& call : platform.calls())
        calls.append(QString::fromStdString(call));
    return calls;
}

// The state that activation must leave once its loading loop is done: n 1, hl 0, l 6, v1 19, v2
// 20, with every other field at its default.
PlaybackState startValues()
{
    PlaybackState state;
    state.n = 1;
    state.hl = 0;
    state.l = 6;
    state.v1 = 19;
    state.v2 = 20;
    return state;
}

} // namespace

class ActivationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void callsThePlatformInOrder();
    void storesTheStartValuesAfterTheLoop();
    void keepsPicture1ClosedWhileEventsArePending();
    void tickInsideTheLoopShowsSlot1AndChangesNothing_data();
    void tickInsideTheLoopShowsSlot1AndChangesNothing();
    void secondActivationStoresOnlyTheStartValues();
};

void ActivationTest::callsThePlatformInOrder()
{
    ScriptedPlatform platform;
    Tervak form(platform);

    form.onActivate();

    // Drawing 0 is loaded and shown and Picture1 closed, then each slot 1..20 is loaded and
    // followed by one doEvents, then drawing 0 is shown again and Picture1 opened: 3 + 40 + 2 = 45
    // calls.
    QStringList expected{"image1Picture 0", "setPicture1Picture 0", "setPicture1Enabled false"};
    for (int i = 1; i <= 20; ++i)
        expected << QStringLiteral("image1Picture %1").arg(i) << QStringLiteral("doEvents");
    expected << "setPicture1Picture 0" << "setPicture1Enabled true";
    QCOMPARE(callsOf(platform), expected);
    QCOMPARE(platform.shownDrawing().value_or(none), 0);
}

void ActivationTest::storesTheStartValuesAfterTheLoop()
{
    ScriptedPlatform platform;
    Tervak form(platform);
    QList<PlaybackState> statesWhileLoading;
    // The callback runs at every doEvents, so each snapshot shows the state part way through the
    // loop.
    platform.whileHandlingEvents([&] { statesWhileLoading.append(form.state()); });

    form.onActivate();

    // One snapshot per slot, and every one is still the default state: the start values are stored
    // only after the loop.
    QCOMPARE(statesWhileLoading.size(), 20);
    for (const PlaybackState& state : statesWhileLoading)
        QCOMPARE(state, PlaybackState{});
    QCOMPARE(form.state(), startValues());
}

void ActivationTest::keepsPicture1ClosedWhileEventsArePending()
{
    ScriptedPlatform platform;
    Tervak form(platform);
    int openWhileLoading = 0;
    // Counts the passes in which Picture1 is open; since it is opened only after the loop, none
    // should be.
    platform.whileHandlingEvents([&] { openWhileLoading += platform.picture1Enabled() ? 1 : 0; });

    form.onActivate();

    QCOMPARE(openWhileLoading, 0);
    QVERIFY(platform.picture1Enabled());
}

void ActivationTest::tickInsideTheLoopShowsSlot1AndChangesNothing_data()
{
    QTest::addColumn<int>("ticksPerPass");
    QTest::addRow("one tick a pass") << 1;
    QTest::addRow("three ticks a pass") << 3;
}

void ActivationTest::tickInsideTheLoopShowsSlot1AndChangesNothing()
{
    QFETCH(int, ticksPerPass);
    ScriptedPlatform platform;
    Tervak form(platform);
    int ticks = 0;
    // Each tick delivered during a pass must show drawing 1 and leave the state exactly as it was
    // before that tick.
    platform.whileHandlingEvents([&] {
        for (int tick = 0; tick < ticksPerPass; ++tick) {
            const PlaybackState before = form.state();
            form.onTick();
            ++ticks;
            QCOMPARE(platform.shownDrawing().value_or(none), 1);
            QCOMPARE(form.state(), before);
        }
    });

    form.onActivate();

    // With three ticks a pass this is 60 ticks over the 20 passes.
    QCOMPARE(ticks, 20 * ticksPerPass);
    QCOMPARE(platform.shownDrawing().value_or(none), 0);
    QCOMPARE(form.state(), startValues());
    // Ticks inside the loop must not change what activation does last.
    QCOMPARE(platform.calls().back(), std::string("setPicture1Enabled true"));
}

void ActivationTest::secondActivationStoresOnlyTheStartValues()
{
    ScriptedPlatform platform;
    Tervak form(platform);
    form.onActivate();
    form.onKeyPress('-');
    form.onTick();
    form.onClick();
    form.onMouseMove(0, 0, 1.5f, 2.0f);
    form.onKeyPress(' ');
    // The events before this leave other fields changed; the expected state keeps them and
    // overwrites only the five start values, so a second activation must touch nothing else.
    PlaybackState expected = form.state();
    expected.n = 1;
    expected.hl = 0;
    expected.l = 6;
    expected.v1 = 19;
    expected.v2 = 20;

    form.onActivate();

    QCOMPARE(form.state(), expected);
    QCOMPARE(platform.shownDrawing().value_or(none), 0);
}

QTEST_APPLESS_MAIN(ActivationTest)
#include "activation_test.moc"
