#ifndef TERVAK_TESTS_RUNTIME_OPEN_FORM_WINDOW_H
#define TERVAK_TESTS_RUNTIME_OPEN_FORM_WINDOW_H

#include "form_window.h"
#include "picture_box.h"
#include "recording_form.h"
#include "test_drawings.h"

#include <QWindow>

namespace tervak::test {

// The runtime's window with the test drawings, a recording form attached, opened.
struct OpenFormWindow {
    RecordingForm form;
    FormWindow window{testDrawings()};

    OpenFormWindow()
    {
        window.attach(form);
        window.open();
    }

    QWindow* handle() { return window.windowHandle(); }
    PictureBox* picture1() { return window.findChild<PictureBox*>(QStringLiteral("Picture1")); }
};

} // namespace tervak::test

#endif
