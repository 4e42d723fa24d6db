// The RLE8 row encoder and its decoder: exact bytes where the form is fixed, and round trips.
#include "rle8.h"

#include <QTest>

#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
Q_DECLARE_METATYPE(Bytes)

namespace {

Bytes repeated(std::size_t count, std::uint8_t value) { return Bytes(count, value); }

Bytes withoutRepeats(std::size_t count)
{
    Bytes row;
    for (std::size_t i = 0; i < count; ++i)
        row.push_back(static_cast<std::uint8_t>(i * 7 % 251));
    return row;
}

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Encodes one row, ends the bitmap there and decodes it again.
Bytes roundTrip(const Bytes &row)
{
    Bytes data = tervak::rle8::encodeRow(row);
    data.push_back(0);
    data.push_back(tervak::rle8::endOfBitmap);
    const tervak::rle8::Decoded decoded = tervak::rle8::decode(data, static_cast<int>(row.size()));
    if (!decoded.error.empty() || decoded.rows.size() != 1)
        return {};
    return decoded.rows.front();
}

} // namespace

class Rle8Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void encodesRowsToTheByte_data()
    {
        QTest::addColumn<Bytes>("row");
        QTest::addColumn<Bytes>("encoded");

        QTest::newRow("one colour, one row of the drawings")
            << repeated(333, 255) << Bytes{255, 255, 78, 255};
        QTest::newRow("run exactly at the limit") << repeated(255, 7) << Bytes{255, 7};
        QTest::newRow("run one past the limit") << repeated(256, 7) << Bytes{255, 7, 1, 7};
        QTest::newRow("odd absolute run is padded") << Bytes{1, 2, 3} << Bytes{0, 3, 1, 2, 3, 0};
        QTest::newRow("even absolute run is not padded") << Bytes{1, 2, 3, 4} << Bytes{0, 4, 1, 2, 3, 4};
        QTest::newRow("two different pixels go as single runs") << Bytes{5, 6} << Bytes{1, 5, 1, 6};
        QTest::newRow("single pixel between runs")
            << Bytes{9, 9, 4, 9, 9} << Bytes{2, 9, 1, 4, 2, 9};
        QTest::newRow("absolute run then a run")
            << Bytes{1, 2, 3, 8, 8, 8} << Bytes{0, 3, 1, 2, 3, 0, 3, 8};
        const Bytes distinct = withoutRepeats(258);
        QTest::newRow("no repeats, longer than the limit")
            << distinct
            << concat({Bytes{0, 255}, Bytes(distinct.begin(), distinct.begin() + 255), Bytes{0},
                       Bytes{0, 3}, Bytes(distinct.begin() + 255, distinct.end()), Bytes{0}});
    }

    void encodesRowsToTheByte()
    {
        QFETCH(Bytes, row);
        QFETCH(Bytes, encoded);
        QCOMPARE(tervak::rle8::encodeRow(row), encoded);
    }

    void roundTripsEveryKindOfRow_data()
    {
        QTest::addColumn<Bytes>("row");
        QTest::newRow("one colour") << repeated(333, 40);
        QTest::newRow("runs at and around the limit")
            << concat({repeated(255, 1), repeated(254, 2), repeated(256, 3), repeated(1, 4)});
        QTest::newRow("no repeats") << withoutRepeats(333);
        QTest::newRow("odd absolute runs between runs")
            << concat({Bytes{1, 2, 3}, repeated(4, 9), Bytes{4, 5, 6, 7, 8}, repeated(2, 0), Bytes{1}});
        QTest::newRow("zeros, which look like escapes") << concat({Bytes{0, 1, 0, 2, 0}, repeated(3, 0)});
        QTest::newRow("single pixel") << Bytes{17};
    }

    void roundTripsEveryKindOfRow()
    {
        QFETCH(Bytes, row);
        QCOMPARE(roundTrip(row), row);
    }

    void decoderRefusesUnsoundData_data()
    {
        QTest::addColumn<Bytes>("data");
        QTest::addColumn<int>("width");
        QTest::newRow("delta escape") << Bytes{2, 1, 0, 2, 1, 0, 0, 1} << 2;
        QTest::newRow("row stops short") << Bytes{1, 1, 0, 0, 2, 1, 0, 1} << 2;
        QTest::newRow("run past the row's end") << Bytes{3, 1, 0, 1} << 2;
        QTest::newRow("no end-of-bitmap") << Bytes{2, 1, 0, 0} << 2;
        QTest::newRow("data after the end") << Bytes{2, 1, 0, 1, 0, 0} << 2;
        QTest::newRow("absolute run cut off") << Bytes{0, 3, 1, 2} << 3;
    }

    void decoderRefusesUnsoundData()
    {
        QFETCH(Bytes, data);
        QFETCH(int, width);
        QVERIFY(!tervak::rle8::decode(data, width).error.empty());
    }
};

QTEST_APPLESS_MAIN(Rle8Test)
#include "tst_rle8.moc"
