/*
 * Turns a crank angle into positions in front-section pixels, y down: the crank pin circles
 * crankAxis, the gudgeon pin stays on axisX one rod length away, the crown row above it.
 */
#include "engine_geometry.h"

#include <cmath>
#include <numbers>

namespace tervak::engine {

Pose poseAtAngle(double phiDegrees)
{
    const double phi = phiDegrees * std::numbers::pi / 180;
    Pose pose;
    pose.phiDegrees = phiDegrees;
    pose.pinDirection = {std::sin(phi), std::cos(phi)};
    pose.crankPin = crankAxis + pose.pinDirection * crankThrow;
    const double sideways = crankThrow * std::sin(phi);
    pose.gudgeonPin = {axisX, pose.crankPin.y - std::sqrt(rodLength * rodLength - sideways * sideways)};
    pose.crownRow = static_cast<int>(std::lround(pose.gudgeonPin.y - crownAboveGudgeon));
    return pose;
}

// Drawing 11 gives 180 degrees, the pin straight above the axis.
Pose poseOfDrawing(int drawing) { return poseAtAngle(degreesPerDrawing * (drawing - 1)); }

} // namespace tervak::engine
