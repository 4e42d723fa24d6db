#include "event_boundary.h"

#include "error_report.h"

#include <QCoreApplication>

#include <exception>

namespace tervak {

namespace {

// Thrown through the form's handlers to end the program; only the boundary catches it.
struct ProgramEnd {};

} // namespace

EventBoundary::EventBoundary(QWidget& reportOwner) : owner(reportOwner) {}

void EventBoundary::attach(FormEvents& form)
{
    attached = &form;
}

void EventBoundary::deliver(const std::function<void(FormEvents&)>& handler)
{
    if (ending() || attached == nullptr)
        return;
    try {
        handler(*attached);
    } catch (const ProgramEnd&) {
        end(successStatus);
    } catch (const std::exception& error) {
        failWith(QString::fromUtf8(error.what()));
    } catch (...) {
        failWith(QStringLiteral("unknown error"));
    }
}

void EventBoundary::failWith(const QString& error)
{
    if (ending())
        return;
    // Marked as ending first: no event that the report's own dialog lets through reaches the form.
    exitStatus = failureStatus;
    reportError(QStringLiteral("Run-time error: %1").arg(error), &owner);
    QCoreApplication::exit(failureStatus);
}

void EventBoundary::endFromHandler()
{
    throw ProgramEnd{};
}

void EventBoundary::unwindIfEnding() const
{
    if (ending())
        throw ProgramEnd{};
}

void EventBoundary::end(int status)
{
    if (ending())
        return;
    exitStatus = status;
    QCoreApplication::exit(status);
}

} // namespace tervak
