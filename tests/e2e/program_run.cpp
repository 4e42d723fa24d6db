#include "program_run.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

#include <stdexcept>

namespace {

// Start-up of a sanitized build on a loaded machine can take long; the window appears well
// within this.
constexpr std::chrono::milliseconds windowBound{120'000};
constexpr int toolBoundMs = 60'000;
constexpr auto captionPattern = "^Tervak  Quenmora";

QString runTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(toolBoundMs) || process.exitStatus() != QProcess::NormalExit)
        throw std::runtime_error(tool.toStdString() + " did not finish");
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

} // namespace

ProgramRun::ProgramRun()
{
    // The program's own output goes to the test's, where ctest shows it.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral(TERVAK_PROGRAM), {});
    if (!process.waitForStarted(toolBoundMs))
        throw std::runtime_error("cannot start " TERVAK_PROGRAM);

    const QDeadlineTimer deadline(windowBound);
    while (windowId == 0) {
        const QString found = runTool(QStringLiteral("xdotool"),
                                      {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                       QStringLiteral("--name"), QLatin1String(captionPattern)});
        if (!found.isEmpty()) {
            windowId = found.split(QLatin1Char('\n')).first().toULongLong();
            break;
        }
        if (process.waitForFinished(100))
            throw std::runtime_error("the program ended before its window appeared");
        if (deadline.hasExpired())
            throw std::runtime_error("the program's window did not appear");
    }
}

ProgramRun::~ProgramRun()
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(toolBoundMs);
    }
}

WId ProgramRun::window() const
{
    return windowId;
}

QString ProgramRun::caption() const
{
    return runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), QString::number(windowId)});
}

QPoint ProgramRun::clientOrigin() const
{
    const QString info = runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(windowId)});
    const QRegularExpression x(QStringLiteral("Absolute upper-left X:\\s*(-?\\d+)"));
    const QRegularExpression y(QStringLiteral("Absolute upper-left Y:\\s*(-?\\d+)"));
    const auto xMatch = x.match(info);
    const auto yMatch = y.match(info);
    if (!xMatch.hasMatch() || !yMatch.hasMatch())
        throw std::runtime_error("xwininfo gave no position: " + info.toStdString());
    return {xMatch.captured(1).toInt(), yMatch.captured(1).toInt()};
}

bool ProgramRun::waitForEnd(std::chrono::milliseconds bound)
{
    if (process.state() == QProcess::NotRunning)
        return true;
    return process.waitForFinished(static_cast<int>(bound.count()));
}

bool ProgramRun::endedNormally() const
{
    return process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit;
}

int ProgramRun::exitCode() const
{
    return process.exitCode();
}
