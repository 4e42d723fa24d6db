// Says which built-in drawing a screenshot of the whole screen shows in the program's window.
// Prints the drawing's number, or "none".
//   tervak-identify SCREENSHOT X Y   X, Y: the client area's top-left corner on the screen
#include "drawing_catalog.h"

#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <QTextStream>

#include <exception>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);

    bool xRead = false;
    bool yRead = false;
    const QPoint origin = arguments.size() == 3 ? QPoint(arguments[1].toInt(&xRead), arguments[2].toInt(&yRead)) : QPoint();
    if (!xRead || !yRead) {
        err << "usage: tervak-identify SCREENSHOT X Y\n";
        return 2;
    }
    const QImage screenshot(arguments[0]);
    if (screenshot.isNull()) {
        err << "cannot read " << arguments[0] << "\n";
        return 1;
    }

    try {
        const DrawingCatalog catalog = DrawingCatalog::fromResources();
        if (const QString problem = catalog.ambiguity(); !problem.isEmpty()) {
            err << problem << "\n";
            return 1;
        }
        const std::optional<int> drawing = catalog.identify(DrawingCatalog::pictureAreaOf(screenshot, origin));
        out << (drawing ? QString::number(*drawing) : QStringLiteral("none")) << "\n";
    } catch (const std::exception& error) {
        err << error.what() << "\n";
        return 1;
    }
    return 0;
}
