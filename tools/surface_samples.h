#ifndef TERVAK_TOOLS_SURFACE_SAMPLES_H
#define TERVAK_TOOLS_SURFACE_SAMPLES_H

#include "shape2d.h"

#include <functional>

// Solid parts described by their surfaces, sampled densely as points with normals, for a
// renderer that splats the samples into a depth buffer. Space: x to the right, y up, z towards
// the viewer.
namespace tervak::surfaces {

struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(Vec3 a, Vec3 b);
Vec3 normalised(Vec3 a);

inline constexpr double sampleStep = 0.5;

// The palette index of a surface point at a brightness from 0 (turned from the light) to 1,
// or -1 where the surface has a hole.
using Ink = std::function<int(Vec3 point, double brightness)>;
using Shape = std::function<double(shape2d::Vec2)>;

// Receives every sample; `part` tells the parts apart for the outlines.
using Sink = std::function<void(Vec3 point, Vec3 normal, const Ink &ink, int part)>;

struct Bounds {
    double x0, y0, x1, y1;
};

// A plane shape of the x-y plane with straight sides from z0 back to z1, its face at z1.
void extrude(const Sink &sink, int part, const Shape &shape, Bounds bounds, double z0, double z1, const Ink &face,
             const Ink &sides);

// A plane shape lying flat at depth z, facing the viewer.
void flat(const Sink &sink, int part, const Shape &shape, Bounds bounds, double z, const Ink &ink);

// A profile in (radius, y) turned about the y axis from angle a0 to a1; angle 0 points along +x
// and a quarter turn points away from the viewer. The profile shows as a cut face at both ends.
void revolve(const Sink &sink, int part, const Shape &profile, Bounds bounds, double a0, double a1, const Ink &cutFace,
             const Ink &surface);

// The far half of a round tube whose outline, seen from the front, is `shape`: `radius` is its
// half-width. `hollow` gives the inside of the tube, otherwise its outside.
void halfTube(const Sink &sink, int part, const Shape &shape, Bounds bounds, double radius, bool hollow,
              const Ink &ink);

// Whether a point lies inside such a tube, cut at z = 0.
bool insideHalfTube(const Shape &shape, double radius, Vec3 point);

} // namespace tervak::surfaces

#endif
