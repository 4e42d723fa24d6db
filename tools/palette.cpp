/*
 * Builds the 256-entry drawing palette once and finds a colour's index by linear search. Entry 0
 * stays black from value-initialisation. The loops then fill 18 primary ramp entries, 15 mix
 * entries using only the first five levels, 6 greys and the 216-entry cube, which fill indexes 1
 * to 255 exactly.
 */
#include "palette.h"

#include <stdexcept>
#include <string>

namespace tervak {

namespace {

constexpr std::array<std::uint8_t, 6> rampLevels{26, 77, 128, 179, 230, 243};

Palette buildPalette()
{
    Palette palette{};
    int next = 1;
    for (std::uint8_t level : rampLevels)
        palette[next++] = {level, 0, 0};
    for (std::uint8_t level : rampLevels)
        palette[next++] = {0, level, 0};
    for (std::uint8_t level : rampLevels)
        palette[next++] = {0, 0, level};
    for (int k = 0; k < 5; ++k)
        palette[next++] = {rampLevels[k], rampLevels[k], 0};
    for (int k = 0; k < 5; ++k)
        palette[next++] = {0, rampLevels[k], rampLevels[k]};
    for (int k = 0; k < 5; ++k)
        palette[next++] = {rampLevels[k], 0, rampLevels[k]};
    for (std::uint8_t level : rampLevels)
        palette[next++] = {level, level, level};
    // The cube's channels step by 51 from 0 to 255; its black, at index 40, duplicates entry 0.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette[next++] = {static_cast<std::uint8_t>(51 * r), static_cast<std::uint8_t>(51 * g),
                                   static_cast<std::uint8_t>(51 * b)};
    return palette;
}

} // namespace

const Palette &drawingPalette()
{
    static const Palette palette = buildPalette();
    return palette;
}

std::uint8_t paletteIndex(Rgb colour)
{
    const Palette &palette = drawingPalette();
    // The first match wins, so pure black always returns 0 rather than the cube's copy.
    for (std::size_t i = 0; i < palette.size(); ++i)
        if (palette[i] == colour)
            return static_cast<std::uint8_t>(i);
    throw std::invalid_argument("colour " + std::to_string(colour.red) + "," + std::to_string(colour.green) + ","
                                + std::to_string(colour.blue) + " is not in the palette");
}

} // namespace tervak
