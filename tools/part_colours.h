#ifndef TERVAK_TOOLS_PART_COLOURS_H
#define TERVAK_TOOLS_PART_COLOURS_H

#include <cstdint>
#include <vector>

namespace tervak {

// Palette indexes of the engine's colours. Ramps run from the brightest shade to the darkest.
struct PartColours {
    std::uint8_t white;
    std::uint8_t casingCut;   // magenta
    std::uint8_t casingShade; // dark magenta, the still's shaded cut faces
    std::vector<std::uint8_t> inner;       // cyans
    std::vector<std::uint8_t> piston;      // blues
    std::uint8_t pistonCut;                // yellow
    std::vector<std::uint8_t> ring;        // greys
    std::uint8_t rod;                      // red
    std::uint8_t rodEdge;
    std::vector<std::uint8_t> rodShade;    // the still's darker reds
    std::vector<std::uint8_t> crankMix;    // the four browns mixed on the crankshaft
    std::vector<std::uint8_t> crankDark;   // its darker shades, brightest first
};

const PartColours &partColours();

} // namespace tervak

#endif
