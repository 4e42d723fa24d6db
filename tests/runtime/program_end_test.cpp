/*
 * Runs the runtime-scenario program once for each table row and checks how the whole program ends:
 * its exit code, the events it printed, and its run-time error lines. play gathers one run into an
 * Outcome, programEnds_data lists every scenario with its expected ending, and programEnds
 * compares the three.
 */
#include <QProcess>
#include <QTest>

namespace {

// The defaults stay when a run hangs or crashes, so status -1 fails every row.
struct Outcome {
    int status = -1;
    QStringList events;
    QStringList errorLines;
};

// Runs one scenario of the runtime in a program of its own, on the offscreen platform.
Outcome play(const QString& scenario)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(RUNTIME_SCENARIO), {scenario});
    Outcome outcome;
    // A run that goes past 60 seconds or crashes yields the untouched outcome instead of partial
    // output.
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
        return outcome;
    outcome.status = program.exitCode();
    // SkipEmptyParts drops the empty piece after the final newline, so the list holds only the
    // printed lines.
    outcome.events = QString::fromUtf8(program.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    const QStringList errors = QString::fromUtf8(program.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    // Only the program's own lines; Qt's notes about its environment are not the report.
    for (const QString& line : errors) {
        if (line.startsWith(QLatin1String("Run-time error")))
            outcome.errorLines.append(line);
    }
    return outcome;
}

} // namespace

class ProgramEndTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void programEnds_data();
    void programEnds();
};

void ProgramEndTest::programEnds_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("report");

    const QStringList noReport;
    QTest::newRow("end from a handler: at once, success, nothing after")
        << "end-in-activate" << 0 << QStringList{"activate", "event loop left"} << noReport;
    // The scenario program prints "activate resumed" when handleEventsUntilTicked returns; its
    // absence here shows that the end unwound through the Activate handler.
    QTest::newRow("end from a tick inside pending-event handling: the outer handler goes no further")
        << "end-in-nested-tick" << 0 << QStringList{"activate", "tick", "event loop left"} << noReport;
    QTest::newRow("error in a handler: reported, failure, nothing after")
        << "error-in-key" << 1 << QStringList{"activate", "key", "event loop left"}
        << QStringList{"Run-time error: Overflow"};
    QTest::newRow("error in a tick inside pending-event handling: one report")
        << "error-in-nested-tick" << 1 << QStringList{"activate", "tick", "event loop left"}
        << QStringList{"Run-time error: Subscript out of range"};
    // Only the tick handler throws here, and it throws an int, which matches no known error; the
    // tick comes because Timer1 runs from creation.
    QTest::newRow("an error of no known kind")
        << "unknown-error" << 1 << QStringList{"activate", "tick", "event loop left"}
        << QStringList{"Run-time error: unknown error"};
}

void ProgramEndTest::programEnds()
{
    QFETCH(QString, scenario);
    QFETCH(int, status);
    QFETCH(QStringList, events);
    QFETCH(QStringList, report);

    const Outcome outcome = play(scenario);

    QCOMPARE(outcome.status, status);
    QCOMPARE(outcome.events, events);
    QCOMPARE(outcome.errorLines, report);
}

QTEST_GUILESS_MAIN(ProgramEndTest)
#include "program_end_test.moc"
