#include "form_window.h"
#include "recording_form.h"
#include "test_drawings.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <limits>
#include <memory>

using tervak::test::RecordingForm;
using Kind = RecordingForm::Kind;

namespace {

constexpr int generousBoundMs = 10000;

// The window built but never shown: Timer1 ticks from creation all the same.
struct BuiltFormWindow {
    RecordingForm form;
    tervak::FormWindow window{tervak::test::testDrawings()};

    BuiltFormWindow() { window.attach(form); }

    int ticks() const { return form.count(Kind::Tick); }

    // Handles events until this many ticks have come, or the bound passes.
    void waitForTicks(int count)
    {
        const QDeadlineTimer deadline(generousBoundMs);
        while (ticks() < count && !deadline.hasExpired())
            QTest::qWait(1);
    }
};

} // namespace

class Timer1Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ticksFromCreation();
    void dueTickRunsInsidePendingEventHandling();
    void lateTicksAreNotMadeUp();
    void intervalsBelowOneMillisecondTickEveryMillisecond_data();
    void intervalsBelowOneMillisecondTickEveryMillisecond();
    void theSameIntervalAgainKeepsTheCountdown();
    void aNewIntervalRestartsTheCountdown();
};

void Timer1Test::ticksFromCreation()
{
    BuiltFormWindow built;
    built.waitForTicks(2);
    QCOMPARE(built.form.kinds(), (std::vector<Kind>{Kind::Tick, Kind::Tick}));
}

void Timer1Test::dueTickRunsInsidePendingEventHandling()
{
    BuiltFormWindow built;
    built.window.setTimer1Interval(5);
    QThread::msleep(20);
    QCOMPARE(built.ticks(), 0);

    built.window.doEvents();

    QCOMPARE(built.ticks(), 1);
}

void Timer1Test::lateTicksAreNotMadeUp()
{
    BuiltFormWindow built;
    built.window.setTimer1Interval(1);
    QThread::msleep(50);

    built.window.doEvents();
    built.window.doEvents();

    // Fifty periods passed unserved: one tick for them, at most one more since.
    QVERIFY2(built.ticks() >= 1 && built.ticks() <= 2, qPrintable(QString::number(built.ticks())));
}

void Timer1Test::intervalsBelowOneMillisecondTickEveryMillisecond_data()
{
    QTest::addColumn<qint32>("interval");
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("from a far drag") << -762;
    QTest::newRow("smallest") << std::numeric_limits<qint32>::min();
}

void Timer1Test::intervalsBelowOneMillisecondTickEveryMillisecond()
{
    QFETCH(qint32, interval);
    BuiltFormWindow built;
    QElapsedTimer elapsed;
    elapsed.start();

    built.window.setTimer1Interval(interval);
    built.waitForTicks(20);

    // It keeps ticking, and never more often than once a millisecond: no busy loop.
    QCOMPARE_GE(built.ticks(), 20);
    QCOMPARE_LE(built.ticks(), elapsed.elapsed() + 1);
}

void Timer1Test::theSameIntervalAgainKeepsTheCountdown()
{
    BuiltFormWindow built;
    built.window.setTimer1Interval(100);

    // Set again far more often than it ticks, as a mouse moving fast does.
    const QDeadlineTimer deadline(generousBoundMs);
    while (built.ticks() == 0 && !deadline.hasExpired()) {
        built.window.setTimer1Interval(100);
        QTest::qWait(5);
    }

    QCOMPARE_GE(built.ticks(), 1);
}

void Timer1Test::aNewIntervalRestartsTheCountdown()
{
    BuiltFormWindow built;
    built.window.setTimer1Interval(1);
    QThread::msleep(20);

    // Periods that passed under the old interval are forgotten, not delivered.
    built.window.setTimer1Interval(60000);
    built.window.doEvents();
    QTest::qWait(50);

    QCOMPARE(built.ticks(), 0);
}

QTEST_MAIN(Timer1Test)
#include "timer1_test.moc"
