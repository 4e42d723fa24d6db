#ifndef TERVAK_RUNTIME_QT_PICTURE_H
#define TERVAK_RUNTIME_QT_PICTURE_H

#include "platform.h"

#include <QImage>
#include <QPixmap>

namespace tervak {

// A decoded drawing as the screen wants it: converted once, then only shared.
class QtPicture final : public Picture {
public:
    explicit QtPicture(const QImage& image);

    const QPixmap& pixmap() const { return converted; }

private:
    QPixmap converted;
};

} // namespace tervak

#endif
