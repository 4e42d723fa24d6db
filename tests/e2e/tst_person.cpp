// The whole program as a person uses it: the real binary in a real X server, real key and
// pointer events, and what the window shows, drawing by drawing. The checks look at the order
// of what is seen, never at how long it took: every wait has a generous bound.
#include "drawing_catalog.h"
#include "drawing_steps.h"
#include "session.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace drawing_steps;

namespace {

// How many program starts the start-up check may take to see the still.
constexpr int startAttempts = 5;

} // namespace

class TestPerson : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void startShowsTheStillThenRunsForward();
    void stopKeysStopAtTheNextTick_data();
    void stopKeysStopAtTheNextTick();
    void runKeysMoveTwoThenOneATick_data();
    void runKeysMoveTwoThenOneATick();
    void stoppedStepsOneDrawingAKey();
    void spaceKeepsTheStillUntilAnotherKey_data();
    void spaceKeepsTheStillUntilAnotherKey();
    void pointerMoveOverThePictureMakesTheTicksFast();
    void mouseSteppingStepsOneDrawingAMove_data();
    void mouseSteppingStepsOneDrawingAMove();
    void secondClickRestoresTheStopSavedByTheFirst();
    void doubleClickEndsTheProgram_data();
    void doubleClickEndsTheProgram();
    void escapeEndsTheProgram();
    void screenshotShowsTheDrawingOnScreen();

private:
    std::optional<DrawingCatalog> catalog;
};

void TestPerson::initTestCase()
{
    catalog = DrawingCatalog::fromResources();
    const QString problem = catalog->ambiguity();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestPerson::startShowsTheStillThenRunsForward()
{
    // The timer ticks from the window's creation, so on a loaded machine the still may stand
    // only a moment before the first tick, too short to be seen; then the program starts again.
    for (int attempt = 1; attempt <= startAttempts; ++attempt) {
        Session session(*catalog);
        const bool ran = session.sightings.waitUntil(
            [](const Drawings& seen) { return seen.contains(8) && seen.size() >= seen.indexOf(8) + 4; }, patience);
        const Drawings seen = session.seen();
        QVERIFY2(ran, qPrintable(describe(seen)));

        // Nothing but the still before the first tick after activation; a tick inside
        // activation may show drawing 1 for a moment. Then one drawing a tick.
        const qsizetype first8 = seen.indexOf(8);
        for (int drawing : seen.first(first8))
            QVERIFY2(drawing == still || drawing == 1, qPrintable(describe(seen)));
        QVERIFY2(seen.mid(first8, 4) == (Drawings{8, 9, 10, 11}), qPrintable(describe(seen)));
        QCOMPARE(session.program.caption(), QStringLiteral("Tervak  Quenmora     Use: ESC , . /  Mouse SpaceBar"));

        if (first8 > 0 && seen[first8 - 1] == still)
            return;
        qInfo("attempt %d did not see the still before drawing 8 (%s); once more", attempt,
              qPrintable(describe(seen)));
    }
    QFAIL("the still was never seen before drawing 8");
}

void TestPerson::stopKeysStopAtTheNextTick_data()
{
    QTest::addColumn<QString>("runKey");
    QTest::addColumn<int>("runStep");
    QTest::addColumn<QString>("stopKey");
    QTest::addColumn<int>("stoppedAt");

    // Under the still the position is 6 (drawing 7); the initial run steps before it stops, a
    // run that a key started stops in place.
    QTest::newRow("period in the initial run") << QString() << 0 << "period" << 8;
    QTest::newRow("asterisk in the initial run") << QString() << 0 << "asterisk" << 8;
    QTest::newRow("slash in the initial run") << QString() << 0 << "slash" << 6;
    QTest::newRow("period running forward") << "comma" << twoForward << "period" << 7;
    QTest::newRow("slash running backward") << "minus" << twoBack << "slash" << 7;
}

void TestPerson::stopKeysStopAtTheNextTick()
{
    QFETCH(QString, runKey);
    QFETCH(int, runStep);
    QFETCH(QString, stopKey);
    QFETCH(int, stoppedAt);

    Session session(*catalog);
    QVERIFY2(session.awaitRunning(), qPrintable(session.report()));
    if (!runKey.isEmpty()) {
        const qsizetype mark = session.seen().size();
        session.person.press(runKey);
        QVERIFY2(session.awaitStep(mark, runStep), qPrintable(session.report()));
    }
    QVERIFY2(session.showStill(), qPrintable(session.report()));

    session.person.press(stopKey);
    QVERIFY2(session.settle() == Drawings{stoppedAt}, qPrintable(session.report()));
}

void TestPerson::runKeysMoveTwoThenOneATick_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<Drawings>("shown");

    // From position 6, under the still: two drawings at the first tick, then one a tick.
    QTest::newRow("comma") << "comma" << Drawings{9, 10, 11, 12};
    QTest::newRow("plus") << "plus" << Drawings{9, 10, 11, 12};
    QTest::newRow("minus, round past drawing 1") << "minus" << Drawings{5, 4, 3, 2, 1, 20, 19};
}

