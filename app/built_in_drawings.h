#ifndef TERVAK_APP_BUILT_IN_DRAWINGS_H
#define TERVAK_APP_BUILT_IN_DRAWINGS_H

#include <QImage>
#include <QList>
#include <QString>

namespace tervak {

// Where the drawing of image holder `index` lies among the program's resources.
QString builtInDrawingPath(int index);

// The drawings compiled into the program, one for each image holder, in index order, each
// decoded by Qt's reader and converted to this pixel format. They are decoded side by side on
// as many threads as the machine has cores. Throws std::runtime_error naming the first one
// that does not decode.
QList<QImage> loadBuiltInDrawings(QImage::Format format);

} // namespace tervak

#endif
