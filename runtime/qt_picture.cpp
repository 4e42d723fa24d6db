#include "qt_picture.h"

#include <utility>

namespace tervak {

QImage::Format QtPicture::nativeFormat()
{
    // A new pixmap is made in that form, and handing its image out copies nothing.
    return QPixmap(1, 1).toImage().format();
}

QtPicture::QtPicture(QImage image) : converted(QPixmap::fromImage(std::move(image))) {}

} // namespace tervak
