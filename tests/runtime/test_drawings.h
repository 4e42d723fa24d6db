#ifndef TERVAK_TESTS_RUNTIME_TEST_DRAWINGS_H
#define TERVAK_TESTS_RUNTIME_TEST_DRAWINGS_H

#include <QColor>
#include <QImage>
#include <QList>

namespace tervak::test {

// Small stand-ins for the 21 drawings: drawing i is filled with colourOf(i), and its
// top-left and bottom-right pixels are marked so that their places can be found.
QList<QImage> testDrawings();
QColor colourOf(int index);

inline constexpr int testDrawingWidth = 40;
inline constexpr int testDrawingHeight = 30;
inline const QColor topLeftMark{255, 0, 0};
inline const QColor bottomRightMark{0, 0, 255};

} // namespace tervak::test

#endif
