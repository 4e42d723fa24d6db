/*
 * Checks whether a window shows a picture by fetching sample rows from the X server and comparing
 * them pixel by pixel with the picture converted to 32-bit RGB.
 */
#include "expected_content.h"

#include <X11/Xutil.h>

namespace tervak {

namespace {

constexpr int sampledRows = 24;
constexpr unsigned long rgbMask = 0xffffffUL;

} // namespace

ExpectedContent::ExpectedContent(const QImage& expected, QPoint at)
    : picture(expected.convertToFormat(QImage::Format_RGB32)), offset(at)
{
}

bool ExpectedContent::shownBy(Display* display, Window window) const
{
    for (int sample = 0; sample < sampledRows; ++sample) {
        // Rows spread evenly from first to last: with 100 rows, sample 0 reads row 0 and sample 23
        // reads row 99.
        if (!rowShown(display, window, sample * (picture.height() - 1) / (sampledRows - 1)))
            return false;
    }
    return true;
}

bool ExpectedContent::rowShown(Display* display, Window window, int row) const
{
    XImage* shown = XGetImage(display, window, offset.x(), offset.y() + row, static_cast<unsigned>(picture.width()), 1,
        AllPlanes, ZPixmap);
    // A failed fetch, such as a vanished window, counts as not shown.
    if (shown == nullptr)
        return false;
    const auto* expected = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
    bool same = true;
    for (int x = 0; x < picture.width() && same; ++x)
        same = (XGetPixel(shown, x, 0) & rgbMask) == (expected[x] & rgbMask);
    XDestroyImage(shown);
    return same;
}

} // namespace tervak
