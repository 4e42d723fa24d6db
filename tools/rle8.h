#ifndef TERVAK_TOOLS_RLE8_H
#define TERVAK_TOOLS_RLE8_H

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tervak::rle8 {

// Longest run either mode can express: the count is one byte.
inline constexpr int runLimit = 255;

// Escapes: the byte 0 followed by one of these.
inline constexpr std::uint8_t endOfLine = 0;
inline constexpr std::uint8_t endOfBitmap = 1;
inline constexpr std::uint8_t delta = 2;

// One row as encoded and absolute runs, without the escape that ends it.
std::vector<std::uint8_t> encodeRow(std::span<const std::uint8_t> row);

struct Decoded {
    std::vector<std::vector<std::uint8_t>> rows; // in stored order
    std::string error;                           // empty when the data were sound
};

// Decodes rows of exactly `width` pixels until the end-of-bitmap escape. Delta escapes,
// short rows, long rows and data after the end are errors.
Decoded decode(std::span<const std::uint8_t> data, int width);

} // namespace tervak::rle8

#endif
