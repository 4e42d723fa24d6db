/*
 * Checks the runtime's window in a real Qt session: its caption, fixed size and frame, the layout
 * and focus of Picture1, how holder pictures are shown, refused and repainted, and when the form
 * receives Activate. init opens a fresh OpenFormWindow before each case and waits until it is
 * active, and cleanup destroys it, so no case sees another's window or recorded events. Pixel
 * checks read a grab of the window and depend on the test drawings' corner marks and per-index
 * colours.
 */
#include "errors.h"
#include "open_form_window.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QScreen>
#include <QTest>

#include <limits>
#include <memory>

using tervak::test::OpenFormWindow;
using Kind = tervak::test::RecordingForm::Kind;

namespace {

// Counts the paint events that reach one widget.
class PaintCounter : public QObject {
public:
    // The filter returns false, so every event still reaches the widget and counting never changes
    // its behaviour.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class FormWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void windowHasTheStoredCaptionSizeAndFrame();
    void windowOpensCentredOnTheScreen();
    void picture1HasASunkenBorderAroundItsInnerArea();
    void picture1IsTheOnlyControlTakingTheFocus();

    void pictureShowsUnscaledAtTheInnerTopLeft();
    void imageHoldersCarryTheirDrawingsByIndex();
    void imageHoldersShareOnePictureEach();
    void imageIndexOutsideTheHoldersIsASubscriptError_data();
    void imageIndexOutsideTheHoldersIsASubscriptError();
    void aPictureFromElsewhereIsATypeMismatch();
    void showingThePictureShownRepaintsNothing();
    void anEmptyPictureShowsNone();

