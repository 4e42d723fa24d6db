#ifndef TERVAK_TESTS_E2E_SESSION_H
#define TERVAK_TESTS_E2E_SESSION_H

#include "drawing_catalog.h"
#include "drawing_steps.h"
#include "person.h"
#include "program_run.h"
#include "sightings.h"

#include <QString>

#include <chrono>
#include <optional>

// What is awaited comes within a few ticks; this bound only ends a test that went wrong.
constexpr std::chrono::milliseconds patience{90'000};
// A span in which nothing should change: several ticks at the start-up interval.
constexpr std::chrono::milliseconds rest{2'000};

// One run of the program, watched, with a person at its keyboard and mouse. The pointer starts
// away from the window: keys must reach it because it took the focus.
class Session {
public:
    using Drawings = drawing_steps::Drawings;

    explicit Session(const DrawingCatalog& catalog);
    // After a failure the last look that showed no drawing is kept beside the test, to be seen.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const Drawings& seen() const;
    Drawings seenSince(qsizetype mark) const;
    // What was seen, for a failure message.
    QString report() const;

    // Activation is over and the ticks run: the first drawings after the still have come.
    bool awaitRunning();
    // Waits for a step of `steps` between two drawings seen from `mark` on, or just before it.
    bool awaitStep(qsizetype mark, int steps);
    bool awaitDrawing(qsizetype mark, int drawing);
    // Waits for `count` more drawings: the animation runs.
    bool awaitMore(qsizetype count);
    // Watches for `count` more drawings and gives them.
    Drawings next(qsizetype count);
    // Watches until nothing has changed for a rest, and gives what was seen meanwhile; gives
    // nothing if the animation never stood still or the window went away.
    std::optional<Drawings> settle();

    // The space bar puts the still in place of the animation; each tick under it puts the
    // position back to 6, a fixed point from which the next command is carried out whatever
    // the timing of the keys.
    bool showStill();

    Person person;
    ProgramRun program;
    Sightings sightings;
};

#endif
