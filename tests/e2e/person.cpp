#include "person.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStyleHints>
#include <QThread>

#include <stdexcept>

namespace {

// xdotool returns at once; the bound only keeps a wedged X server from hanging the test.
constexpr int xdotoolBoundMs = 60'000;

} // namespace

void Person::press(const QString& key)
{
    xdotool({QStringLiteral("key"), key});
}

void Person::pointAt(QPoint onScreen)
{
    xdotool({QStringLiteral("mousemove"), QString::number(onScreen.x()), QString::number(onScreen.y())});
}

void Person::moveBy(int right, int down)
{
    xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QString::number(right), QString::number(down)});
}

void Person::click()
{
    waitOutDoubleClickInterval();
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    sinceLastClick.start();
}

void Person::doubleClick()
{
    waitOutDoubleClickInterval();
    // Both presses well inside any double-click interval.
    xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
             QStringLiteral("60"), QStringLiteral("1")});
    sinceLastClick.start();
}

void Person::waitOutDoubleClickInterval()
{
    // The program reads the same interval from the same platform as this test.
    const qint64 apart = 2 * qint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    if (sinceLastClick.isValid() && sinceLastClick.elapsed() < apart)
        QThread::msleep(static_cast<unsigned long>(apart - sinceLastClick.elapsed()));
}

void Person::xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(xdotoolBoundMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        throw std::runtime_error("xdotool " + arguments.join(QLatin1Char(' ')).toStdString() + " failed: "
                                 + process.readAllStandardError().toStdString());
    }
}
