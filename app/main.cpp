/*
 * Checks for a display, then builds the window from the decoded drawings, constructs the form on
 * it and attaches the form back before opening. It then runs Qt's event loop, turning any thrown
 * error, such as an undecodable drawing, into one stderr line and status 1.
 */
#include "built_in_drawings.h"
#include "form_window.h"
#include "tervak.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

// Qt aborts with a long message when it finds no display; say it in one line instead.
bool displayAvailable()
{
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr
        || std::getenv("QT_QPA_PLATFORM") != nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!displayAvailable()) {
        std::fprintf(stderr, "tervak: no display found (DISPLAY is not set); to run without one: xvfb-run -a scripts/run\n");
        return 1;
    }

    QApplication application(argc, argv);

    try {
        tervak::FormWindow window(tervak::loadBuiltInDrawings());
        tervak::Tervak form(window);
        window.attach(form);
        window.open();
        return QApplication::exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tervak: %s\n", error.what());
        return 1;
    }
}
