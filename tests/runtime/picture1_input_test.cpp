/*
 * Drives Picture1's keyboard and mouse input through synthetic events on the window's native
 * handle and checks what the recording form receives. Typed text becomes signed 16-bit codes,
 * pointer positions become X and Y in a user scale, and buttons and modifiers arrive as bit
 * values. Moves, clicks and double-clicks over the two-pixel border are dropped, and disabling
 * Picture1 silences all input. Each case starts from a fresh window, with the focus on Picture1,
 * the pointer resting inside the inner area and an empty record, so only events caused by the case
 * itself are compared.
 */
#include "open_form_window.h"

#include <QApplication>
#include <QTest>

#include <memory>

using tervak::test::OpenFormWindow;
using Kind = tervak::test::RecordingForm::Kind;

namespace {

// A point inside the inner area, away from every edge, where the pointer can rest between cases.
const QPoint restingPoint(100, 100);

// Moves and ticks can arrive around presses or from the timer at times the test does not control,
// so sequence checks drop them and compare only the other kinds.
std::vector<Kind> withoutMovesAndTicks(const std::vector<Kind>& kinds)
{
    std::vector<Kind> result;
    for (Kind kind : kinds) {
        if (kind != Kind::MouseMove && kind != Kind::Tick)
            result.push_back(kind);
    }
    return result;
}

} // namespace

class Picture1InputTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void typedCharactersArriveAsTheirCodes_data();
    void typedCharactersArriveAsTheirCodes();
    void tabIsTypedAndKeepsTheFocus();

    void pointerPositionsArriveInTheUserScale_data();
    void pointerPositionsArriveInTheUserScale();
    void movesOverTheBorderRaiseNothing_data();
    void movesOverTheBorderRaiseNothing();
    void dragsReportPositionsUnclamped();
    void movesCarryButtonAndShiftStates_data();
    void movesCarryButtonAndShiftStates();

    void pressAndReleaseOverPicture1Click();
    void pressesOffTheInnerAreaClickNothing_data();
    void pressesOffTheInnerAreaClickNothing();
    void doubleClickIsClickThenDblClickWithNoSecondClick();

    void nothingArrivesWhileInputIsOff();
    void inputBackOnTakesTheFocusBack();

private:
    void moveTo(QPoint clientPoint, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Recreated for each case by init and destroyed by cleanup.
    std::unique_ptr<OpenFormWindow> open;
};

void Picture1InputTest::init()
{
    open = std::make_unique<OpenFormWindow>();
    QVERIFY(QTest::qWaitForWindowActive(&open->window));
    // Keys are sent to the window and follow the focus, so Picture1 must hold it before any case
    // runs.
    QCOMPARE(QApplication::focusWidget(), open->picture1());
    // The pointer is parked inside the inner area first, and the record is cleared afterwards so
    // that this setup move is not counted.
    moveTo(restingPoint);
    open->form.clear();
}

void Picture1InputTest::cleanup()
{
    open.reset();
}

void Picture1InputTest::moveTo(QPoint clientPoint, Qt::KeyboardModifiers modifiers)
{
    // Points are in client coordinates, and the event goes to the native window, so Qt routes it
    // to whichever widget lies under the point, as with a real pointer.
    QTest::mouseEvent(QTest::MouseMove, open->handle(), Qt::NoButton, modifiers, clientPoint);
}

