#ifndef TERVAK_RUNTIME_FORM_WINDOW_H
#define TERVAK_RUNTIME_FORM_WINDOW_H

#include "event_boundary.h"
#include "form_events.h"
#include "platform.h"

#include <QImage>
#include <QList>
#include <QWidget>

#include <memory>
#include <vector>

namespace tervak {

class PictureBox;
class PreciseTimer;
class QtPicture;

// The window Tervak as stored: the picture surface Picture1, the timer Timer1 and the
// hidden image holders Image1, built from the stored layout. It delivers their events to
// one attached form and carries out every platform operation that form asks for.
class FormWindow final : public QWidget, public Platform {
    Q_OBJECT

public:
    // One drawing for each image holder, in index order.
    explicit FormWindow(const QList<QImage>& drawings);
    ~FormWindow() override;

    void attach(FormEvents& form);

    // Shows the window centred on the screen and asks to become the active window, which
    // a bare X server only grants on request.
    void open();

    void setPicture1Picture(PictureRef picture) override;
    void setPicture1Enabled(bool enabled) override;
    PictureRef image1Picture(std::int16_t index) override;
    void doEvents() override;
    void setTimer1Interval(std::int32_t milliseconds) override;
    [[noreturn]] void end() override;

protected:
    bool event(QEvent* event) override;
    // Closing the window through the window manager ends the program successfully.
    void closeEvent(QCloseEvent* event) override;

private:
    EventBoundary boundary;
    PictureBox* Picture1;
    PreciseTimer* Timer1;
    std::vector<std::shared_ptr<const QtPicture>> Image1;
    bool activated = false;
};

} // namespace tervak

#endif
