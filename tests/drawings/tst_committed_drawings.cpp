// The 21 committed drawings, decoded here by a decoder of this test's own and by Qt's BMP
// reader, then measured: stored form, palette, row structure, spans, the piston's height in
// every pose, and what the piston covers at the left opening, the duct's mouth and the
// collar's window.
#include <QFile>
#include <QImage>
#include <QTest>

#include <array>
#include <cmath>
#include <numbers>
#include <cstdint>
#include <vector>

namespace {

// Every committed drawing is 333 pixels wide and 700 tall, and there are 21 of them, indexed 0 to
// 20.
constexpr int width = 333;
constexpr int height = 700;
constexpr int count = 21;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb &) const = default;
};

// The colour table, written out from its description.
std::vector<Rgb> expectedPalette()
{
    // The table holds black, then six levels each of red, green and blue, then five each of
    // yellow, cyan and magenta, six greys, and a 6×6×6 cube in steps of 51. That is 1 + 18 + 15 +
    // 6 + 216 = 256 entries. A cube colour sits at 40 + 36r + 6g + b; for example, {255, 0, 255}
    // lands at 40 + 180 + 5 = 225.
    std::vector<Rgb> table{{0, 0, 0}};
    const std::array<int, 6> levels{26, 77, 128, 179, 230, 243};
    for (int l : levels)
        table.push_back({l, 0, 0});
    for (int l : levels)
        table.push_back({0, l, 0});
    for (int l : levels)
        table.push_back({0, 0, l});
    for (int k = 0; k < 5; ++k)
        table.push_back({levels[k], levels[k], 0});
    for (int k = 0; k < 5; ++k)
        table.push_back({0, levels[k], levels[k]});
    for (int k = 0; k < 5; ++k)
        table.push_back({levels[k], 0, levels[k]});
    for (int l : levels)
        table.push_back({l, l, l});
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                table.push_back({51 * r, 51 * g, 51 * b});
    return table;
}

// QByteArray elements are char, which may be signed, so each byte goes through uint8_t before
// shifting. Without that, a byte of 0x80 or more would sign-extend.
std::uint32_t u32(const QByteArray &f, int at)
{
    return static_cast<std::uint8_t>(f[at]) | static_cast<std::uint8_t>(f[at + 1]) << 8
           | static_cast<std::uint8_t>(f[at + 2]) << 16 | static_cast<std::uint32_t>(static_cast<std::uint8_t>(f[at + 3])) << 24;
}

std::uint16_t u16(const QByteArray &f, int at)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(f[at]) | static_cast<std::uint8_t>(f[at + 1]) << 8);
}

// The test's own reading of the pixel data. It notes how each stored row ended instead of
// assuming it, and anything outside the drawings' form is an error.
struct OwnDecoding {
    std::vector<std::vector<std::uint8_t>> storedRows;
    std::vector<int> rowEndings; // the escape byte after each stored row: 0 end of line, 1 end of bitmap
    bool deltaSeen = false;
    bool unevenAbsolute = false;
    bool bytesAfterEnd = false;
    QString error;
};

// Walks the RLE8 data from offset 1078 in byte pairs. A non-zero first byte repeats the second
// byte that many times. A zero first byte is an escape: 0 ends a row, 1 ends the bitmap, 2 is a
// delta (reported as an error), and any larger value starts an absolute run of that many literal
// bytes.
OwnDecoding decodeOwn(const QByteArray &file)
{
    OwnDecoding out;
    std::vector<std::uint8_t> row;
    int i = 1078;
    // The loop needs a whole pair; data that runs out before an end-of-bitmap escape falls through
    // to the error below.
    while (i + 1 < file.size()) {
        const int n = static_cast<std::uint8_t>(file[i]);
        const int v = static_cast<std::uint8_t>(file[i + 1]);
        i += 2;
        if (n > 0) {
            row.insert(row.end(), static_cast<std::size_t>(n), static_cast<std::uint8_t>(v));
        } else if (v == 0 || v == 1) {
            out.storedRows.push_back(row);
            out.rowEndings.push_back(v);
            row.clear();
            if (v == 1) {
                // The end-of-bitmap escape must be the last two bytes of the file; anything after
                // it is flagged.
                out.bytesAfterEnd = i != file.size();
                return out;
            }
        } else if (v == 2) {
            out.deltaSeen = true;
            out.error = "delta";
            return out;
        } else {
            for (int k = 0; k < v; ++k)
                row.push_back(static_cast<std::uint8_t>(file[i + k]));
            // Absolute runs are padded to an even byte count, so a run of 3 literals occupies 4
            // bytes.
            const int stored = v + (v % 2);
            out.unevenAbsolute = out.unevenAbsolute || (stored % 2 != 0);
            i += stored;
        }
    }
    out.error = "no end of bitmap";
    return out;
}

