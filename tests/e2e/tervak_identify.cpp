// Says which built-in drawing the window shows, from a screenshot of the whole screen or
// straight from a running window. Prints the drawing's number, or "none".
//   tervak-identify SCREENSHOT X Y   X, Y: the client area's top-left corner on the screen
//   tervak-identify --window ID      ID: the window, as a number
#include "drawing_catalog.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <exception>

namespace {

int usage()
{
    QTextStream(stderr) << "usage: tervak-identify SCREENSHOT X Y\n"
                           "       tervak-identify --window ID\n";
    return 2;
}

QImage pictureAreaOfWindow(WId window)
{
    const QRect area = DrawingCatalog::pictureArea;
    return QGuiApplication::primaryScreen()
        ->grabWindow(window, area.x(), area.y(), area.width(), area.height())
        .toImage();
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QImage area;
    bool numbersRead = true;
    if (arguments.size() == 2 && arguments[0] == QLatin1String("--window")) {
        const WId window = arguments[1].toULongLong(&numbersRead, 0);
        if (!numbersRead)
            return usage();
        area = pictureAreaOfWindow(window);
        if (area.isNull()) {
            err << "cannot read window " << arguments[1] << "\n";
            return 1;
        }
    } else if (arguments.size() == 3) {
        bool yRead = true;
        const QPoint origin(arguments[1].toInt(&numbersRead), arguments[2].toInt(&yRead));
        if (!numbersRead || !yRead)
            return usage();
        const QImage screenshot(arguments[0]);
        if (screenshot.isNull()) {
            err << "cannot read " << arguments[0] << "\n";
            return 1;
        }
        area = DrawingCatalog::pictureAreaOf(screenshot, origin);
    } else {
        return usage();
    }

    try {
        const DrawingCatalog catalog = DrawingCatalog::fromResources();
        if (const QString problem = catalog.ambiguity(); !problem.isEmpty()) {
            err << problem << "\n";
            return 1;
        }
        const std::optional<int> drawing = catalog.identify(area);
        out << (drawing ? QString::number(*drawing) : QStringLiteral("none")) << "\n";
    } catch (const std::exception& error) {
        err << error.what() << "\n";
        return 1;
    }
    return 0;
}
