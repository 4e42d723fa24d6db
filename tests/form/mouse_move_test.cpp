// What a mouse move asks of the platform, and what it leaves alone.
#include "playback_state_text.h"
#include "scripted_platform.h"
#include "tervak.h"

#include <QtTest>

#include <cstdint>
#include <string>
#include <vector>

using tervak::Tervak;
using tervak::testing::ScriptedPlatform;

class MouseMoveTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void normalMoveSetsOnlyTheInterval();
    void steppingMoveCallsNothing();
    void buttonsAndShiftChangeNothing_data();
    void buttonsAndShiftChangeNothing();
};

void MouseMoveTest::normalMoveSetsOnlyTheInterval()
{
    ScriptedPlatform platform;
    Tervak form(platform);
    form.onActivate();
    const std::size_t callsBefore = platform.calls().size();

    // With X 40 and Y 25 in normal mode the move must make exactly one call, which sets Timer1's
    // interval to 3.
    form.onMouseMove(0, 0, 40.0f, 25.0f);

    // Only the calls made after activation are kept, so the move's own calls are counted.
    const std::vector<std::string> calls(platform.calls().begin() + static_cast<std::ptrdiff_t>(callsBefore),
                                         platform.calls().end());
    QCOMPARE(calls.size(), std::size_t{1});
    QCOMPARE(calls.front(), std::string("setTimer1Interval 3"));
}

void MouseMoveTest::steppingMoveCallsNothing()
{
    ScriptedPlatform platform;
    Tervak form(platform);
    form.onActivate();
    // After this click both moves must make no platform call at all.
    form.onClick();
    const std::size_t callsBefore = platform.calls().size();

    form.onMouseMove(0, 0, 40.0f, 25.0f);
    form.onMouseMove(0, 0, 1.0f, 2.0f);

    QCOMPARE(platform.calls().size(), callsBefore);
    // The interval is still the one from start, although the first move's coordinates set it to 3
    // in normal mode.
    QCOMPARE(platform.lastInterval(), ScriptedPlatform::intervalAtStart);
}

void MouseMoveTest::buttonsAndShiftChangeNothing_data()
{
    // Buttons and modifiers are masks 1, 2 and 4, with 7 holding all three; each row appears once
    // per mode, 14 rows in all.
    QTest::addColumn<std::int16_t>("button");
    QTest::addColumn<std::int16_t>("shift");
    QTest::addColumn<bool>("mouseStepping");
    for (const bool mouseStepping : {false, true}) {
        const char* mode = mouseStepping ? "mouse-stepping" : "normal";
        QTest::addRow("%s, left button", mode) << std::int16_t{1} << std::int16_t{0} << mouseStepping;
        QTest::addRow("%s, right button", mode) << std::int16_t{2} << std::int16_t{0} << mouseStepping;
        QTest::addRow("%s, middle button", mode) << std::int16_t{4} << std::int16_t{0} << mouseStepping;
        QTest::addRow("%s, shift", mode) << std::int16_t{0} << std::int16_t{1} << mouseStepping;
        QTest::addRow("%s, ctrl", mode) << std::int16_t{0} << std::int16_t{2} << mouseStepping;
        QTest::addRow("%s, alt", mode) << std::int16_t{0} << std::int16_t{4} << mouseStepping;
        QTest::addRow("%s, everything held", mode) << std::int16_t{7} << std::int16_t{7} << mouseStepping;
    }
}

void MouseMoveTest::buttonsAndShiftChangeNothing()
{
    QFETCH(std::int16_t, button);
    QFETCH(std::int16_t, shift);
    QFETCH(bool, mouseStepping);
    // Two forms on separate platforms get the same moves, one with no button or modifier and one
    // with the row's; after each move their states and call logs must be equal.
    ScriptedPlatform plainPlatform;
    Tervak plain(plainPlatform);
    ScriptedPlatform heldPlatform;
    Tervak held(heldPlatform);
    for (Tervak* form : {&plain, &held}) {
        form->onActivate();
        if (mouseStepping)
            form->onClick();
    }

    // X + Y falls from 55.5 to 2 to 0.75, and fractional values are included, so growing and
    // falling sums are both compared.
    for (const auto& [X, Y] : {std::pair{30.5f, 25.0f}, std::pair{1.0f, 1.0f}, std::pair{0.5f, 0.25f}}) {
        plain.onMouseMove(0, 0, X, Y);
        held.onMouseMove(button, shift, X, Y);
        QCOMPARE(held.state(), plain.state());
        QCOMPARE(heldPlatform.calls(), plainPlatform.calls());
    }
}

QTEST_APPLESS_MAIN(MouseMoveTest)
#include "mouse_move_test.moc"
