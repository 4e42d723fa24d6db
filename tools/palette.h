#ifndef TERVAK_TOOLS_PALETTE_H
#define TERVAK_TOOLS_PALETTE_H

#include <array>
#include <cstdint>

namespace tervak {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(const Rgb &, const Rgb &) = default;
};

using Palette = std::array<Rgb, 256>;

// The one colour table every drawing carries: ramps of the primaries and mixes, greys, then
// a 6 x 6 x 6 colour cube.
const Palette &drawingPalette();

// The first index holding exactly this colour; throws std::invalid_argument when none does.
std::uint8_t paletteIndex(Rgb colour);

} // namespace tervak

#endif