void Picture1InputTest::typedCharactersArriveAsTheirCodes_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    // The expected codes form a list, because one key can give no code at all or two codes.
    QTest::addColumn<QList<qint16>>("codes");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("letter") << Qt::Key_A << none << "a" << QList<qint16>{97};
    QTest::newRow("capital letter") << Qt::Key_A << Qt::KeyboardModifiers(Qt::ShiftModifier) << "A" << QList<qint16>{65};
    QTest::newRow("comma") << Qt::Key_Comma << none << "," << QList<qint16>{44};
    QTest::newRow("space") << Qt::Key_Space << none << " " << QList<qint16>{32};
    // Escape, Enter, keypad Enter and Backspace arrive as the codes of the control characters in
    // their text.
    QTest::newRow("Esc") << Qt::Key_Escape << none << "\x1b" << QList<qint16>{27};
    QTest::newRow("Enter") << Qt::Key_Return << none << "\r" << QList<qint16>{13};
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << "\r" << QList<qint16>{13};
    QTest::newRow("Backspace") << Qt::Key_Backspace << none << "\b" << QList<qint16>{8};
    // Ctrl with a letter arrives as the control character in the text: A gives 1 and Z gives 26.
    QTest::newRow("Ctrl+A") << Qt::Key_A << Qt::KeyboardModifiers(Qt::ControlModifier) << "\x01" << QList<qint16>{1};
    QTest::newRow("Ctrl+Z") << Qt::Key_Z << Qt::KeyboardModifiers(Qt::ControlModifier) << "\x1a" << QList<qint16>{26};
    QTest::newRow("accented letter") << Qt::Key_Eacute << none << QString(QChar(0x00E9)) << QList<qint16>{233};
    // U+FF0C is 65292, and read as a signed 16-bit value that is 65292 - 65536 = -244.
    QTest::newRow("full-width comma, top bit set") << Qt::Key_unknown << none << QString(QChar(0xFF0C))
                                                  << QList<qint16>{-244};
    // U+1F600 is sent as the two units 0xD83D and 0xDE00, that is 55357 and 56832. Read as signed
    // values they become -10179 and -8704.
    QTest::newRow("character beyond 16 bits, two units") << Qt::Key_unknown << none
                                                          << QString::fromUcs4(U"\U0001F600", 1)
                                                          << QList<qint16>{-10179, -8704};
    // Keys whose text is empty, such as lone modifiers, arrows and function keys, must deliver
    // nothing.
    QTest::newRow("Shift alone") << Qt::Key_Shift << Qt::KeyboardModifiers(Qt::ShiftModifier) << "" << QList<qint16>{};
    QTest::newRow("Ctrl alone") << Qt::Key_Control << Qt::KeyboardModifiers(Qt::ControlModifier) << "" << QList<qint16>{};
    QTest::newRow("arrow") << Qt::Key_Left << none << "" << QList<qint16>{};
    QTest::newRow("function key") << Qt::Key_F1 << none << "" << QList<qint16>{};
}

void Picture1InputTest::typedCharactersArriveAsTheirCodes()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(QList<qint16>, codes);

    // Sent to the window: only the focus decides where it goes.
    QTest::sendKeyEvent(QTest::Click, open->handle(), key, text, modifiers);

    const std::vector<std::int16_t> delivered = open->form.keyCodes();
    // The codes are converted to a QList so that a mismatch prints both lists side by side.
    QCOMPARE(QList<qint16>(delivered.begin(), delivered.end()), codes);
}

void Picture1InputTest::tabIsTypedAndKeepsTheFocus()
{
    QTest::sendKeyEvent(QTest::Click, open->handle(), Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier);
    // Shift+Tab comes as Backtab but still carries "\t", so both presses give code 9 instead of
    // moving the focus.
    QTest::sendKeyEvent(QTest::Click, open->handle(), Qt::Key_Backtab, QStringLiteral("\t"), Qt::ShiftModifier);

    QCOMPARE(open->form.keyCodes(), (std::vector<std::int16_t>{9, 9}));
    QCOMPARE(QApplication::focusWidget(), open->picture1());
}

