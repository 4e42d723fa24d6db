/*
 * Starts the program as a child process and polls the X server through xcb until a viewable window
 * with the program's caption appears; the constructor throws if the program cannot start, ends
 * first, or shows no window within windowBound. Afterwards the window's caption and client
 * position are read through xdotool and xwininfo, each on its own call. The xcb connection is
 * taken from the test's own QGuiApplication, so the test has to run on the X11 platform. The
 * destructor kills a program still running and waits for it.
 */
#include "program_run.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QThread>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

#include <stdexcept>

namespace {

// Start-up of a sanitized build on a loaded machine can take long; the window appears well
// within this.
constexpr std::chrono::milliseconds windowBound{120'000};
constexpr int toolBoundMs = 60'000;
// Compared byte for byte with WM_NAME, so the runs of spaces have to match too.
constexpr char caption[] = "Tervak  Quenmora     Use: ESC , . /  Mouse SpaceBar";

// xcb replies are allocated with malloc and belong to the caller; this pointer frees them with
// std::free on every return path.
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> owned(Reply* reply)
{
    return ReplyPointer<Reply>(reply, &std::free);
}

bool isShownWithCaption(xcb_connection_t* connection, xcb_window_t window)
{
    const auto attributes = owned(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    // A null reply, such as for a window already gone, and an unmapped window both count as not
    // shown.
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return false;
    // The length is in 32-bit units, so up to 1024 bytes of the name are read, without deleting
    // the property.
    const auto name = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
        nullptr));
    if (!name)
        return false;
    const QByteArray text(static_cast<const char*>(xcb_get_property_value(name.get())),
                          xcb_get_property_value_length(name.get()));
    return text == caption;
}

// The window on the screen with the program's caption, among the root's children and, under
// a window manager, their children (the clients inside the frames); 0 while there is none.
// Asked straight of the X server, so the first look at the window comes as soon as it shows.
xcb_window_t findShownWindow(xcb_connection_t* connection, xcb_window_t parent, int depth)
{
    const auto tree = owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, parent), nullptr));
    if (!tree)
        return 0;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    for (int i = 0; i < count; ++i) {
        if (isShownWithCaption(connection, children[i]))
            return children[i];
        // Starting from the root with depth 2 searches its children and grandchildren; depth 1
        // stops at the children.
        if (depth > 1) {
            if (const xcb_window_t found = findShownWindow(connection, children[i], depth - 1))
                return found;
        }
    }
    return 0;
}

WId findShownWindow()
{
    xcb_connection_t* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    // The root of the connection's first screen.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    return findShownWindow(connection, root, 2);
}

QString runTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // A non-zero exit code is not refused here; the trimmed output is returned and checked by the
    // caller.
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
    // Polled about every millisecond, so the first look at the window comes soon after it is
    // mapped.
    while ((windowId = findShownWindow()) == 0) {
        // No event loop runs here, so waitForFinished(0) gets QProcess to notice an exit without
        // waiting.
        if (process.state() == QProcess::NotRunning || process.waitForFinished(0))
            throw std::runtime_error("the program ended before its window appeared");
        if (deadline.hasExpired())
            throw std::runtime_error("the program's window did not appear");
        QThread::msleep(1);
    }
}

ProgramRun::~ProgramRun()
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        // Waiting lets the killed process be collected before the QProcess is destroyed.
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
    // For the client window's id, xwininfo gives the client's own corner in root coordinates; the
    // pattern takes negative values too, for a window partly off the screen.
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
    // False when the bound runs out first; the bound is converted to int milliseconds.
    return process.waitForFinished(static_cast<int>(bound.count()));
}

bool ProgramRun::endedNormally() const
{
    // A program killed or crashed has ended but not normally; its exit code is then not
    // meaningful.
    return process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit;
}

int ProgramRun::exitCode() const
{
    return process.exitCode();
}
