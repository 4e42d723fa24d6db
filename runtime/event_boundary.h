#ifndef TERVAK_RUNTIME_EVENT_BOUNDARY_H
#define TERVAK_RUNTIME_EVENT_BOUNDARY_H

#include "form_events.h"

#include <functional>
#include <optional>

class QString;

class QWidget;

namespace tervak {

// Where each event enters the form and where everything the form throws stops: an error
// is reported and ends the program with a failure status, an end request ends it with
// success. Once the program is ending no further event reaches the form.
class EventBoundary {
public:
    static constexpr int successStatus = 0;
    static constexpr int failureStatus = 1;

    explicit EventBoundary(QWidget& reportOwner);

    void attach(FormEvents& form);

    // Runs one handler of the attached form, unless the program is ending.
    void deliver(const std::function<void(FormEvents&)>& handler);

    // Ends the program from inside a handler by unwinding it to its boundary.
    [[noreturn]] static void endFromHandler();

    // For a handler that just handled nested events: unwinds it as well if one of them
    // began to end the program.
    void unwindIfEnding() const;

    // Ends the program with this status; the first status given is the one that counts.
    void end(int status);

    bool ending() const { return exitStatus.has_value(); }

private:
    void failWith(const QString& error);

    QWidget& owner;
    FormEvents* attached = nullptr;
    std::optional<int> exitStatus;
};

} // namespace tervak

#endif
