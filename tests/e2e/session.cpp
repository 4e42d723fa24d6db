/*
 * Ties a run of the program, a person at its keyboard and mouse, and a watcher of its window
 * together, and states each wait as a condition on the list of drawings seen so far. Members are
 * built in declaration order: the person first moves the pointer to the screen's corner, then the
 * program starts and its window appears, then the watcher takes that window. Each wait takes a
 * mark, an index into that list taken before a command, so that only what came after it counts.
 */
#include "session.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>
#include <QTest>

using namespace drawing_steps;

namespace {

// Done before the program starts, so the pointer is never over the new window.
Person personWithPointerAway()
{
    Person person;
    person.pointAt(QPoint(0, 0));
    return person;
}

} // namespace

Session::Session(const DrawingCatalog& catalog)
    : person(personWithPointerAway()), sightings(catalog, program.window())
{
}

Session::~Session()
{
    // Only a failed test that had a look with no drawing in it leaves a picture.
    if (!QTest::currentTestFailed() || sightings.lastUnidentified().isNull())
        return;
    QString name = QString::fromLatin1(QTest::currentTestFunction());
    if (const char* tag = QTest::currentDataTag())
        name += QLatin1Char('-') + QString::fromLatin1(tag);
    // Keeps file names portable: a data tag "one colour" gives "one_colour".
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("unidentified-%1.png").arg(name));
    if (sightings.lastUnidentified().save(file))
        qInfo("the last look that showed no drawing: %s", qPrintable(file));
}

const Session::Drawings& Session::seen() const
{
    return sightings.seen();
}

Session::Drawings Session::seenSince(qsizetype mark) const
{
    return seen().mid(mark);
}

QString Session::report() const
{
    return describe(seen()) + QStringLiteral("; %1 looks showed no drawing").arg(sightings.unidentifiedLooks());
}

bool Session::awaitRunning()
{
    // 8 followed at once by 9 shows the ticks running.
    return sightings.waitUntil([](const Drawings& seenSoFar) { return containsRun(seenSoFar, {8, 9}); }, patience);
}

bool Session::awaitStep(qsizetype mark, int steps)
{
    // Starting one drawing before the mark counts the step from the drawing shown at the command
    // to the first one after it; qMax keeps a mark of 0 from reaching -1.
    const qsizetype from = qMax<qsizetype>(0, mark - 1);
    return sightings.waitUntil(
        [from, steps](const Drawings& seenSoFar) { return countSteps(seenSoFar.mid(from), steps) > 0; }, patience);
}

bool Session::awaitDrawing(qsizetype mark, int drawing)
{
    return sightings.waitUntil(
        [mark, drawing](const Drawings& seenSoFar) { return seenSoFar.mid(mark).contains(drawing); }, patience);
}

bool Session::awaitMore(qsizetype count)
{
    // The target is an absolute count, taken from how many were seen when the call began.
    return sightings.waitForCount(seen().size() + count, patience);
}

Session::Drawings Session::next(qsizetype count)
{
    const qsizetype mark = seen().size();
    // The result of the wait is not checked, so on timeout fewer than `count` drawings come back.
    sightings.waitForCount(mark + count, patience);
    return seenSince(mark);
}

std::optional<Session::Drawings> Session::settle()
{
    const qsizetype mark = seen().size();
    const QDeadlineTimer deadline(patience);
    // before starts at -1 so that one rest is always watched; the loop repeats until a whole rest
    // passes with no new drawing, within the overall patience.
    for (qsizetype before = -1; before != seen().size();) {
        if (deadline.hasExpired())
            return std::nullopt;
        before = seen().size();
        if (!sightings.watch(rest))
            return std::nullopt;
    }
    return seenSince(mark);
}

bool Session::showStill()
{
    // The mark is taken before the key, so a still shown in answer to it is always after the mark.
    const qsizetype mark = seen().size();
    person.press(QStringLiteral("space"));
    return awaitDrawing(mark, still);
}