void TestPerson::runKeysMoveTwoThenOneATick()
{
    QFETCH(QString, key);
    QFETCH(Drawings, shown);

    Session session(*catalog);
    QVERIFY2(session.awaitRunning(), qPrintable(session.report()));
    QVERIFY2(session.showStill(), qPrintable(session.report()));

    session.person.press(key);
    QVERIFY2(session.next(shown.size()) == shown, qPrintable(session.report()));
}

void TestPerson::stoppedStepsOneDrawingAKey()
{
    Session session(*catalog);
    QVERIFY2(session.awaitRunning(), qPrintable(session.report()));
    QVERIFY2(session.showStill(), qPrintable(session.report()));
    session.person.press(QStringLiteral("period"));
    QVERIFY2(session.settle() == Drawings{8}, qPrintable(session.report()));

    const struct {
        const char* key;
        int shown;
    } steps[] = {{"period", 9}, {"asterisk", 10}, {"slash", 9}, {"slash", 8}};
    for (const auto& step : steps) {
        session.person.press(QLatin1String(step.key));
        QVERIFY2(session.settle() == Drawings{step.shown}, qPrintable(step.key + QStringLiteral(": ")
                                                                      + describe(session.seen())));
    }

    // Running again from a stop: two drawings at the first tick as well.
    session.person.press(QStringLiteral("minus"));
    QVERIFY2(session.next(3) == (Drawings{6, 5, 4}), qPrintable(session.report()));
}

void TestPerson::spaceKeepsTheStillUntilAnotherKey_data()
{
    QTest::addColumn<QString>("key");

    QTest::newRow("space again") << "space";
    QTest::newRow("a letter") << "x";
    QTest::newRow("a digit") << "5";
    QTest::newRow("Enter") << "Return";
}

void TestPerson::spaceKeepsTheStillUntilAnotherKey()
{
    QFETCH(QString, key);

    Session session(*catalog);
    QVERIFY2(session.awaitRunning(), qPrintable(session.report()));
    QVERIFY2(session.showStill(), qPrintable(session.report()));
    QVERIFY2(session.settle() == Drawings{}, qPrintable(session.report()));

    // The animation comes back from position 6, still in the run it was in.
    session.person.press(key);
    QVERIFY2(session.next(3) == (Drawings{8, 9, 10}), qPrintable(session.report()));
}

void TestPerson::pointerMoveOverThePictureMakesTheTicksFast()
{
    Session session(*catalog);
    QVERIFY2(session.sightings.waitUntil([](const Drawings& seen) { return containsRun(seen, {8, 9, 10}); },
                                         patience),
             qPrintable(session.report()));
    const qsizetype first8 = session.seen().indexOf(8);
    QVERIFY2(allSteps(session.seen().mid(first8), oneForward), qPrintable(session.report()));

    // Half a second a tick shows every drawing in turn; a tick every millisecond turns the
    // engine many drawings between two looks at the window.
    const qsizetype mark = session.seen().size();
    const QPoint origin = session.program.clientOrigin();
    session.person.pointAt(origin + QPoint(100, 300));
    const bool fast = session.sightings.waitUntil(
        [mark](const Drawings& seen) {
            const Drawings after = seen.mid(mark - 1);
            return after.size() - 1 - countSteps(after, oneForward) >= 5;
        },
        patience);
    QVERIFY2(fast, qPrintable(session.report()));
}

void TestPerson::mouseSteppingStepsOneDrawingAMove_data()
{
    QTest::addColumn<QString>("runKey");
    QTest::addColumn<int>("runStep");

    QTest::newRow("running backward") << "minus" << twoBack;
    QTest::newRow("running forward") << "comma" << twoForward;
}

void TestPerson::mouseSteppingStepsOneDrawingAMove()
{
    QFETCH(QString, runKey);
    QFETCH(int, runStep);

    Session session(*catalog);
    QVERIFY2(session.awaitRunning(), qPrintable(session.report()));
    const qsizetype mark = session.seen().size();
    session.person.press(runKey);
    QVERIFY2(session.awaitStep(mark, runStep), qPrintable(session.report()));

    // From here on the ticks come every millisecond; only standing pictures are compared.
    const QPoint onPicture = session.program.clientOrigin() + QPoint(150, 350);
    session.person.pointAt(onPicture);
    QVERIFY2(session.awaitMore(3), qPrintable(session.report()));

    // On: the run goes on while the pointer rests.
    session.person.click();
    QVERIFY2(session.awaitMore(3), qPrintable(session.report()));

    // The first move stops the run; each later one steps one drawing, forward where X + Y
    // grew, back where it fell; between moves nothing moves.
    session.person.pointAt(onPicture + QPoint(10, 10));
    QVERIFY2(session.settle(), qPrintable(session.report()));
    const int stoppedAt = session.seen().last();
    const struct {
        QPoint offset;
        int shown;
    } moves[] = {
        {{20, 20}, forwardOf(stoppedAt, 1)},
        {{30, 25}, forwardOf(stoppedAt, 2)},
        {{25, 25}, forwardOf(stoppedAt, 1)},
        {{0, 0}, stoppedAt},
    };
    for (const auto& move : moves) {
        session.person.pointAt(onPicture + move.offset);
        QVERIFY2(session.settle() == Drawings{move.shown}, qPrintable(session.report()));
    }

    // Off: the run saved by the first click comes back, a run that a key started: under the
    // still "." stops it in place, at position 6 (drawing 7), with no step first.
    session.person.click();
    QVERIFY2(session.awaitMore(3), qPrintable(session.report()));
    QVERIFY2(session.showStill(), qPrintable(session.report()));
    session.person.press(QStringLiteral("period"));
    QVERIFY2(session.settle() == Drawings{7}, qPrintable(session.report()));
}

