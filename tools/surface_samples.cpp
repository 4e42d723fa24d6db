/*
 * Turns plane shapes into dense surface samples, each a point, an outward normal, an ink and a
 * part number handed to a Sink. Every builder walks its bounds in sampleStep steps and keeps grid
 * points where the shape is negative. Near the rim it adds side or wall samples wherever outward
 * finds an outline direction. halfTube and insideHalfTube share tubeDepth, so the solid tested
 * matches the samples drawn. Nothing outside the bounds is sampled, so they must cover the shape.
 */
#include "surface_samples.h"

#include <algorithm>
#include <cmath>

namespace tervak::surfaces {

using shape2d::Vec2;

double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 normalised(Vec3 a) { return a * (1 / std::sqrt(dot(a, a))); }

namespace {

// Samples closer to an outline than this carry the part's sides.
constexpr double rimWidth = 0.8;

// The outward direction of a shape's outline near p, or false where it has none.
bool outward(const Shape &shape, Vec2 p, Vec2 &direction)
{
    const double e = 0.25;
    // Central differences of the signed distance point the way it grows, which is outward; at a
    // circle's centre they cancel and no direction is returned.
    const Vec2 g{shape({p.x + e, p.y}) - shape({p.x - e, p.y}), shape({p.x, p.y + e}) - shape({p.x, p.y - e})};
    const double length = shape2d::length(g);
    if (length < 1e-6)
        return false;
    direction = g * (1 / length);
    return true;
}

// How far back a tube's far half lies, `inside` from its outline.
double tubeDepth(double inside, double radius)
{
    const double t = std::min(inside, radius);
    // The depth of a circular cross-section at t inside its outline, sqrt(r² - (r - t)²); t is
    // capped at the radius, so the middle gets the full radius. Radius 4 with t = 1 gives about
    // 2.65.
    return std::sqrt(t * (2 * radius - t));
}

} // namespace

void extrude(const Sink &sink, int part, const Shape &shape, Bounds bounds, double z0, double z1, const Ink &face,
             const Ink &sides)
{
    for (double y = bounds.y0; y <= bounds.y1; y += sampleStep)
        for (double x = bounds.x0; x <= bounds.x1; x += sampleStep) {
            const double d = shape({x, y});
            if (d >= 0)
                continue;
            sink({x, y, z1}, {0, 0, 1}, face, part);
            Vec2 out;
            // Only samples within rimWidth of the outline get a side column, from z0 to z1 with a
            // horizontal normal; z0 above z1 gives no sides.
            if (d > -rimWidth && outward(shape, {x, y}, out))
                for (double z = z0; z <= z1; z += sampleStep)
                    sink({x, y, z}, {out.x, out.y, 0}, sides, part);
        }
}

void flat(const Sink &sink, int part, const Shape &shape, Bounds bounds, double z, const Ink &ink)
{
    for (double y = bounds.y0; y <= bounds.y1; y += sampleStep)
        for (double x = bounds.x0; x <= bounds.x1; x += sampleStep)
            if (shape({x, y}) < 0)
                sink({x, y, z}, {0, 0, 1}, ink, part);
}

void revolve(const Sink &sink, int part, const Shape &profile, Bounds bounds, double a0, double a1, const Ink &cutFace,
             const Ink &surface)
{
    // Angle 0 maps to +x and a quarter turn to -z, away from the viewer.
    auto place = [](double r, double y, double a) { return Vec3{r * std::cos(a), y, -r * std::sin(a)}; };
    for (double y = bounds.y0; y <= bounds.y1; y += sampleStep)
        for (double r = std::max(bounds.x0, 0.0); r <= bounds.x1; r += sampleStep) {
            const double d = profile({r, y});
            if (d >= 0)
                continue;
            // The end normals point against the sweep at a0 and along it at a1, so each cut face
            // looks out of the swept solid.
            sink(place(r, y, a0), {std::sin(a0), 0, std::cos(a0)}, cutFace, part);
            sink(place(r, y, a1), {-std::sin(a1), 0, -std::cos(a1)}, cutFace, part);
            Vec2 out;
            if (d > -rimWidth && outward(profile, {r, y}, out)) {
                // A step of sampleStep / r keeps the arc spacing near sampleStep, e.g. 0.05
                // radians at r = 10, and the floor of 1 bounds the count near the axis. The normal
                // is the profile's outward direction turned by the same angle.
                const double step = sampleStep / std::max(r, 1.0);
                for (double a = a0; a <= a1; a += step)
                    sink(place(r, y, a), normalised({out.x * std::cos(a), out.y, -out.x * std::sin(a)}), surface,
                         part);
            }
        }
}

void halfTube(const Sink &sink, int part, const Shape &shape, Bounds bounds, double radius, bool hollow,
              const Ink &ink)
{
    for (double y = bounds.y0; y <= bounds.y1; y += sampleStep)
        for (double x = bounds.x0; x <= bounds.x1; x += sampleStep) {
            const double d = shape({x, y});
            if (d >= 0)
                continue;
            Vec2 out;
            // On the tube's centre line the gradient vanishes, so the normal falls back to
            // pointing straight along z.
            if (!outward(shape, {x, y}, out))
                out = {0, 0};
            // Near the outline the tube's side runs steeply back: fill the depth it spans.
            const double back = tubeDepth(-d, radius);
            const double front = tubeDepth(std::max(-d - 0.6, 0.0), radius);
            // Samples run from the back wall forward to front, and the tiny tolerance keeps a
            // sample that lands exactly on it. With radius 4, 1 inside gives back 2.65 and front
            // 1.74, so samples fall at 2.65 and 2.15.
            for (double depth = back; depth >= front - 1e-9; depth -= sampleStep) {
                const double across = std::sqrt(std::max(radius * radius - depth * depth, 0.0));
                // across equals the distance from the tube's axis, r - t, so the normal points
                // radially out of the tube; hollow flips it inwards.
                Vec3 normal = normalised({out.x * across, out.y * across, -depth});
                if (hollow)
                    normal = normal * -1;
                sink({x, y, -depth}, normal, ink, part);
            }
        }
}

bool insideHalfTube(const Shape &shape, double radius, Vec3 point)
{
    const double d = shape({point.x, point.y});
    // Inside means within the outline, not in front of z = 0, and strictly shallower than the tube
    // wall at that spot.
    return d < 0 && point.z <= 0 && -point.z < tubeDepth(-d, radius);
}

} // namespace tervak::surfaces
