#ifndef TERVAK_APP_BUILT_IN_DRAWINGS_H
#define TERVAK_APP_BUILT_IN_DRAWINGS_H

#include <QImage>
#include <QList>

namespace tervak {

// The drawings compiled into the program, one for each image holder, in index order.
// Throws std::runtime_error naming the first one that does not decode.
QList<QImage> loadBuiltInDrawings();

} // namespace tervak

#endif
