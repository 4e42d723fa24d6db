// A small program on the runtime for the tests that must watch a whole program end: it
// plays the scenario named on its command line and writes each event that reaches the
// form on standard output, one a line.
#include "errors.h"
#include "form_window.h"
#include "test_drawings.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>

#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

class ScriptedForm final : public tervak::FormEvents {
public:
    explicit ScriptedForm(tervak::FormWindow& runtime) : window(runtime) {}

    void onActivate() override
    {
        say("activate");
        whenActivated();
    }
    void onTick() override
    {
        say("tick");
        whenTicked();
    }
    void onKeyPress(std::int16_t) override
    {
        say("key");
        whenKeyPressed();
    }
    void onMouseMove(std::int16_t, std::int16_t, float, float) override { say("move"); }
    void onClick() override { say("click"); }
    void onDblClick() override { say("dblclick"); }

    // Something to go on with: a key typed and Timer1 at its fastest.
    void queueKeyAndTicks()
    {
        QCoreApplication::postEvent(window.focusWidget(), new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        window.setTimer1Interval(1);
    }

    // Handles pending events until a tick has come; the bound only guards a broken timer.
    void handleEventsUntilTicked()
    {
        window.setTimer1Interval(1);
        const QDeadlineTimer deadline(10000);
        while (!ticked && !deadline.hasExpired())
            window.doEvents();
        say("activate resumed");
    }

    tervak::FormWindow& window;
    bool ticked = false;
    std::function<void()> whenActivated = [] {};
    std::function<void()> whenTicked = [this] { ticked = true; };
    std::function<void()> whenKeyPressed = [] {};
};

using Scenario = std::function<void(ScriptedForm&)>;

const std::map<std::string, Scenario>& scenarios()
{
    static const std::map<std::string, Scenario> all{
        {"end-in-activate", [](ScriptedForm& form) {
             form.whenActivated = [&form] {
                 form.queueKeyAndTicks();
                 form.window.end();
             };
         }},
        {"end-in-nested-tick", [](ScriptedForm& form) {
             form.whenActivated = [&form] { form.handleEventsUntilTicked(); };
             form.whenTicked = [&form] { form.window.end(); };
         }},
        {"error-in-key", [](ScriptedForm& form) {
             form.whenActivated = [&form] { form.queueKeyAndTicks(); };
             form.whenKeyPressed = [] { throw tervak::Overflow(); };
         }},
        {"error-in-nested-tick", [](ScriptedForm& form) {
             form.whenActivated = [&form] { form.handleEventsUntilTicked(); };
             form.whenTicked = [] { throw tervak::SubscriptOutOfRange(); };
         }},
        {"unknown-error", [](ScriptedForm& form) {
             form.whenTicked = [] { throw 42; };
         }},
    };
    return all;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const auto scenario = argc == 2 ? scenarios().find(argv[1]) : scenarios().end();
    if (scenario == scenarios().end()) {
        std::fprintf(stderr, "usage: runtime-scenario NAME\n");
        return 2;
    }

    tervak::FormWindow window(tervak::test::testDrawings());
    ScriptedForm form(window);
    scenario->second(form);
    window.attach(form);
    window.open();
    const int status = QApplication::exec();
    say("event loop left");
    return status;
}
