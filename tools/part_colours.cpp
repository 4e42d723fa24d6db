/*
 * Turns the engine's RGB colours into palette indexes once, on the first partColours call, and
 * keeps them in a static. Every colour must exist exactly in drawingPalette, or paletteIndex
 * throws on that first call.
 */
#include "part_colours.h"

#include "palette.h"

namespace tervak {

namespace {

// Values are narrowed to uint8_t without a check, so the arguments must lie in 0 to 255.
std::uint8_t ink(int red, int green, int blue)
{
    return paletteIndex({static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                         static_cast<std::uint8_t>(blue)});
}

PartColours build()
{
    PartColours c;
    c.white = ink(255, 255, 255);
    c.casingCut = ink(255, 0, 255);
    c.casingShade = ink(128, 0, 128);
    // The ramps go brightest first. The front section indexes inner up to [7] and piston up to
    // [8], so these lists need at least 8 and 9 entries.
    for (int level : {255, 230, 204, 179, 153, 128, 102, 77, 51})
        c.inner.push_back(ink(0, level, level));
    for (int level : {255, 243, 230, 204, 179, 153, 128, 102, 77})
        c.piston.push_back(ink(0, 0, level));
    c.pistonCut = ink(255, 255, 0);
    for (int level : {204, 179, 153, 128, 102})
        c.ring.push_back(ink(level, level, level));
    c.rod = ink(255, 0, 0);
    c.rodEdge = ink(243, 0, 0);
    c.rodShade = {ink(153, 0, 0), ink(102, 0, 0)};
    c.crankMix = {ink(153, 102, 0), ink(204, 153, 0), ink(153, 153, 0), ink(204, 102, 0)};
    c.crankDark = {ink(128, 128, 0), ink(153, 51, 0), ink(102, 102, 0), ink(102, 51, 0), ink(77, 77, 0),
                   ink(51, 51, 0)};
    return c;
}

} // namespace

const PartColours &partColours()
{
    static const PartColours colours = build();
    return colours;
}

} // namespace tervak