void Picture1InputTest::pointerPositionsArriveInTheUserScale_data()
{
    QTest::addColumn<QPoint>("clientPoint");
    QTest::addColumn<float>("X");
    QTest::addColumn<float>("Y");

    // The inner area starts two pixels in; X = 14.955 x / 1013, Y = 14.925 y / 765.
    QTest::newRow("inner top-left") << QPoint(2, 2) << 0.0f << 0.0f;
    // One pixel in: 14.955 × 1 / 1013 ≈ 0.0147631 and 14.925 × 1 / 765 ≈ 0.0195098.
    QTest::newRow("one pixel in") << QPoint(3, 3) << 0.0147631f << 0.0195098f;
    // x 332 is the window's last column and 330 pixels in, giving 14.955 × 330 / 1013 ≈ 4.8718171.
    QTest::newRow("visible top-right") << QPoint(332, 2) << 4.8718171f << 0.0f;
    // y 701 is the last row and 699 pixels in, giving 14.925 × 699 / 765 ≈ 13.6373568.
    QTest::newRow("visible bottom-left") << QPoint(2, 701) << 0.0f << 13.6373568f;
    QTest::newRow("client bottom-right") << QPoint(332, 701) << 4.8718171f << 13.6373568f;
    // 100 and 200 pixels in give 1495.5 / 1013 ≈ 1.4763082 and 2985 / 765 ≈ 3.9019618.
    QTest::newRow("inside") << QPoint(102, 202) << 1.4763082f << 3.9019618f;
}

void Picture1InputTest::pointerPositionsArriveInTheUserScale()
{
    QFETCH(QPoint, clientPoint);
    QFETCH(float, X);
    QFETCH(float, Y);

    moveTo(clientPoint);

    const auto moves = open->form.moves();
    // The record was cleared after parking, so a single moveTo must give exactly one move, with no
    // button or modifier.
    QCOMPARE(moves.size(), 1u);
    QCOMPARE(moves.front().button, 0);
    QCOMPARE(moves.front().shift, 0);
    // The tolerance of 1e-5 fits floats of this size, which carry about seven significant digits.
    QVERIFY2(std::abs(moves.front().X - X) < 1e-5f, qPrintable(QString::number(moves.front().X)));
    QVERIFY2(std::abs(moves.front().Y - Y) < 1e-5f, qPrintable(QString::number(moves.front().Y)));
}

void Picture1InputTest::movesOverTheBorderRaiseNothing_data()
{
    QTest::addColumn<QPoint>("clientPoint");

    // Qt Test reads the point 0, 0 as "the window's centre": the corner is left out.
    QTest::newRow("client top-left, one down") << QPoint(0, 1);
    QTest::newRow("inner corner of the border") << QPoint(1, 1);
    QTest::newRow("inner edge of the top border") << QPoint(150, 1);
    QTest::newRow("inner edge of the left border") << QPoint(1, 400);
    // x 0 is on the left border even though y is in the last row.
    QTest::newRow("client bottom-left") << QPoint(0, 701);
    // y 0 is on the top border, here at the far-right column.
    QTest::newRow("client top-right") << QPoint(332, 0);
}

void Picture1InputTest::movesOverTheBorderRaiseNothing()
{
    QFETCH(QPoint, clientPoint);

    moveTo(clientPoint);

    // Over the border the pointer is outside the inner area, so no move is recorded.
    QCOMPARE(open->form.moves().size(), 0u);
    // The same pointer one step inward, past the border, is reported.
    moveTo(QPoint(std::max(clientPoint.x(), 2), std::max(clientPoint.y(), 2)));
    QCOMPARE(open->form.moves().size(), 1u);
}

void Picture1InputTest::dragsReportPositionsUnclamped()
{
    // Pressing inside the inner area makes Picture1 keep receiving moves outside it until the
    // button is released.
    QTest::mousePress(open->handle(), Qt::LeftButton, Qt::NoModifier, restingPoint);
    moveTo(QPoint(-20, -10));
    moveTo(QPoint(502, 902));
    moveTo(QPoint(1, 1));
    QTest::mouseRelease(open->handle(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));

    const auto moves = open->form.moves();
    QCOMPARE(moves.size(), 3u);
    // (-20, -10) lies 22 and 12 pixels before the inner origin: 14.955 × -22 / 1013 ≈ -0.3247878
    // and 14.925 × -12 / 765 ≈ -0.2341177.
    QVERIFY(std::abs(moves[0].X - -0.3247878f) < 1e-5f);
    QVERIFY(std::abs(moves[0].Y - -0.2341177f) < 1e-5f);
    // (502, 902) is 500 and 900 pixels in, beyond the visible window: 7477.5 / 1013 ≈ 7.3815413
    // and 13432.5 / 765 ≈ 17.5588284. No clamping happens.
    QVERIFY(std::abs(moves[1].X - 7.3815413f) < 1e-5f);
    QVERIFY(std::abs(moves[1].Y - 17.5588284f) < 1e-5f);
    // Over the border, but the button pressed over Picture1 is still held.
    QVERIFY(std::abs(moves[2].X - -0.0147631f) < 1e-5f);
    QVERIFY(std::abs(moves[2].Y - -0.0195098f) < 1e-5f);
    // Each move in the drag reports the left button, held since the press.
    for (const auto& move : moves)
        QCOMPARE(move.button, 1);
}

