#ifndef TERVAK_TOOLS_SHADING_H
#define TERVAK_TOOLS_SHADING_H

#include <cstdint>
#include <vector>

namespace tervak::shading {

// The shade of a round surface seen side-on, `across` running from -1 (left silhouette)
// through 0 (facing the viewer) to 1: the main shade over the face, a highlight towards the
// light on the upper left, darker shades towards the silhouettes. `main` indexes `ramp`.
std::uint8_t roundSurface(double across, const std::vector<std::uint8_t> &ramp, std::size_t main);

// Darker towards an edge: `depth` pixels inside, `steps` the widths of the dark bands from the
// edge inwards, each one shade brighter than the last, ending on `main`.
std::uint8_t edgeDarkening(double depth, const std::vector<std::uint8_t> &ramp, std::size_t main,
                           const std::vector<double> &steps);

// A fixed, irregular choice among `mix` for a point of a part's own frame.
std::uint8_t pixelMix(int u, int v, const std::vector<std::uint8_t> &mix);

} // namespace tervak::shading

#endif