// One drawing as palette indexes, top row first, with its colour table.
struct Picture {
    std::vector<std::uint8_t> index; // y * width + x
    std::vector<Rgb> palette;
    // The index is row-major from the top. For example, pixel (2, 1) is entry 1 × 333 + 2 = 335.
    Rgb at(int x, int y) const { return palette[index[static_cast<std::size_t>(y * width + x)]]; }
};

bool isWhite(Rgb c) { return c == Rgb{255, 255, 255}; }
// The piston is drawn in pure blues, with pure yellow for its cut face and mid greys (102 to 204)
// for its rings. Brown is any colour without blue whose red is at least its green, pure yellow
// excepted. Pure reds are the rod and cyans the inner surface.
bool isPistonBlue(Rgb c) { return c.r == 0 && c.g == 0 && c.b > 0; }
bool isPistonCut(Rgb c) { return c == Rgb{255, 255, 0}; }
bool isRingGrey(Rgb c) { return c.r == c.g && c.g == c.b && c.r >= 102 && c.r <= 204; }
bool isPinBrown(Rgb c) { return c.b == 0 && c.g > 0 && c.r >= c.g && !isPistonCut(c); }
bool isRod(Rgb c) { return c.g == 0 && c.b == 0 && c.r > 0; }
bool isPiston(Rgb c) { return isPistonBlue(c) || isPistonCut(c) || isRingGrey(c); }
bool isInnerSurface(Rgb c) { return c.r == 0 && c.g == c.b && c.g > 0; }

// The crown's row in the table: drawing i at index i.
constexpr std::array<int, count> crownTable{0,   196, 193, 185, 171, 153, 131, 107, 83, 64, 51,
                                            47,  51,  64,  83,  107, 131, 153, 171, 185, 193};

// A linear search through the list.
bool oneOf(int drawing, std::initializer_list<int> drawings)
{
    for (int d : drawings)
        if (d == drawing)
            return true;
    return false;
}

} // namespace

class CommittedDrawingsTest : public QObject {
    Q_OBJECT

    std::array<QByteArray, count> files_;
    // Filled once by initTestCase, with palette entries and top-down pixel indexes, before any
    // other slot runs.
    std::array<Picture, count> pictures_;

    // Scans down column x from row 41 to row 399 and returns the first piston-coloured row, or -1
    // if that stretch has none.
    int crownAt(int drawing, int x) const
    {
        for (int y = 41; y < 400; ++y)
            if (isPiston(pictures_[drawing].at(x, y)))
                return y;
        return -1;
    }

private Q_SLOTS:
    // Qt Test runs this before every other slot. Any failure here stops the whole test case.
    void initTestCase()
    {
        for (int d = 0; d < count; ++d) {
            QFile file(QStringLiteral(TERVAK_ASSETS_DIR "/drawing%1.bmp").arg(d, 2, 10, QLatin1Char('0')));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            files_[d] = file.readAll();
            const OwnDecoding own = decodeOwn(files_[d]);
            QVERIFY2(own.error.isEmpty(), qPrintable(own.error));
            // Exactly 700 stored rows means one end escape per image row, with no extra or missing
            // rows.
            QCOMPARE(own.storedRows.size(), std::size_t(height));
            Picture &picture = pictures_[d];
            for (int k = 0; k < 256; ++k) {
                const int at = 54 + 4 * k;
                // Colour table entries are stored as blue, green, red, reserved, starting right
                // after the 54 bytes of headers.
                picture.palette.push_back({static_cast<std::uint8_t>(files_[d][at + 2]),
                                           static_cast<std::uint8_t>(files_[d][at + 1]),
                                           static_cast<std::uint8_t>(files_[d][at])});
            }
            for (int y = 0; y < height; ++y) {
                // Rows are stored bottom first, so image row 0 comes from stored row 699.
                const auto &row = own.storedRows[static_cast<std::size_t>(height - 1 - y)];
                QCOMPARE(row.size(), std::size_t(width));
                picture.index.insert(picture.index.end(), row.begin(), row.end());
            }
        }
    }

