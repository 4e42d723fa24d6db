#include "built_in_drawings.h"

#include "stored_layout.h"

#include <QString>

#include <stdexcept>

namespace tervak {

QList<QImage> loadBuiltInDrawings()
{
    const std::string_view prefix = layout::image1::pictureResourcePrefix;
    QList<QImage> drawings;
    for (int index = 0; index < layout::image1::count; ++index) {
        const QString path = QString::fromUtf8(prefix.data(), static_cast<qsizetype>(prefix.size()))
            + QStringLiteral("%1.bmp").arg(index, 2, 10, QLatin1Char('0'));
        QImage drawing(path);
        if (drawing.isNull())
            throw std::runtime_error("cannot decode the built-in drawing " + path.toStdString());
        drawings.append(drawing);
    }
    return drawings;
}

} // namespace tervak
