/*
 * Builds the 21 RGB32 drawings that the runtime tests load, each filled by colourOf and marked at
 * two corners.
 */
#include "test_drawings.h"

namespace tervak::test {

QColor colourOf(int index)
{
    // Green steps by 10, so indices 0 to 20 give 0 to 200, each one distinct.
    return QColor(0, 10 * index, 100);
}

QList<QImage> testDrawings()
{
    QList<QImage> drawings;
    for (int index = 0; index < 21; ++index) {
        QImage drawing(testDrawingWidth, testDrawingHeight, QImage::Format_RGB32);
        drawing.fill(colourOf(index));
        drawing.setPixelColor(0, 0, topLeftMark);
        drawing.setPixelColor(testDrawingWidth - 1, testDrawingHeight - 1, bottomRightMark);
        drawings.append(drawing);
    }
    return drawings;
}

} // namespace tervak::test