    void headerFieldsAreTheStoredForm()
    {
        for (int d = 0; d < count; ++d) {
            const QByteArray &f = files_[d];
            QCOMPARE(f.left(2), QByteArray("BM"));
            QCOMPARE(u32(f, 2), std::uint32_t(f.size()));
            // Both reserved 16-bit fields must be zero.
            QCOMPARE(u16(f, 6), 0);
            QCOMPARE(u16(f, 8), 0);
            QCOMPARE(u32(f, 10), 1078u);
            QCOMPARE(u32(f, 14), 40u);
            QCOMPARE(u32(f, 18), std::uint32_t(width));
            QCOMPARE(u32(f, 22), std::uint32_t(height)); // positive: bottom row first
            QCOMPARE(u16(f, 26), 1);
            QCOMPARE(u16(f, 28), 8);
            QCOMPARE(u32(f, 30), 1u);
            // The image-size field counts exactly the bytes after the pixel data offset.
            QCOMPARE(u32(f, 34), std::uint32_t(f.size() - 1078));
            QCOMPARE(u32(f, 38), 0u);
            QCOMPARE(u32(f, 42), 0u);
            QCOMPARE(u32(f, 46), 256u);
            QCOMPARE(u32(f, 50), 0u);
        }
    }

    void colourTableIsThePaletteInEveryFile()
    {
        const std::vector<Rgb> expected = expectedPalette();
        QCOMPARE(expected.size(), std::size_t(256));
        for (int d = 0; d < count; ++d) {
            QVERIFY(pictures_[d].palette == expected);
            for (int k = 0; k < 256; ++k)
                QCOMPARE(files_[d][54 + 4 * k + 3], char(0));
            // Byte for byte, every file carries the same table as drawing 0.
            QCOMPARE(files_[d].mid(54, 1024), files_[0].mid(54, 1024));
        }
    }

    void rowsEndWithTheirEscapesAndNothingElse()
    {
        for (int d = 0; d < count; ++d) {
            const OwnDecoding own = decodeOwn(files_[d]);
            QVERIFY(!own.deltaSeen);
            QVERIFY(!own.unevenAbsolute);
            QVERIFY(!own.bytesAfterEnd);
            // Every row except the last ends with an end-of-line escape, and only the last ends
            // with end of bitmap.
            for (int r = 0; r < height - 1; ++r)
                QCOMPARE(own.rowEndings[static_cast<std::size_t>(r)], 0);
            QCOMPARE(own.rowEndings.back(), 1);
            QCOMPARE(files_[d].right(2), QByteArray("\x00\x01", 2));
        }
    }

    void qtsReaderAgreesPixelForPixel()
    {
        for (int d = 0; d < count; ++d) {
            QImage image;
            // Qt's scan lines run from the top, so they match the index layout here without any
            // flipping.
            QVERIFY(image.loadFromData(files_[d], "BMP"));
            QCOMPARE(image.size(), QSize(width, height));
            QCOMPARE(image.format(), QImage::Format_Indexed8);
            int mismatches = 0;
            for (int y = 0; y < height; ++y) {
                const uchar *line = image.constScanLine(y);
                for (int x = 0; x < width; ++x)
                    mismatches += line[x] != pictures_[d].index[static_cast<std::size_t>(y * width + x)];
            }
            QCOMPARE(mismatches, 0);
            const QList<QRgb> table = image.colorTable();
            QCOMPARE(table.size(), 256);
            for (int k = 0; k < 256; ++k)
                QCOMPARE(Rgb({qRed(table[k]), qGreen(table[k]), qBlue(table[k])}), pictures_[d].palette[k]);
        }
    }

    void engineStaysInsideItsSpan_data()
    {
        QTest::addColumn<int>("drawing");
        QTest::addColumn<QRect>("span");
        // QRect built from two points is inclusive. The still drawing must lie within x 11 to 329
        // and y 49 to 652; the other drawings within x 3 to 329 and y 6 to 693.
        QTest::newRow("still") << 0 << QRect(QPoint(11, 49), QPoint(329, 652));
        for (int d = 1; d < count; ++d)
            QTest::addRow("drawing %d", d) << d << QRect(QPoint(3, 6), QPoint(329, 693));
    }

