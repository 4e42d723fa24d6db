#ifndef TERVAK_TOOLS_BMP_FILE_H
#define TERVAK_TOOLS_BMP_FILE_H

#include "indexed_image.h"
#include "palette.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace tervak::bmp {

inline constexpr std::uint32_t fileHeaderSize = 14;
inline constexpr std::uint32_t infoHeaderSize = 40;
inline constexpr std::uint32_t colourTableSize = 256 * 4;
inline constexpr std::uint32_t pixelDataOffset = fileHeaderSize + infoHeaderSize + colourTableSize; // 1078
inline constexpr std::uint32_t compressionRle8 = 1;

// A whole file: headers, colour table, then RLE8 rows bottom row first, each ended by the
// end-of-line escape except the top row, which ends the bitmap.
std::vector<std::uint8_t> encode(const IndexedImage &image, const Palette &palette);

struct Decoded {
    IndexedImage image; // top row first
    Palette palette{};
    std::string error; // empty when the file was sound
};

Decoded decode(std::span<const std::uint8_t> file);

// Empty on success, else one line saying what failed.
std::string writeFile(const std::filesystem::path &path, std::span<const std::uint8_t> bytes);

} // namespace tervak::bmp

#endif