void Picture1InputTest::movesCarryButtonAndShiftStates_data()
{
    QTest::addColumn<Qt::MouseButton>("held");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("shift");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("nothing held") << Qt::NoButton << none << 0 << 0;
    QTest::newRow("left button") << Qt::LeftButton << none << 1 << 0;
    QTest::newRow("right button") << Qt::RightButton << none << 2 << 0;
    QTest::newRow("middle button") << Qt::MiddleButton << none << 4 << 0;
    // Modifiers are bits: Shift 1, Ctrl 2, Alt 4. Buttons are likewise left 1, right 2 and middle
    // 4.
    QTest::newRow("Shift") << Qt::NoButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0 << 1;
    QTest::newRow("Ctrl") << Qt::NoButton << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << 2;
    QTest::newRow("Alt") << Qt::NoButton << Qt::KeyboardModifiers(Qt::AltModifier) << 0 << 4;
    // Modifier bits add up, so Shift with Ctrl gives 1 + 2 = 3.
    QTest::newRow("Shift and Ctrl with the left button") << Qt::LeftButton
                                                         << (Qt::ShiftModifier | Qt::ControlModifier) << 1 << 3;
}

void Picture1InputTest::movesCarryButtonAndShiftStates()
{
    QFETCH(Qt::MouseButton, held);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, button);
    QFETCH(int, shift);

    // The button is pressed before the record is cleared, so the press and anything it raises are
    // not counted.
    if (held != Qt::NoButton)
        QTest::mousePress(open->handle(), held, modifiers, restingPoint);
    open->form.clear();
    moveTo(QPoint(120, 130), modifiers);
    if (held != Qt::NoButton)
        QTest::mouseRelease(open->handle(), held, modifiers, QPoint(120, 130));

    const auto moves = open->form.moves();
    // Only the first recorded move is compared.
    QVERIFY(!moves.empty());
    QCOMPARE(moves.front().button, button);
    QCOMPARE(moves.front().shift, shift);
}

void Picture1InputTest::pressAndReleaseOverPicture1Click()
{
    QTest::mouseClick(open->handle(), Qt::LeftButton, Qt::NoModifier, restingPoint);
    // (300, 650) is near the visible bottom-right but still inside the inner area, so it clicks
    // like the resting point.
    QTest::mouseClick(open->handle(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 650));

    QCOMPARE(withoutMovesAndTicks(open->form.kinds()), (std::vector<Kind>{Kind::Click, Kind::Click}));
}

void Picture1InputTest::pressesOffTheInnerAreaClickNothing_data()
{
    QTest::addColumn<QPoint>("pressPoint");
    QTest::addColumn<QPoint>("releasePoint");
    QTest::addColumn<bool>("doubleClick");

    // Each row starts or ends off the inner area: released outside the window, released on the
    // border, or pressed and released on the border.
    QTest::newRow("released outside the window") << restingPoint << QPoint(-30, 100) << false;
    QTest::newRow("released on the border") << restingPoint << QPoint(1, 400) << false;
    QTest::newRow("pressed and released on the border") << QPoint(1, 400) << QPoint(1, 400) << false;
    // A double-click on the border must raise neither Click nor DblClick.
    QTest::newRow("double-click on the border") << QPoint(150, 1) << QPoint(150, 1) << true;
}