    void engineStaysInsideItsSpan()
    {
        QFETCH(int, drawing);
        QFETCH(QRect, span);
        // Starts as a null rectangle; uniting it with the first pixel yields that pixel, and later
        // unions grow the bounding box of all non-white pixels.
        QRect drawn;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (!isWhite(pictures_[drawing].at(x, y)))
                    drawn |= QRect(x, y, 1, 1);
        QVERIFY2(span.contains(drawn), qPrintable(QStringLiteral("drawn %1,%2 to %3,%4")
                                                       .arg(drawn.left()).arg(drawn.top())
                                                       .arg(drawn.right()).arg(drawn.bottom())));
        if (drawing > 0)
            QCOMPARE(drawn, span); // the front sections reach every edge of it
        // The last three columns, 330 to 332, are white in every drawing.
        for (int y = 0; y < height; ++y)
            for (int x = 330; x < width; ++x)
                QVERIFY(isWhite(pictures_[drawing].at(x, y)));
    }

    void crownLandsOnTheTable()
    {
        for (int d = 1; d < count; ++d) {
            // Both halves: the outer surface on the left, the cut face on the right.
            for (int x : {100, 130, 200, 235}) {
                const int crown = crownAt(d, x);
                // The crown may sit one row above or below its table entry, to allow for the
                // edge's anti-aliasing or rounding.
                QVERIFY2(qAbs(crown - crownTable[d]) <= 1,
                         qPrintable(QStringLiteral("drawing %1 column %2: crown %3").arg(d).arg(x).arg(crown)));
            }
        }
    }

    void opposedPosesMatchAndTheEndsAreUnique()
    {
        // Pairs poses that lie symmetric about drawing 11, such as 2 with 20 and 10 with 12; each
        // pair must have the same crown row.
        for (int i = 2; i <= 10; ++i)
            QCOMPARE(crownAt(i, 120), crownAt(22 - i, 120));
        for (int d = 2; d < count; ++d) {
            // Drawing 1 has the lowest crown (the largest row) of all, and drawing 11 the highest.
            QVERIFY(crownAt(1, 120) > crownAt(d, 120));
            if (d != 11)
                QVERIFY(crownAt(11, 120) < crownAt(d, 120));
        }
        QCOMPARE(crownAt(11, 120), 41 + 6); // 6 below the top of the bore
    }

    // The counterweight alone reaches beyond the crank pin's rim, so the brown pixels there
    // point away from the pin: 18 degrees on per drawing, counter-clockwise on screen.
    void crankTurnsEighteenDegreesCounterClockwise()
    {
        // The crank axis lies at (166, 529.4). Only pixels in the ring between radii 121 and 140
        // are summed.
        const double axisX = 166;
        const double axisY = 529.4;
        for (int d = 1; d < count; ++d) {
            double sumX = 0;
            double sumY = 0;
            for (int y = 380; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const double dx = x - axisX;
                    const double dy = y - axisY;
                    const double r = std::hypot(dx, dy);
                    if (r > 121 && r < 140 && isPinBrown(pictures_[d].at(x, y))) {
                        sumX += dx;
                        sumY += dy;
                    }
                }
            // Screen y grows downwards; the pin points along (sin phi, cos phi).
            const double weightAngle = std::atan2(sumX, sumY) * 180 / std::numbers::pi;
            const double pinAngle = std::remainder(weightAngle + 180, 360);
            // For example, drawing 6 expects 90 degrees and drawing 11 expects 180. Taking the
            // difference mod 360 makes 179 against -179 count as 2 degrees apart.
            const double expected = std::remainder(18.0 * (d - 1), 360);
            QVERIFY2(std::abs(std::remainder(pinAngle - expected, 360)) <= 3,
                     qPrintable(QStringLiteral("drawing %1: crank at %2 degrees").arg(d).arg(pinAngle)));
        }
    }

    // The pin's hole sits on the bore's axis, 110 below the crown. Measured where the collar
    // (rows 222 to 300) hides none of it: the piston's upper poses.
    void gudgeonPinSitsUnderTheCrown()
    {
        // Drawings 8 to 14 are the poses with crowns between rows 47 and 83.
        for (int d = 8; d <= 14; ++d) {
            double sumX = 0;
            double sumY = 0;
            int n = 0;
            for (int y = 41; y < 380; ++y)
                for (int x = 120; x <= 212; ++x)
                    if (pictures_[d].at(x, y) == Rgb{51, 51, 0}) {
                        sumX += x;
                        sumY += y;
                        ++n;
                    }
            QVERIFY(n > 100);
            QVERIFY(std::abs(sumX / n - 166) <= 1);
            QVERIFY2(std::abs(sumY / n - (crownTable[d] + 110)) <= 1.5,
                     qPrintable(QStringLiteral("drawing %1: pin at %2").arg(d).arg(sumY / n)));
        }
    }

