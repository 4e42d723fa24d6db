// Lays the 21 drawings of a folder side by side into one PNG, in drawing order, for people
// to look at.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DRAWINGS_FOLDER OUTPUT.png\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    constexpr int count = 21;
    constexpr int perRow = 7;
    // Each cell holds one 333 x 700 drawing plus 8 pixels of margin across and 24 down, room for
    // the label above it.
    constexpr int cellWidth = 333 + 8;
    constexpr int cellHeight = 700 + 24;
    // Rows round up: (21 + 6) / 7 = 3, so the sheet is 7 x 341 = 2387 by 3 x 724 = 2172 pixels.
    QImage sheet(perRow * cellWidth, (count + perRow - 1) / perRow * cellHeight, QImage::Format_RGB32);
    sheet.fill(QColor(200, 200, 200));
    QPainter painter(&sheet);
    for (int drawing = 0; drawing < count; ++drawing) {
        // Pads the number to two digits, so drawing 3 reads drawing03.bmp, as drawgen names its
        // files.
        const QString path = QStringLiteral("%1/drawing%2.bmp").arg(folder).arg(drawing, 2, 10, QLatin1Char('0'));
        const QImage image(path);
        if (image.isNull()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        // Drawing 9 lands in row 1, column 2 at (686, 744); its label's baseline sits 5 rows above
        // the picture.
        const int x = drawing % perRow * cellWidth + 4;
        const int y = drawing / perRow * cellHeight + 20;
        painter.drawImage(x, y, image);
        painter.drawText(x, y - 5, QString::number(drawing));
    }
    painter.end();
    const QString output = QString::fromLocal8Bit(argv[2]);
    if (!sheet.save(output)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
