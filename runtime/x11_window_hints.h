#ifndef TERVAK_RUNTIME_X11_WINDOW_HINTS_H
#define TERVAK_RUNTIME_X11_WINDOW_HINTS_H

class QWidget;

namespace tervak {

// Asks an X11 window manager for a title bar and a thin fixed frame with no window menu and no
// minimize, maximize or close button, the window only movable. Does nothing on platforms other
// than X11. Qt writes the same hints from its window flags when it creates the native window,
// so call this after that and before the window is shown.
void hintTitleAndBorderOnly(QWidget& window);

} // namespace tervak

#endif
