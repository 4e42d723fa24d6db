/*
 * Loads each built-in drawing, keeps only the part of it that fits the picture area's size, and
 * names a captured picture area by comparing its pixels exactly with those parts. fromResources
 * builds the catalog. ambiguity checks every pair of parts, so that when it is empty the first
 * match identify finds is the only one. pictureAreaOf cuts the area out of a whole-screen grab,
 * given the client origin.
 */
#include "drawing_catalog.h"

#include "built_in_drawings.h"

#include <QtGlobal>

#include <stdexcept>

namespace {

// Pixels compared as 32-bit RGB, whatever format a grab or a file arrives in.
QImage comparable(const QImage& image)
{
    const QImage::Format format = image.format();
    // Both formats are 4 bytes per pixel, so samePixels can read their scan lines as QRgb without
    // a conversion.
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32)
        return image;
    return image.convertToFormat(QImage::Format_RGB32);
}

// Compares red, green and blue only: what the fourth byte holds depends on who wrote it.
bool samePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    // XOR sets bits only where the two pixels differ, and the mask drops the top byte: 0xff102030
    // and 0x00102030 count as the same colour.
    constexpr QRgb colour = 0x00ffffff;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if ((rowA[x] ^ rowB[x]) & colour)
                return false;
        }
    }
    return true;
}

} // namespace

DrawingCatalog::DrawingCatalog(QList<QImage> visibleParts) : visible(std::move(visibleParts)) {}

DrawingCatalog DrawingCatalog::fromResources()
{
    QList<QImage> parts;
    for (int number = 0; number < drawingCount; ++number) {
        const QString path = tervak::builtInDrawingPath(number);
        const QImage drawing(path);
        if (drawing.isNull())
            throw std::runtime_error("cannot decode " + path.toStdString());
        // The window shows each drawing from its own top-left corner, so the part is taken at 0,0
        // with the picture area's size rather than at its offset.
        const QRect shown(0, 0, pictureArea.width(), pictureArea.height());
        parts.append(comparable(drawing.copy(shown)));
    }
    return DrawingCatalog(parts);
}

QString DrawingCatalog::ambiguity() const
{
    // Every unordered pair is tried once: 21 drawings give 210 comparisons.
    for (int a = 0; a < visible.size(); ++a) {
        for (int b = a + 1; b < visible.size(); ++b) {
            if (samePixels(visible[a], visible[b]))
                return QStringLiteral("drawings %1 and %2 look alike in the window").arg(a).arg(b);
        }
    }
    return {};
}

std::optional<int> DrawingCatalog::identify(const QImage& area) const
{
    const QImage candidate = comparable(area);
    for (int number = 0; number < visible.size(); ++number) {
        if (samePixels(candidate, visible[number]))
            return number;
    }
    return std::nullopt;
}

QImage DrawingCatalog::pictureAreaOf(const QImage& screen, QPoint clientOrigin)
{
    // The rect is moved into screen coordinates: a client origin of (100, 50) gives the rect at
    // (102, 52), 331 by 700.
    return screen.copy(pictureArea.translated(clientOrigin));
}
