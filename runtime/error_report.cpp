/*
 * Reports a fatal error on standard error, flushed at once, and also in a modal critical message
 * box unless Qt runs on a platform that draws nowhere visible.
 */
#include "error_report.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

namespace tervak {

namespace {

// Platforms that draw nowhere a person could look.
bool someoneCanAnswer()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

void reportError(const QString& line, QWidget* window)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
    if (someoneCanAnswer())
        QMessageBox::critical(window, QGuiApplication::applicationDisplayName(), line);
}

} // namespace tervak
