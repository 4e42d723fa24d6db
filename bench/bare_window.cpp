// The floor for the start-up of any Qt program here: a bare window of Tervak's client size
// that shows nothing but a white background.
#include <QApplication>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(333, 702);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.show();
    return application.exec();
}
