#ifndef TERVAK_RUNTIME_QT_PICTURE_H
#define TERVAK_RUNTIME_QT_PICTURE_H

#include "platform.h"

#include <QImage>
#include <QPixmap>

namespace tervak {

// A decoded drawing as the screen wants it: converted once, then only shared.
class QtPicture final : public Picture {
public:
    // The form the screen's pixmaps keep their pixels in. An image already in it becomes a
    // picture without its pixels being copied. Asks the screen: call it on the GUI thread.
    static QImage::Format nativeFormat();

    // Takes the image's pixels over; converts them only when they are in another form.
    explicit QtPicture(QImage image);

    const QPixmap& pixmap() const { return converted; }

private:
    QPixmap converted;
};

} // namespace tervak

#endif