void TestPerson::secondClickRestoresTheStopSavedByTheFirst()
{
    Session session(*catalog);
    QVERIFY2(session.awaitRunning(), qPrintable(session.report()));
    QVERIFY2(session.showStill(), qPrintable(session.report()));
    session.person.press(QStringLiteral("period"));
    QVERIFY2(session.settle() == Drawings{8}, qPrintable(session.report()));

    session.person.pointAt(session.program.clientOrigin() + QPoint(150, 350));
    session.person.click();
    // Keys act in the mode as well: a run that a key starts goes on while the pointer rests.
    session.person.press(QStringLiteral("comma"));
    QVERIFY2(session.awaitMore(3), qPrintable(session.report()));

    session.person.click();
    QVERIFY2(session.settle(), qPrintable(session.report()));
}

void TestPerson::doubleClickEndsTheProgram_data()
{
    QTest::addColumn<bool>("mouseStepping");

    QTest::newRow("normal mode") << false;
    QTest::newRow("mouse-stepping mode") << true;
}

void TestPerson::doubleClickEndsTheProgram()
{
    QFETCH(bool, mouseStepping);

    Session session(*catalog);
    QVERIFY2(session.awaitRunning(), qPrintable(session.report()));
    const QPoint onPicture = session.program.clientOrigin() + QPoint(150, 350);
    session.person.pointAt(onPicture);
    if (mouseStepping) {
        session.person.click();
        session.person.pointAt(onPicture + QPoint(10, 10));
        // Standing still: the mode is on. The rest also keeps this click apart from the next two.
        QVERIFY2(session.settle(), qPrintable(session.report()));
    }

    session.person.doubleClick();
    QVERIFY(session.program.waitForEnd(patience));
    QVERIFY(session.program.endedNormally());
    QCOMPARE(session.program.exitCode(), 0);
}

void TestPerson::escapeEndsTheProgram()
{
    Session session(*catalog);
    QVERIFY2(session.awaitRunning(), qPrintable(session.report()));

    session.person.press(QStringLiteral("Escape"));
    QVERIFY(session.program.waitForEnd(patience));
    QVERIFY(session.program.endedNormally());
    QCOMPARE(session.program.exitCode(), 0);
}

void TestPerson::screenshotShowsTheDrawingOnScreen()
{
    Session session(*catalog);
    QVERIFY2(session.awaitRunning(), qPrintable(session.report()));
    QTemporaryDir directory;
    QVERIFY(directory.isValid());

    const auto identifyScreenshot = [&](const QString& name) {
        const QString file = directory.filePath(name);
        QProcess import;
        import.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file});
        if (!import.waitForFinished(60'000) || import.exitCode() != 0)
            return QStringLiteral("import failed: ") + QString::fromLocal8Bit(import.readAllStandardError());
        const QPoint origin = session.program.clientOrigin();
        QProcess identify;
        identify.start(QStringLiteral(TERVAK_IDENTIFY),
                       {file, QString::number(origin.x()), QString::number(origin.y())});
        if (!identify.waitForFinished(60'000))
            return QStringLiteral("tervak-identify did not finish");
        if (identify.exitCode() != 0)
            return QStringLiteral("tervak-identify failed: ") + QString::fromLocal8Bit(identify.readAllStandardError());
        return QString::fromLocal8Bit(identify.readAllStandardOutput()).trimmed();
    };

    // Only standing pictures: a screenshot of the whole screen takes its time.
    QVERIFY2(session.showStill(), qPrintable(session.report()));
    QVERIFY2(session.settle() == Drawings{}, qPrintable(session.report()));
    QCOMPARE(identifyScreenshot(QStringLiteral("still.png")), QStringLiteral("0"));

    session.person.press(QStringLiteral("period"));
    QVERIFY2(session.settle() == Drawings{8}, qPrintable(session.report()));
    QCOMPARE(identifyScreenshot(QStringLiteral("stopped.png")), QStringLiteral("8"));
}

QTEST_MAIN(TestPerson)
#include "tst_person.moc"
