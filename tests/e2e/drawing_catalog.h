#ifndef TERVAK_TESTS_E2E_DRAWING_CATALOG_H
#define TERVAK_TESTS_E2E_DRAWING_CATALOG_H

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

// The 21 drawings built into the program, as the window shows them: the columns and rows of
// each that fall inside the client area. Says which drawing a picture of that area is.
class DrawingCatalog {
public:
    static constexpr int drawingCount = 21;
    // Where the picture area lies within the window's client area: inside the 2-pixel border,
    // all 700 rows, the columns up to the client area's right edge.
    static constexpr QRect pictureArea{2, 2, 331, 700};

    // Loads the drawings compiled into the program's resources.
    static DrawingCatalog fromResources();

    // Empty when every drawing is told apart from every other within the visible area;
    // otherwise says which two look alike there.
    QString ambiguity() const;

    // The number of the drawing that `area` shows exactly, or nothing.
    std::optional<int> identify(const QImage& area) const;

    // The picture area of a whole-screen picture, given where the client area's top-left
    // corner lies on the screen.
    static QImage pictureAreaOf(const QImage& screen, QPoint clientOrigin);

private:
    explicit DrawingCatalog(QList<QImage> visibleParts);

    QList<QImage> visible;
};

#endif