    void activateComesOnceAtTheFirstActivation();
    void activateMayHandlePendingTicks();

private:
    // Held through a pointer so that init can build a new window for each case and cleanup can
    // destroy it.
    std::unique_ptr<OpenFormWindow> open;
};

void FormWindowTest::init()
{
    open = std::make_unique<OpenFormWindow>();
    // Cases that read the focus widget or the Activate count need the window to be active first.
    QVERIFY(QTest::qWaitForWindowActive(&open->window));
}

void FormWindowTest::cleanup()
{
    open.reset();
}

void FormWindowTest::windowHasTheStoredCaptionSizeAndFrame()
{
    const QWidget& window = open->window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Tervak  Quenmora     Use: ESC , . /  Mouse SpaceBar"));
    // Equal size, minimum and maximum mean the window cannot be resized.
    QCOMPARE(window.size(), QSize(333, 702));
    QCOMPARE(window.minimumSize(), QSize(333, 702));
    QCOMPARE(window.maximumSize(), QSize(333, 702));

    const Qt::WindowFlags flags = window.windowFlags();
    // CustomizeWindowHint with only the title hint gives a caption bar without a system menu or
    // close, minimise and maximise buttons.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
}

void FormWindowTest::windowOpensCentredOnTheScreen()
{
    const QRect screen = open->window.screen()->availableGeometry();
    const QPoint offset = open->window.geometry().center() - screen.center();
    // One pixel of slack either way is allowed, since centring can round.
    QVERIFY2(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1,
        qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
}

void FormWindowTest::picture1HasASunkenBorderAroundItsInnerArea()
{
    const tervak::PictureBox* picture1 = open->picture1();
    // Picture1 is far larger than the 333 by 702 window, so only its top-left part is visible. The
    // frame takes 2 pixels on each side, leaving 1013 by 765 inside.
    QCOMPARE(picture1->geometry(), QRect(0, 0, 1017, 769));
    QCOMPARE(picture1->contentsRect(), QRect(2, 2, 1013, 765));
    QCOMPARE(picture1->frameShadow(), QFrame::Sunken);
}

void FormWindowTest::picture1IsTheOnlyControlTakingTheFocus()
{
    QCOMPARE(QApplication::focusWidget(), open->picture1());
    // Every other child must refuse focus, so the keyboard cannot leave Picture1.
    for (const QWidget* child : open->window.findChildren<QWidget*>()) {
        if (child != open->picture1())
            QCOMPARE(child->focusPolicy(), Qt::NoFocus);
    }
    // Mouse tracking is needed for moves to arrive with no button held.
    QVERIFY(open->picture1()->hasMouseTracking());
}

void FormWindowTest::pictureShowsUnscaledAtTheInnerTopLeft()
{
    open->window.setPicture1Picture(open->window.image1Picture(5));

    const QImage shown = open->window.grab().toImage();
    // The drawing begins at the inner origin (2, 2) and is not scaled, so its last pixel is at 2 +
    // size - 1.
    const int right = 2 + tervak::test::testDrawingWidth - 1;
    const int bottom = 2 + tervak::test::testDrawingHeight - 1;
    QCOMPARE(shown.pixelColor(2, 2), tervak::test::topLeftMark);
    QCOMPARE(shown.pixelColor(3, 3), tervak::test::colourOf(5));
    QCOMPARE(shown.pixelColor(right, bottom), tervak::test::bottomRightMark);
    // The pixel just past the bottom-right mark must differ from the drawing's colour, which shows
    // the drawing is not stretched. The border pixel (1, 1) must not carry the top-left mark,
    // which shows it is not shifted outward.
    QVERIFY(shown.pixelColor(right + 1, bottom + 1) != tervak::test::colourOf(5));
    QVERIFY(shown.pixelColor(1, 1) != tervak::test::topLeftMark);
}

void FormWindowTest::imageHoldersCarryTheirDrawingsByIndex()
{
    for (std::int16_t index = 0; index <= 20; ++index) {
        open->window.setPicture1Picture(open->window.image1Picture(index));
        // Every index must show its own colour, so a mix-up or an off-by-one between holders fails
        // here.
        QCOMPARE(open->window.grab().toImage().pixelColor(10, 10), tervak::test::colourOf(index));
    }
}

void FormWindowTest::imageHoldersShareOnePictureEach()
{
    const tervak::PictureRef first = open->window.image1Picture(7);
    // Each holder hands out one shared picture that other holders do not share.
    QCOMPARE(open->window.image1Picture(7), first);
    QVERIFY(open->window.image1Picture(8) != first);
}

void FormWindowTest::imageIndexOutsideTheHoldersIsASubscriptError_data()
{
    QTest::addColumn<qint16>("index");
    QTest::newRow("-1") << qint16(-1);
    QTest::newRow("21") << qint16(21);
    QTest::newRow("smallest") << std::numeric_limits<qint16>::min();
    // Both int16 ends are included, so wrap-around or truncation cannot turn them into a valid
    // index.
    QTest::newRow("largest") << std::numeric_limits<qint16>::max();
}

void FormWindowTest::imageIndexOutsideTheHoldersIsASubscriptError()
{
    QFETCH(qint16, index);
    QVERIFY_THROWS_EXCEPTION(tervak::SubscriptOutOfRange, open->window.image1Picture(index));
}

void FormWindowTest::aPictureFromElsewhereIsATypeMismatch()
{
    // A Picture subclass that did not come from the window's holders must be refused with a
    // RuntimeError.
    struct ForeignPicture : tervak::Picture {};
    QVERIFY_THROWS_EXCEPTION(tervak::RuntimeError,
        open->window.setPicture1Picture(std::make_shared<const ForeignPicture>()));
}

void FormWindowTest::showingThePictureShownRepaintsNothing()
{
    PaintCounter counter(open->picture1());
    open->window.setPicture1Picture(open->window.image1Picture(4));
    // The test waits for the first show to paint, so the counter starts again from a settled
    // widget.
    QTRY_VERIFY(counter.paints > 0);

    counter.paints = 0;
    open->window.setPicture1Picture(open->window.image1Picture(4));
    // The 50 ms wait gives any queued repaint time to arrive before the test checks that none
    // came.
    QTest::qWait(50);
    QCOMPARE(counter.paints, 0);

    // Switching to a different picture still repaints, which also shows that the counter works.
    open->window.setPicture1Picture(open->window.image1Picture(9));
    QTRY_VERIFY(counter.paints > 0);
}

void FormWindowTest::anEmptyPictureShowsNone()
{
    open->window.setPicture1Picture(open->window.image1Picture(6));
    // nullptr clears the picture, so neither the mark nor drawing 6's colour may remain.
    open->window.setPicture1Picture(nullptr);

    const QImage shown = open->window.grab().toImage();
    QVERIFY(shown.pixelColor(2, 2) != tervak::test::topLeftMark);
    QVERIFY(shown.pixelColor(10, 10) != tervak::test::colourOf(6));
}

void FormWindowTest::activateComesOnceAtTheFirstActivation()
{
    // Activate was already raised once, when init activated the window.
    QCOMPARE(open->form.count(Kind::Activate), 1);

    QWidget elsewhere;
    elsewhere.show();
    // Moving activation to another window and back must not raise Activate a second time.
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    open->window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&open->window));

    QCOMPARE(open->form.count(Kind::Activate), 1);
}

void FormWindowTest::activateMayHandlePendingTicks()
{
    // This case uses its own window so that whenActivated is set before the first activation;
    // init's window was already activated.
    OpenFormWindow another;
    bool tickedInside = false;
    another.form.whenActivated = [&] {
        // With a 1 ms interval, doEvents inside the handler is expected to deliver a tick before
        // Activate returns. The ten-second deadline keeps a failure from hanging the run.
        another.window.setTimer1Interval(1);
        const QDeadlineTimer deadline(10000);
        while (another.form.count(Kind::Tick) == 0 && !deadline.hasExpired())
            another.window.doEvents();
        tickedInside = another.form.count(Kind::Tick) > 0;
    };
    another.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&another.window));
    QTRY_COMPARE(another.form.count(Kind::Activate), 1);

    QVERIFY(tickedInside);
    // Activate must be first in the record, ahead of the tick that arrived while it was being
    // handled.
    QCOMPARE(another.form.kinds().front(), Kind::Activate);
}

QTEST_MAIN(FormWindowTest)
#include "form_window_test.moc"
