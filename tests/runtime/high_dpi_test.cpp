/*
 * Checks at a device pixel ratio of 2 that a drawing on Picture1 is doubled pixel for pixel
 * without smoothing. It reads a grab of the window at each corner mark and just inside it.
 */
#include "open_form_window.h"

#include <QTest>

using tervak::test::OpenFormWindow;

// Run with a device pixel ratio of 2 (QT_SCALE_FACTOR=2).
class HighDpiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pictureScalesByTheScreenFactorWithoutSmoothing();
};

void HighDpiTest::pictureScalesByTheScreenFactorWithoutSmoothing()
{
    OpenFormWindow open;
    QVERIFY(QTest::qWaitForWindowExposed(&open.window));
    QCOMPARE(open.window.devicePixelRatio(), 2.0);
    open.window.setPicture1Picture(open.window.image1Picture(5));

    const QImage shown = open.window.grab().toImage();
    // The grab is in device pixels, so it is the 333 by 702 window doubled.
    QCOMPARE(shown.size(), QSize(666, 1404));
    // Each drawing pixel covers two by two screen pixels, every one of them its own colour.
    const int left = 2 * 2;
    // In logical pixels the drawing spans from 2 to 2 + its size. Doubling those ends gives the
    // device range, and the last device pixel is one less.
    const int right = 2 * (2 + tervak::test::testDrawingWidth) - 1;
    const int bottom = 2 * (2 + tervak::test::testDrawingHeight) - 1;
    for (const QPoint corner : {QPoint(left, left), QPoint(left + 1, left + 1)})
        QCOMPARE(shown.pixelColor(corner), tervak::test::topLeftMark);
    // Two device pixels in from each mark the drawing's own colour must already show; smoothing
    // would blend the mark into its neighbours.
    QCOMPARE(shown.pixelColor(left + 2, left + 2), tervak::test::colourOf(5));
    for (const QPoint corner : {QPoint(right, bottom), QPoint(right - 1, bottom - 1)})
        QCOMPARE(shown.pixelColor(corner), tervak::test::bottomRightMark);
    QCOMPARE(shown.pixelColor(right - 2, bottom - 2), tervak::test::colourOf(5));
}

QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