void Picture1InputTest::pressesOffTheInnerAreaClickNothing()
{
    QFETCH(QPoint, pressPoint);
    QFETCH(QPoint, releasePoint);
    QFETCH(bool, doubleClick);

    if (doubleClick) {
        QTest::mouseDClick(open->handle(), Qt::LeftButton, Qt::NoModifier, pressPoint);
    } else {
        QTest::mousePress(open->handle(), Qt::LeftButton, Qt::NoModifier, pressPoint);
        QTest::mouseRelease(open->handle(), Qt::LeftButton, Qt::NoModifier, releasePoint);
    }

    QCOMPARE(withoutMovesAndTicks(open->form.kinds()), std::vector<Kind>{});
    // The same press one step inward, past the border, clicks.
    const QPoint inward(std::max(releasePoint.x(), 2), std::max(releasePoint.y(), 2));
    // Only a coordinate below 2 is moved, so (-30, 100) becomes (2, 100) and (1, 400) becomes (2,
    // 400). The record was never cleared, so this Click must be the only non-move event.
    QTest::mouseClick(open->handle(), Qt::LeftButton, Qt::NoModifier, inward);
    QCOMPARE(withoutMovesAndTicks(open->form.kinds()), std::vector<Kind>{Kind::Click});
}

void Picture1InputTest::doubleClickIsClickThenDblClickWithNoSecondClick()
{
    QTest::mouseDClick(open->handle(), Qt::LeftButton, Qt::NoModifier, restingPoint);

    // The second click of the pair appears only as DblClick, not as another Click.
    QCOMPARE(withoutMovesAndTicks(open->form.kinds()), (std::vector<Kind>{Kind::Click, Kind::DblClick}));

    // The next click stands on its own.
    QTest::mouseClick(open->handle(), Qt::LeftButton, Qt::NoModifier, restingPoint);
    // A later single click raises a plain Click, so the double-click does not carry over.
    QCOMPARE(withoutMovesAndTicks(open->form.kinds()), (std::vector<Kind>{Kind::Click, Kind::DblClick, Kind::Click}));
}

void Picture1InputTest::nothingArrivesWhileInputIsOff()
{
    open->window.setPicture1Picture(open->window.image1Picture(3));
    // A picture is shown before input is turned off, so the test can check that turning input off
    // leaves the picture on screen.
    open->window.setPicture1Enabled(false);

    QTest::sendKeyEvent(QTest::Click, open->handle(), Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, open->handle(), Qt::Key_A, QStringLiteral("a"), Qt::NoModifier);
    moveTo(QPoint(50, 60));
    QTest::mouseClick(open->handle(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
    QTest::mouseDClick(open->handle(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));

    QCOMPARE(withoutMovesAndTicks(open->form.kinds()), std::vector<Kind>{});
    // Moves are checked on their own, because the filter above drops them.
    QCOMPARE(open->form.moves().size(), 0u);
    // The picture stays on show.
    const QImage shown = open->window.grab().toImage();
    QCOMPARE(shown.pixelColor(2, 2), tervak::test::topLeftMark);
    QCOMPARE(shown.pixelColor(10, 10), tervak::test::colourOf(3));
}

void Picture1InputTest::inputBackOnTakesTheFocusBack()
{
    open->window.setPicture1Enabled(false);
    // Turning input back on must return the focus to Picture1, since keys follow the focus.
    open->window.setPicture1Enabled(true);

    QCOMPARE(QApplication::focusWidget(), open->picture1());
    QTest::sendKeyEvent(QTest::Click, open->handle(), Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier);
    moveTo(QPoint(50, 60));
    QTest::mouseClick(open->handle(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));

    // Escape arrives as one key press with code 27, and the click follows it. The single recorded
    // move comes from the moveTo before the click.
    QCOMPARE(withoutMovesAndTicks(open->form.kinds()), (std::vector<Kind>{Kind::KeyPress, Kind::Click}));
    QCOMPARE(open->form.keyCodes(), std::vector<std::int16_t>{27});
    QCOMPARE(open->form.moves().size(), 1u);
}

QTEST_MAIN(Picture1InputTest)
#include "picture1_input_test.moc"
