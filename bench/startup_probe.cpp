// Starts a program and reports how long it takes, from the start of the process, until its
// window is on screen (mapped and viewable) and until the window shows what it should:
// Tervak's still, or the white of the bare reference window.
//
//   tervak-startup-probe --size 333x702 [--shows still|white] [--stop] -- program [args...]
//
// Prints one line, "pid=P window=W mapped_ms=M shown_ms=S", as soon as it knows; then, with --stop,
// ends the program, otherwise waits for it to end.
#include "built_in_drawings.h"
#include "expected_content.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto pollPause = std::chrono::microseconds(250);
constexpr auto giveUpAfter = std::chrono::seconds(20);
// Tervak's drawings sit inside the two-pixel sunken edge of the picture surface.
constexpr QPoint drawingOffset(2, 2);

struct Options {
    int width = 0;
    int height = 0;
    std::string shows;
    bool stop = false;
    std::vector<char*> command;
};

// A window can vanish between the event that names it and the request about it.
int ignoreError(Display*, XErrorEvent*)
{
    return 0;
}

std::optional<Options> parse(int argc, char** argv)
{
    Options options;
    int index = 1;
    for (; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--") {
            ++index;
            break;
        }
        if (argument == "--size" && index + 1 < argc) {
            if (std::sscanf(argv[++index], "%dx%d", &options.width, &options.height) != 2)
                return std::nullopt;
        } else if (argument == "--shows" && index + 1 < argc) {
            options.shows = argv[++index];
        } else if (argument == "--stop") {
            options.stop = true;
        } else {
            return std::nullopt;
        }
    }
    for (; index < argc; ++index)
        options.command.push_back(argv[index]);
    options.command.push_back(nullptr);
    const bool knownShows = options.shows.empty() || options.shows == "still" || options.shows == "white";
    if (options.width <= 0 || options.height <= 0 || options.command.size() < 2 || !knownShows)
        return std::nullopt;
    return options;
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool isOurWindow(Display* display, Window window, const Options& options)
{
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0)
        return false;
    return attributes.map_state == IsViewable && attributes.width == options.width
        && attributes.height == options.height && !attributes.override_redirect;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: %s --size WxH [--shows still|white] [--stop] -- program [args...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "tervak-startup-probe: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignoreError);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    std::optional<tervak::ExpectedContent> expectation;
    if (options->shows == "still") {
        // Only what the window has room for: the still's far columns lie beyond its edge.
        const QImage still(tervak::builtInDrawingPath(0));
        expectation.emplace(still.copy(0, 0, options->width - drawingOffset.x(), options->height - drawingOffset.y()),
            drawingOffset);
    } else if (options->shows == "white") {
        QImage white(options->width, options->height, QImage::Format_RGB32);
        white.fill(Qt::white);
        expectation.emplace(white, QPoint(0, 0));
    }
    if (expectation && expectation->isNull()) {
        std::fprintf(stderr, "tervak-startup-probe: the still is not among the resources\n");
        return 1;
    }

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(options->command[0], options->command.data());
        std::perror("tervak-startup-probe: exec");
        _exit(127);
    }

    std::vector<Window> created;
    std::optional<Window> target;
    double mappedMs = -1.0;
    double shownMs = -1.0;
    while (Clock::now() - start < giveUpAfter) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root)
                created.push_back(event.xcreatewindow.window);
        }
        if (!target) {
            for (const Window window : created) {
                if (isOurWindow(display, window, *options)) {
                    target = window;
                    mappedMs = millisecondsSince(start);
                    break;
                }
            }
        }
        if (target && expectation && expectation->shownBy(display, *target))
            shownMs = millisecondsSince(start);
        if (target && (!expectation || shownMs >= 0.0))
            break;
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "tervak-startup-probe: the program ended before it showed\n");
            return 1;
        }
        std::this_thread::sleep_for(pollPause);
    }
    XCloseDisplay(display);

    if (!target || (expectation && shownMs < 0.0)) {
        std::fprintf(stderr, "tervak-startup-probe: no window showed within %lld s\n",
            static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(giveUpAfter).count()));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return 1;
    }
    std::printf("pid=%d window=0x%lx mapped_ms=%.2f", static_cast<int>(child), *target, mappedMs);
    if (expectation)
        std::printf(" shown_ms=%.2f", shownMs);
    std::printf("\n");
    std::fflush(stdout);

    if (options->stop)
        kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    return options->stop || (WIFEXITED(status) && WEXITSTATUS(status) == 0) ? 0 : 1;
}
