#ifndef TERVAK_BENCH_EXPECTED_CONTENT_H
#define TERVAK_BENCH_EXPECTED_CONTENT_H

#include <QImage>
#include <QPoint>

#include <X11/Xlib.h>

namespace tervak {

// What a window should show at an offset inside it, checked on a few rows spread over the
// picture: enough to tell one drawing from another, cheap enough to ask for again and again.
class ExpectedContent {
public:
    ExpectedContent(const QImage& picture, QPoint offset);

    bool isNull() const { return picture.isNull(); }
    bool shownBy(Display* display, Window window) const;

private:
    bool rowShown(Display* display, Window window, int row) const;

    QImage picture;
    QPoint offset;
};

} // namespace tervak

#endif
