#ifndef TERVAK_TESTS_E2E_PERSON_H
#define TERVAK_TESTS_E2E_PERSON_H

#include <QElapsedTimer>
#include <QPoint>
#include <QString>
#include <QStringList>

// A person at the keyboard and the mouse of the X server the tests run in: real key and
// pointer events, made with xdotool, to whichever window has the focus or the pointer.
class Person {
public:
    // A key by its X key name: "period", "asterisk", "space", "Escape", ...
    void press(const QString& key);
    // Moves the pointer to a place on the screen.
    void pointAt(QPoint onScreen);
    // Moves the pointer this many pixels right and down from where it is.
    void moveBy(int right, int down);
    // A click is never taken for half of a double-click: it comes well after the click before.
    void click();
    void doubleClick();

private:
    void xdotool(const QStringList& arguments);
    void waitOutDoubleClickInterval();

    QElapsedTimer sinceLastClick;
};

#endif
