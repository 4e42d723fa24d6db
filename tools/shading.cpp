/*
 * Chooses palette indexes from a ramp ordered from bright at low indexes to dark at high ones, for
 * round surfaces, bands along edges and speckled mixes; each pick depends only on the call's
 * arguments.
 */
#include "shading.h"

#include <algorithm>
#include <cmath>

namespace tervak::shading {

std::uint8_t roundSurface(double across, const std::vector<std::uint8_t> &ramp, std::size_t main)
{
    across = std::clamp(across, -1.0, 1.0);
    const double facing = std::sqrt(1 - across * across);
    // Light from the front, a little from the left.
    const double lit = 0.94 * facing - 0.34 * across;
    // lit peaks at about 0.9996 near across = -0.34, so only a narrow stripe on the left gets the
    // brighter shade.
    if (lit > 0.985 && main > 0)
        return ramp[main - 1];
    const double darkness = std::clamp((0.86 - lit) / 0.86, 0.0, 1.0);
    const std::size_t darker = ramp.size() - 1 - main;
    // Darkness grows from 0 at lit 0.86 to 1 at lit 0: across 0 gives lit 0.94 and main, across 1
    // gives lit -0.34 and the last shade. The tiny subtraction keeps an exact multiple from
    // rounding one step too far.
    const auto step = static_cast<std::size_t>(std::ceil(darkness * static_cast<double>(darker) - 0.0001));
    return ramp[main + std::min(step, darker)];
}

std::uint8_t edgeDarkening(double depth, const std::vector<std::uint8_t> &ramp, std::size_t main,
                           const std::vector<double> &steps)
{
    double edge = 0;
    // Band edges add up: with steps {1, 2} and main 2, depth 0.5 gives index 4, depth 2 gives 3,
    // and depth 3 or more gives main.
    for (std::size_t k = 0; k < steps.size(); ++k) {
        edge += steps[k];
        if (depth < edge)
            return ramp[std::min(main + steps.size() - k, ramp.size() - 1)];
    }
    return ramp[main];
}

std::uint8_t pixelMix(int u, int v, const std::vector<std::uint8_t> &mix)
{
    auto h = static_cast<std::uint32_t>(u) * 0x9E3779B1u ^ static_cast<std::uint32_t>(v) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    // Mostly the first colour, the others sprinkled in.
    const std::uint32_t pick = h % 16;
    if (pick < 7)
        return mix[0];
    if (pick < 11)
        return mix[1 % mix.size()];
    if (pick < 14)
        return mix[2 % mix.size()];
    return mix[3 % mix.size()];
}

} // namespace tervak::shading
