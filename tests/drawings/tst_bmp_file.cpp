// A whole RLE8 BMP file as the drawings are stored: header fields, row escapes, round trip.
#include "bmp_file.h"
#include "palette.h"

#include <QTest>

#include <stdexcept>

#include <cstdint>
#include <vector>

namespace {

// Reads a little-endian 32-bit field. The top byte is widened to uint32 before the 24-bit shift,
// because a shifted int would overflow for bytes of 128 or more.
std::uint32_t u32(const std::vector<std::uint8_t> &file, std::size_t at)
{
    return file[at] | file[at + 1] << 8 | file[at + 2] << 16 | static_cast<std::uint32_t>(file[at + 3]) << 24;
}

std::uint16_t u16(const std::vector<std::uint8_t> &file, std::size_t at)
{
    return static_cast<std::uint16_t>(file[at] | file[at + 1] << 8);
}

// A 5 by 3 image filled with index 255, whose top row starts 1, 2, 3 and whose bottom-right pixel
// is 9.
tervak::IndexedImage sample()
{
    tervak::IndexedImage image(5, 3, 255);
    image.set(0, 0, 1);
    image.set(1, 0, 2);
    image.set(2, 0, 3);
    image.set(4, 2, 9);
    return image;
}

} // namespace

class BmpFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writesTheStoredForm()
    {
        const std::vector<std::uint8_t> file = tervak::bmp::encode(sample(), tervak::drawingPalette());
        QCOMPARE(file[0], std::uint8_t('B'));
        QCOMPARE(file[1], std::uint8_t('M'));
        QCOMPARE(u32(file, 2), file.size());
        QCOMPARE(u32(file, 6), 0u);
        // The pixel data starts at 1078: a 14-byte file header, plus a 40-byte info header, plus
        // 256 four-byte colour entries.
        QCOMPARE(u32(file, 10), 1078u);
        QCOMPARE(u32(file, 14), 40u);
        QCOMPARE(u32(file, 18), 5u);
        QCOMPARE(u32(file, 22), 3u);
        QCOMPARE(u16(file, 26), 1);
        QCOMPARE(u16(file, 28), 8);
        // Compression 1 is RLE8.
        QCOMPARE(u32(file, 30), 1u);
        QCOMPARE(u32(file, 34), file.size() - 1078);
        QCOMPARE(u32(file, 38), 0u);
        QCOMPARE(u32(file, 42), 0u);
        QCOMPARE(u32(file, 46), 256u);
        QCOMPARE(u32(file, 50), 0u);
        // Bottom row first; the top row, stored last, ends the bitmap.
        const std::vector<std::uint8_t> data(file.begin() + 1078, file.end());
        // The bottom row is a run of four 255s, one 9, then end of line (0, 0). The top row is an
        // absolute run of three bytes (0, 3, 1, 2, 3) padded to even length with 0, then a run of
        // two 255s, then end of bitmap (0, 1).
        const std::vector<std::uint8_t> expected{
            4, 255, 1, 9, 0, 0,          // bottom row
            5, 255, 0, 0,                // middle row
            0, 3, 1, 2, 3, 0, 2, 255, 0, 1 // top row
        };
        QCOMPARE(data, expected);
    }

    void readsBackWhatItWrote()
    {
        const tervak::bmp::Decoded decoded
            = tervak::bmp::decode(tervak::bmp::encode(sample(), tervak::drawingPalette()));
        QVERIFY2(decoded.error.empty(), decoded.error.c_str());
        QCOMPARE(decoded.image.pixels, sample().pixels);
        QVERIFY(decoded.palette == tervak::drawingPalette());
    }

    void paletteIndexFindsExactColoursOnly()
    {
        QCOMPARE(tervak::paletteIndex({0, 230, 230}), std::uint8_t(28));
        QCOMPARE(tervak::paletteIndex({255, 0, 255}), std::uint8_t(225));
        QCOMPARE(tervak::paletteIndex({255, 255, 255}), std::uint8_t(255));
        // The lookup succeeds only on an exact match, so a colour that is not in the table throws
        // instead of returning the nearest entry.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, tervak::paletteIndex({1, 2, 3}));
    }
};

QTEST_APPLESS_MAIN(BmpFileTest)
#include "tst_bmp_file.moc"
