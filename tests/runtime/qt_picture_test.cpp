/*
 * Checks that a QtPicture built from a QImage gives back the same pixels, in the native format,
 * through its pixmap. An image already in that format keeps its buffer, and images in other
 * formats are converted. markedImage builds the 7 by 5 test image that both tests use.
 */
#include "qt_picture.h"

#include <QTest>

#include <utility>

// A picture is made once, at start-up; after that it is only shared.
class QtPictureTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void anImageInTheNativeFormatIsTakenOverWithoutACopy();
    void anImageInAnyFormatShowsItsPixels_data();
    void anImageInAnyFormatShowsItsPixels();
};

namespace {

// The top-left pixel is marked red and the bottom-right blue on a plain fill, so a flip, a shift
// or a wrong channel order moves or changes a checked pixel.
QImage markedImage(QImage::Format format)
{
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(QColor(0, 60, 100));
    image.setPixelColor(0, 0, QColor(255, 0, 0));
    image.setPixelColor(6, 4, QColor(0, 0, 255));
    return image.convertToFormat(format);
}

} // namespace

void QtPictureTest::anImageInTheNativeFormatIsTakenOverWithoutACopy()
{
    QImage image = markedImage(tervak::QtPicture::nativeFormat());
    const uchar* pixels = image.constBits();

    const tervak::QtPicture picture(std::move(image));
    const QImage shown = picture.pixmap().toImage();
    // Equal addresses mean the pixmap holds the very buffer the image owned; pixels was taken
    // before the move, while image still held that buffer.
    QCOMPARE(shown.constBits(), pixels);
    QCOMPARE(shown.pixelColor(0, 0), QColor(255, 0, 0));
}

void QtPictureTest::anImageInAnyFormatShowsItsPixels_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("native") << tervak::QtPicture::nativeFormat();
    QTest::newRow("8-bit palette") << QImage::Format_Indexed8;
    QTest::newRow("24-bit") << QImage::Format_RGB888;
    QTest::newRow("32-bit with alpha") << QImage::Format_ARGB32;
}

void QtPictureTest::anImageInAnyFormatShowsItsPixels()
{
    QFETCH(QImage::Format, format);
    const tervak::QtPicture picture(markedImage(format));

    const QImage shown = picture.pixmap().toImage();
    QCOMPARE(shown.size(), QSize(7, 5));
    QCOMPARE(shown.format(), tervak::QtPicture::nativeFormat());
    QCOMPARE(shown.pixelColor(0, 0), QColor(255, 0, 0));
    QCOMPARE(shown.pixelColor(3, 2), QColor(0, 60, 100));
    QCOMPARE(shown.pixelColor(6, 4), QColor(0, 0, 255));
}

QTEST_MAIN(QtPictureTest)
#include "qt_picture_test.moc"