    void leftOpeningIsOpenOrCoveredByThePiston()
    {
        for (int d = 1; d < count; ++d) {
            // The opening counts as open in the poses around drawing 1, whose crowns lie at row
            // 171 or below; every other pose must fill the 9 by 50 cells entirely with piston
            // colours.
            const bool open = oneOf(d, {18, 19, 20, 1, 2, 3, 4});
            int white = 0;
            int piston = 0;
            int cells = 0;
            for (int y = 163; y <= 212; ++y)
                for (int x = 92; x <= 100; ++x) {
                    const Rgb c = pictures_[d].at(x, y);
                    white += isWhite(c);
                    piston += isPiston(c);
                    ++cells;
                    // Nothing above the crown's table row may be piston-coloured, whether the
                    // opening is open or covered.
                    if (y < crownTable[d])
                        QVERIFY2(!isPiston(c), qPrintable(QStringLiteral("drawing %1 at %2,%3").arg(d).arg(x).arg(y)));
                }
            if (open)
                QVERIFY2(white > 0, qPrintable(QStringLiteral("drawing %1").arg(d)));
            else
                QVERIFY2(piston == cells, qPrintable(QStringLiteral("drawing %1").arg(d)));
            // The opening runs through the wall in every drawing.
            for (int y = 176; y <= 210; ++y)
                for (int x = 68; x <= 91; ++x)
                    QVERIFY(isWhite(pictures_[d].at(x, y)));
        }
    }

    void ductMouthIsOpenOrCoveredByThePiston()
    {
        for (int d = 1; d < count; ++d) {
            // The duct's mouth is open only in poses 19, 20, 1, 2 and 3. There, some inner surface
            // must show and the piston may not fill the whole strip.
            const bool open = oneOf(d, {19, 20, 1, 2, 3});
            int inner = 0;
            int piston = 0;
            int cells = 0;
            for (int y = 175; y <= 249; ++y)
                for (int x = 236; x <= 240; ++x) {
                    const Rgb c = pictures_[d].at(x, y);
                    inner += isInnerSurface(c);
                    piston += isPiston(c);
                    ++cells;
                }
            if (open)
                QVERIFY2(inner > 0 && piston < cells, qPrintable(QStringLiteral("drawing %1").arg(d)));
            else
                QVERIFY2(piston == cells, qPrintable(QStringLiteral("drawing %1").arg(d)));
            // The passage through the wall is there in every drawing.
            for (int y = 178; y <= 246; ++y)
                for (int x = 243; x <= 252; ++x)
                    QVERIFY(isInnerSurface(pictures_[d].at(x, y)));
        }
    }

    void collarWindowShowsPistonOrRodAndBackground()
    {
        for (int d = 1; d < count; ++d) {
            // In the lowest poses the piston fills the collar's window completely. In the others,
            // both the white background and the red rod must show through it.
            const bool filled = oneOf(d, {1, 2, 3, 4, 5, 17, 18, 19, 20});
            int white = 0;
            int rod = 0;
            int piston = 0;
            int cells = 0;
            for (int y = 235; y <= 283; ++y)
                for (int x = 112; x <= 159; ++x) {
                    const Rgb c = pictures_[d].at(x, y);
                    white += isWhite(c);
                    rod += isRod(c);
                    // The pin's brown counts as piston here, since the pin shows inside the
                    // piston's outline.
                    piston += isPiston(c) || isPinBrown(c);
                    ++cells;
                }
            const QString where = QStringLiteral("drawing %1: %2 white, %3 rod").arg(d).arg(white).arg(rod);
            if (filled) {
                QVERIFY2(piston == cells, qPrintable(where));
            } else {
                QVERIFY2(white > 0, qPrintable(where));
                QVERIFY2(rod > 0, qPrintable(where));
            }
        }
    }
};

QTEST_MAIN(CommittedDrawingsTest)
#include "tst_committed_drawings.moc"
