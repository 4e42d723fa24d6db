#ifndef TERVAK_TESTS_E2E_PROGRAM_RUN_H
#define TERVAK_TESTS_E2E_PROGRAM_RUN_H

#include <QPoint>
#include <QProcess>
#include <QString>
#include <QWindow>

#include <chrono>

// One run of the real program in the tests' X server, from its start to its end.
class ProgramRun {
public:
    // Starts the program and waits until its window is on the screen.
    ProgramRun();
    // Kills the program if it is still running.
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    WId window() const;
    QString caption() const;
    // Where the top-left corner of the window's client area lies on the screen.
    QPoint clientOrigin() const;

    // True once the program has ended; waits for that up to the bound.
    bool waitForEnd(std::chrono::milliseconds bound);
    bool endedNormally() const;
    int exitCode() const;

private:
    QProcess process;
    WId windowId = 0;
};

#endif
