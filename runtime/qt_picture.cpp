/*
 * Converts the supplied image to a pixmap once, at construction.
 */
#include "qt_picture.h"

namespace tervak {

QtPicture::QtPicture(const QImage& image) : converted(QPixmap::fromImage(image)) {}

} // namespace tervak
