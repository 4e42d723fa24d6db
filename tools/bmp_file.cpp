/*
 * Writes and reads 8-bit RLE8 BMP files with a full colour table. encode compresses each row with
 * rle8::encodeRow, bottom row first, and puts the file header, the info header and the palette in
 * front. decode checks those same header fields, reads the palette, and passes the pixel data to
 * rle8::decode, turning the rows back to top first. writeFile stores the bytes and reports a
 * failure as a message.
 */
#include "bmp_file.h"

#include "rle8.h"

#include <fstream>

namespace tervak::bmp {

namespace {

// Little-endian, as BMP stores every multi-byte field; only the low 16 bits of value are written.
void putU16(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

void putU32(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    putU16(out, value & 0xffff);
    putU16(out, value >> 16);
}

// Reads four bytes little-endian: for example, bytes 36 01 00 00 give 0x136, which is 310.
std::uint32_t getU32(std::span<const std::uint8_t> in, std::size_t at)
{
    return static_cast<std::uint32_t>(in[at]) | static_cast<std::uint32_t>(in[at + 1]) << 8
           | static_cast<std::uint32_t>(in[at + 2]) << 16 | static_cast<std::uint32_t>(in[at + 3]) << 24;
}

std::uint32_t getU16(std::span<const std::uint8_t> in, std::size_t at)
{
    return static_cast<std::uint32_t>(in[at]) | static_cast<std::uint32_t>(in[at + 1]) << 8;
}

} // namespace

std::vector<std::uint8_t> encode(const IndexedImage &image, const Palette &palette)
{
    std::vector<std::uint8_t> data;
    // Walks the image rows from last to first, so the data matches the bottom-up order that the
    // header declares; each row is compressed on its own.
    for (int y = image.height - 1; y >= 0; --y) {
        const auto row = std::span(image.pixels).subspan(static_cast<std::size_t>(y) * image.width,
                                                         static_cast<std::size_t>(image.width));
        const std::vector<std::uint8_t> encoded = rle8::encodeRow(row);
        data.insert(data.end(), encoded.begin(), encoded.end());
        // Each row ends with an escape: a 0 byte, then end of line, or end of bitmap after the
        // last row written, which is image row 0.
        data.push_back(0);
        data.push_back(y == 0 ? rle8::endOfBitmap : rle8::endOfLine);
    }

    const auto dataSize = static_cast<std::uint32_t>(data.size());
    std::vector<std::uint8_t> file;
    file.reserve(pixelDataOffset + dataSize);
    file.push_back('B');
    file.push_back('M');
    // The total file size is everything up to pixelDataOffset plus the compressed rows.
    putU32(file, pixelDataOffset + dataSize);
    putU16(file, 0);
    putU16(file, 0);
    putU32(file, pixelDataOffset);

    putU32(file, infoHeaderSize);
    putU32(file, static_cast<std::uint32_t>(image.width));
    putU32(file, static_cast<std::uint32_t>(image.height)); // positive: bottom row first
    putU16(file, 1);                                        // planes
    putU16(file, 8);                                        // bits per pixel
    putU32(file, compressionRle8);
    putU32(file, dataSize);
    putU32(file, 0); // horizontal resolution
    putU32(file, 0); // vertical resolution
    putU32(file, 256);
    putU32(file, 0);

    // Each colour goes out as blue, green, red and a zero byte, the BMP colour-table order; decode
    // reverses this when it reads.
    for (const Rgb &colour : palette) {
        file.push_back(colour.blue);
        file.push_back(colour.green);
        file.push_back(colour.red);
        file.push_back(0);
    }
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

Decoded decode(std::span<const std::uint8_t> file)
{
    Decoded result;
    if (file.size() < pixelDataOffset || file[0] != 'B' || file[1] != 'M') {
        result.error = "not a BMP file";
        return result;
    }
    // Only files laid out as encode writes them are accepted: a matching size field, the fixed
    // data offset and info header size, one plane, 8 bits per pixel and RLE8.
    if (getU32(file, 2) != file.size() || getU32(file, 10) != pixelDataOffset || getU32(file, 14) != infoHeaderSize
        || getU16(file, 26) != 1 || getU16(file, 28) != 8 || getU32(file, 30) != compressionRle8) {
        result.error = "not an 8-bit RLE8 BMP file with a full colour table";
        return result;
    }
    const auto width = static_cast<int>(getU32(file, 18));
    const auto height = static_cast<int>(getU32(file, 22));
    if (width <= 0 || height <= 0) {
        result.error = "bad size";
        return result;
    }
    for (std::size_t i = 0; i < result.palette.size(); ++i) {
        const std::size_t at = fileHeaderSize + infoHeaderSize + 4 * i;
        result.palette[i] = {file[at + 2], file[at + 1], file[at]};
    }
    rle8::Decoded rows = rle8::decode(file.subspan(pixelDataOffset), width);
    if (!rows.error.empty()) {
        result.error = rows.error;
        return result;
    }
    if (static_cast<int>(rows.rows.size()) != height) {
        result.error = "image of " + std::to_string(rows.rows.size()) + " rows";
        return result;
    }
    result.image = IndexedImage(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            result.image.set(x, y, rows.rows[static_cast<std::size_t>(height - 1 - y)][static_cast<std::size_t>(x)]);
    return result;
}

std::string writeFile(const std::filesystem::path &path, std::span<const std::uint8_t> bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return "cannot open " + path.string() + " for writing";
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        return "cannot write " + path.string();
    // An empty string means success.
    return {};
}

} // namespace tervak::bmp
