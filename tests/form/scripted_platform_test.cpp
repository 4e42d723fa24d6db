// The scripted platform that the form's tests and the replay tool stand on.
#include "errors.h"
#include "scripted_platform.h"

#include <QtTest>

#include <set>

using tervak::PictureRef;
using tervak::SubscriptOutOfRange;
using tervak::testing::ProgramEnded;
using tervak::testing::ScriptedPlatform;

// Each slot builds its own ScriptedPlatform, so no drawing, interval or call log carries over from
// one case to the next.
class ScriptedPlatformTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsWithNoDrawingAndTheStoredInterval();
    void tellsTheDrawingsApart();
    void refusesAnIndexOutsideTheHolders_data();
    void refusesAnIndexOutsideTheHolders();
    void emptyPictureShowsNone();
    void endThrowsAndIsRecorded();
};

void ScriptedPlatformTest::startsWithNoDrawingAndTheStoredInterval()
{
    const ScriptedPlatform platform;
    QVERIFY(!platform.shownDrawing().has_value());
    // A fresh platform already reports 500 as its last interval, although nothing has set one yet.
    QCOMPARE(platform.lastInterval(), 500);
    QVERIFY(platform.calls().empty());
}

void ScriptedPlatformTest::tellsTheDrawingsApart()
{
    ScriptedPlatform platform;
    std::set<const tervak::Picture*> distinct;
    // Walks indexes 0 through 20. Each must give a non-null picture and the same picture on a
    // second call, and once shown it must be reported by its own index.
    for (std::int16_t index = 0; index <= 20; ++index) {
        const PictureRef picture = platform.image1Picture(index);
        QVERIFY(picture);
        QCOMPARE(platform.image1Picture(index), picture);
        distinct.insert(picture.get());
        platform.setPicture1Picture(picture);
        QCOMPARE(platform.shownDrawing().value_or(-1), int{index});
    }
    // 21 distinct addresses prove that no two holders share a picture.
    QCOMPARE(distinct.size(), std::size_t{21});
}

void ScriptedPlatformTest::refusesAnIndexOutsideTheHolders_data()
{
    QTest::addColumn<std::int16_t>("index");
    // The rows sit just below and just above 0..20, plus the smallest int16, so a wrapped or
    // truncated index cannot get through.
    QTest::addRow("-1") << std::int16_t{-1};
    QTest::addRow("21") << std::int16_t{21};
    QTest::addRow("-32768") << std::int16_t{-32768};
}

void ScriptedPlatformTest::refusesAnIndexOutsideTheHolders()
{
    QFETCH(std::int16_t, index);
    ScriptedPlatform platform;
    QVERIFY_THROWS_EXCEPTION(SubscriptOutOfRange, platform.image1Picture(index));
}

void ScriptedPlatformTest::emptyPictureShowsNone()
{
    ScriptedPlatform platform;
    platform.setPicture1Picture(platform.image1Picture(3));
    // An empty PictureRef clears the shown drawing and is logged with the word "none".
    platform.setPicture1Picture(PictureRef{});
    QVERIFY(!platform.shownDrawing().has_value());
    QCOMPARE(platform.calls().back(), std::string("setPicture1Picture none"));
}

void ScriptedPlatformTest::endThrowsAndIsRecorded()
{
    ScriptedPlatform platform;
    // The log entry must already be written when ProgramEnded leaves end(), because the log is
    // only read after the throw.
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, platform.end());
    QCOMPARE(platform.calls().back(), std::string("end"));
}

QTEST_APPLESS_MAIN(ScriptedPlatformTest)
#include "scripted_platform_test.moc"
