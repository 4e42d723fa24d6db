#include "perspective_still.h"

#include "engine_geometry.h"
#include "engine_shapes.h"
#include "part_colours.h"
#include "shading.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

namespace tervak {

using namespace engine;
using shape2d::Vec2;
namespace s = shape2d;

namespace {

// The still is built in the engine's own space: x to the right and y up, in the front
// section's pixels, about the crank axis; z towards the viewer. Every part is either a plane
// shape of the front section extruded along z, or a profile turned about the cylinder's
// axis. Each surface is sampled densely and the samples are projected into a depth buffer.

struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator*(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 normalised(Vec3 a) { return a * (1 / std::sqrt(dot(a, a))); }

constexpr double sampleStep = 0.45;
constexpr double pi = std::numbers::pi;

Vec2 toFront(double x, double y) { return {x + crankAxis.x, crankAxis.y - y}; }
Vec2 toEngine(Vec2 front) { return {front.x - crankAxis.x, crankAxis.y - front.y}; }

// How a surface point is coloured: its palette index for a given brightness (0 dark to 1
// lit), or -1 where the surface has a hole.
using Ink = std::function<int(Vec3 point, double brightness)>;

struct Sink {
    std::function<void(Vec3 point, Vec3 normal, const Ink &ink)> put;
};

// A plane shape of the engine's x-y plane, its sides running from z0 to z1, its face at z1.
void extrude(const Sink &sink, const std::function<double(Vec2)> &shape, double x0, double y0, double x1, double y1,
             double z0, double z1, const Ink &face, const Ink &sides)
{
    for (double y = y0; y <= y1; y += sampleStep)
        for (double x = x0; x <= x1; x += sampleStep) {
            const double d = shape({x, y});
            if (d >= 0)
                continue;
            sink.put({x, y, z1}, {0, 0, 1}, face);
            if (d > -0.8) {
                const double e = 0.25;
                Vec3 normal{shape({x + e, y}) - shape({x - e, y}), shape({x, y + e}) - shape({x, y - e}), 0};
                if (dot(normal, normal) < 1e-12)
                    continue;
                normal = normalised(normal);
                for (double z = z0; z <= z1; z += sampleStep)
                    sink.put({x, y, z}, normal, sides);
            }
        }
}

// A profile in (radius, y) turned about the cylinder's axis from angle a0 to a1, angle 0
// pointing along +x and pi/2 away from the viewer; the profile's own faces show at both ends.
void revolve(const Sink &sink, const std::function<double(Vec2)> &profile, double r1, double y0, double y1, double a0,
             double a1, const Ink &cutFace, const Ink &surface)
{
    auto place = [](double r, double y, double a) { return Vec3{r * std::cos(a), y, -r * std::sin(a)}; };
    for (double y = y0; y <= y1; y += sampleStep)
        for (double r = 0; r <= r1; r += sampleStep) {
            const double d = profile({r, y});
            if (d >= 0)
                continue;
            sink.put(place(r, y, a0), {std::sin(a0), 0, std::cos(a0)}, cutFace);
            sink.put(place(r, y, a1), {-std::sin(a1), 0, -std::cos(a1)}, cutFace);
            if (d > -0.8) {
                const double e = 0.25;
                const double gr = profile({r + e, y}) - profile({r - e, y});
                const double gy = profile({r, y + e}) - profile({r, y - e});
                if (gr * gr + gy * gy < 1e-12)
                    continue;
                const double step = sampleStep / std::max(r, 1.0);
                for (double a = a0; a <= a1; a += step) {
                    const Vec3 normal = normalised({gr * std::cos(a), gy, -gr * std::sin(a)});
                    sink.put(place(r, y, a), normal, surface);
                }
            }
        }
}

class PerspectiveStill {
public:
    IndexedImage draw()
    {
        // First find where the engine lands, then scale it into its place in the picture.
        double left = std::numeric_limits<double>::max();
        double right = -left;
        double top = left;
        double bottom = -left;
        Sink measure{[&](Vec3 point, Vec3 normal, const Ink &) {
            if (!facesViewer(point, normal))
                return;
            const Vec2 q = project(point);
            left = std::min(left, q.x);
            right = std::max(right, q.x);
            top = std::min(top, q.y);
            bottom = std::max(bottom, q.y);
        }};
        emitParts(measure);
        const double room[4] = {11, 49, 329, 652};
        scale_ = std::min((room[2] - room[0] - 1) / (right - left), (room[3] - room[1] - 1) / (bottom - top));
        offset_ = {room[0] + 0.5 - left * scale_ + ((room[2] - room[0] - 1) - (right - left) * scale_) / 2,
                   room[1] + 0.5 - top * scale_ + ((room[3] - room[1] - 1) - (bottom - top) * scale_) / 2};

        IndexedImage image(pictureWidth, pictureHeight, c_.white);
        std::vector<double> depth(static_cast<std::size_t>(pictureWidth * pictureHeight),
                                  -std::numeric_limits<double>::max());
        Sink paint{[&](Vec3 point, Vec3 normal, const Ink &ink) {
            if (!facesViewer(point, normal))
                return;
            const Vec2 q = project(point);
            const int x = static_cast<int>(std::floor(q.x * scale_ + offset_.x));
            const int y = static_cast<int>(std::floor(q.y * scale_ + offset_.y));
            if (!image.contains(x, y))
                return;
            const Vec3 v = view(point);
            double &nearest = depth[static_cast<std::size_t>(y * pictureWidth + x)];
            if (v.z <= nearest)
                return;
            const int colour = ink(point, brightness(normal));
            if (colour < 0)
                return;
            nearest = v.z;
            image.set(x, y, static_cast<std::uint8_t>(colour));
        }};
        emitParts(paint);
        return image;
    }

private:
    const PartColours &c_ = partColours();
    Pose pose_ = poseAtAngle(110);
    double scale_ = 1;
    Vec2 offset_;

    // The camera: the engine turned to show its left side and cut face, seen a little from
    // above, leaning to the left at the top.
    static Vec3 turn(Vec3 p)
    {
        const double yaw = -30 * pi / 180;
        const double pitch = 16 * pi / 180;
        const double roll = -12 * pi / 180;
        Vec3 a{p.x * std::cos(yaw) + p.z * std::sin(yaw), p.y, -p.x * std::sin(yaw) + p.z * std::cos(yaw)};
        Vec3 b{a.x, a.y * std::cos(pitch) - a.z * std::sin(pitch), a.y * std::sin(pitch) + a.z * std::cos(pitch)};
        return {b.x * std::cos(roll) - b.y * std::sin(roll), b.x * std::sin(roll) + b.y * std::cos(roll), b.z};
    }

    static Vec3 view(Vec3 p) { return turn(p + Vec3{0, -200, 0}); }

    static constexpr double eyeDistance = 1400;

    static Vec2 project(Vec3 p)
    {
        const Vec3 v = view(p);
        const double k = eyeDistance / (eyeDistance - v.z);
        return {v.x * k, -v.y * k};
    }

    static bool facesViewer(Vec3 p, Vec3 normal)
    {
        const Vec3 v = view(p);
        const Vec3 n = turn(normal);
        const Vec3 toEye{-v.x, -v.y, eyeDistance - v.z};
        return dot(n, toEye) > 0;
    }

    static double brightness(Vec3 normal)
    {
        const Vec3 light = normalised({-0.45, 0.55, 0.7});
        return std::clamp(dot(turn(normal), light), 0.0, 1.0);
    }

    int cyan(double lit) const
    {
        return lit > 0.55 ? c_.inner[0] : lit > 0.35 ? c_.inner[1] : lit > 0.2 ? c_.inner[2] : lit > 0.08 ? c_.inner[4] : c_.inner[6];
    }
    int blue(double lit) const
    {
        return lit > 0.5 ? c_.piston[0] : lit > 0.3 ? c_.piston[2] : lit > 0.15 ? c_.piston[4] : c_.piston[6];
    }
    int magenta(double lit) const { return lit > 0.3 ? c_.casingCut : c_.casingShade; }
    int red(double lit) const
    {
        return lit > 0.5 ? c_.rod : lit > 0.3 ? c_.rodEdge : lit > 0.15 ? c_.rodShade[0] : c_.rodShade[1];
    }
    int brown(Vec3 p, double lit) const
    {
        if (lit > 0.45)
            return shading::pixelMix(static_cast<int>(std::floor(p.x)) + 131 * static_cast<int>(std::floor(p.z)),
                                     static_cast<int>(std::floor(p.y)),
                                     {c_.crankMix[0], c_.crankMix[0], c_.crankMix[1], c_.crankMix[3]});
        return lit > 0.2 ? c_.crankDark[0] : c_.crankDark[5];
    }

    void emitParts(const Sink &sink) const
    {
        emitCasing(sink);
        emitPiston(sink);
        emitRod(sink);
        emitCrankshaft(sink);
    }

    // Crankcase and duct: the front section's cut faces, extruded backwards from the cut.
    void emitCasing(const Sink &sink) const
    {
        const double caseDepth = 70;
        // Below the cylinder the cut faces are extruded; above it, only the duct's are: the
        // cylinder itself is turned about its axis further down.
        auto lowerCasing = [](Vec2 e) {
            const Vec2 f = toFront(e.x, e.y);
            return f.y < 398 ? 1.0 : casingCut(f);
        };
        Ink cut = [&](Vec3, double) { return static_cast<int>(c_.casingCut); };
        Ink outer = [&](Vec3 p, double lit) {
            // Inside faces of the crankcase are inner surfaces; the outside is the casing.
            const double r = std::hypot(p.x, p.y);
            return r < crankcaseOuterRadius - crankcaseWall / 2 ? cyan(lit) : magenta(lit);
        };
        extrude(sink, lowerCasing, -170, -170, 170, 170, -caseDepth, 0, cut, outer);
        // The crankcase's far wall, seen through the cut.
        auto farWall = [](Vec2 e) { return crankcaseInside(toFront(e.x, e.y)); };
        Ink inner = [&](Vec3, double lit) { return cyan(lit * 0.8 + 0.1); };
        extrude(sink, farWall, -150, -150, 150, 150, -caseDepth, -caseDepth + crankcaseWall, inner, inner);
        // The duct on the right of the cylinder: its walls extruded back from the cut, its
        // passage hollow to a back wall.
        auto duct = [](Vec2 e) {
            const Vec2 f = toFront(e.x, e.y);
            return f.y < 398 && f.x > boreRight + 12 ? casingCut(f) : 1.0;
        };
        Ink ductSides = [&](Vec3 p, double lit) {
            return ductPassage(toFront(p.x, p.y)) < 1.5 ? cyan(lit * 0.8 + 0.1) : magenta(lit);
        };
        extrude(sink, duct, 60, 100, 140, 380, -40, 0, cut, ductSides);
        auto ductBack = [](Vec2 e) { return ductPassage(toFront(e.x, e.y)); };
        extrude(sink, ductBack, 80, 100, 130, 380, -40, -32, inner, inner);

        // The cylinder and head turned about the axis: a wall from the crankcase up to the
        // head, the head's cone and channel. Only the far half, cut through the axis.
        const double wallTop = crankAxis.y - headOuterTop;
        auto cylinder = [&](Vec2 q) {
            const Vec2 f = toFront(q.x, q.y);
            const double wall = s::box({q.x, q.y}, boreRight - axisX + 0.5, toEngine({0, 398}).y,
                                       wallRightOuter - axisX, wallTop);
            const double head = s::polygon(f,
                                           {{axisX, engineTop - 0.5},
                                            {channelRight + 4.5, engineTop - 0.5},
                                            {wallRightOuter + 0.5, headOuterTop - 0.5},
                                            {wallRightOuter + 0.5, boreTop + 1},
                                            {axisX, boreTop + 1}});
            double solid = s::unite(wall, head);
            solid = s::subtract(solid, headCone(f));
            solid = s::subtract(solid, channel(f));
            return solid;
        };
        Ink cylinderSurface = [&](Vec3 p, double lit) {
            const double r = std::hypot(p.x, p.z);
            const Vec2 f = toFront(0, p.y);
            const double angle = std::atan2(-p.z, p.x);
            // The left opening: a port through the wall on the far left.
            if (f.y > openingBoreTop + 3 && f.y < openingOuterBottom - 3 && std::abs(angle - 0.78 * pi) < 0.28)
                return -1;
            if (r < boreRight - axisX + 2 || (f.y < boreTop + 1 && r < channelRight - axisX + 30))
                return cyan(lit);
            return magenta(lit);
        };
        revolve(sink, cylinder, wallRightOuter - axisX + 1, toEngine({0, 400}).y, toEngine({0, engineTop - 1}).y, 0, pi,
                cut, cylinderSurface);

        // The collar, a band around the cylinder, cut away like the piston, its window on the
        // near left.
        auto band = [&](Vec2 q) {
            return s::box({q.x, q.y}, wallRightOuter - axisX + 1, toEngine({0, collarBottom}).y,
                          wallRightOuter - axisX + 7, toEngine({0, collarTop}).y, 2);
        };
        Ink collarInk = [&](Vec3 p, double lit) {
            const double angle = std::atan2(-p.z, p.x);
            const double fy = toFront(0, p.y).y;
            if (std::abs(angle + 0.75 * pi) < 0.3 && fy > windowTop && fy < windowBottom)
                return -1;
            return cyan(lit);
        };
        revolve(sink, band, wallRightOuter - axisX + 8, toEngine({0, collarBottom + 1}).y,
                toEngine({0, collarTop - 1}).y, 0, 1.5 * pi, collarInk, collarInk);
    }

    // The piston with its near right quarter cut away.
    void emitPiston(const Sink &sink) const
    {
        const double crownY = toEngine({0, static_cast<double>(pose_.crownRow)}).y;
        const double radius = boreRight - axisX + 0.5;
        auto profile = [&](Vec2 q) {
            const double outer = s::box(q, -radius, crownY - pistonHeight + 0.5, radius - 0.5, crownY - 0.5);
            const double hollow = s::box(q, -radius, crownY - pistonHeight - 10, radius - skirtWall - 0.5,
                                         crownY - crownThickness - 0.5);
            return s::subtract(outer, hollow);
        };
        Ink cut = [&](Vec3, double) { return static_cast<int>(c_.pistonCut); };
        Ink surface = [&](Vec3 p, double lit) {
            const double below = crownY - p.y;
            const double r = std::hypot(p.x, p.z);
            const double angle = std::atan2(-p.z, p.x);
            if (r > radius - 1 && below >= ringTop && below <= ringBottom + 1)
                return lit > 0.4 ? static_cast<int>(c_.ring[0]) : static_cast<int>(c_.ring[3]);
            if (r > radius - skirtWall - 1 && below > skirtCutoutTop && std::abs(angle + 0.75 * pi) < 0.42)
                return -1;
            return r < radius - skirtWall ? blue(lit * 0.6) : blue(lit);
        };
        revolve(sink, profile, radius, crownY - pistonHeight, crownY, 0, 1.5 * pi, cut, surface);

        // The gudgeon pin along z through the piston's middle.
        const Vec2 pin = toEngine(pose_.gudgeonPin);
        auto pinShape = [&](Vec2 e) {
            return s::subtract(s::circle(e, pin, gudgeonPinRadius), s::circle(e, pin, gudgeonHoleRadius));
        };
        Ink pinInk = [&](Vec3 p, double lit) { return brown(p, lit); };
        extrude(sink, pinShape, pin.x - 24, pin.y - 24, pin.x + 24, pin.y + 24, -radius + skirtWall + 1, radius - skirtWall - 1, pinInk, pinInk);
    }

    void emitRod(const Sink &sink) const
    {
        const Vec2 small = toEngine(pose_.gudgeonPin);
        const Vec2 big = toEngine(pose_.crankPin);
        auto rod = [&](Vec2 e) {
            const double shank = s::taperedBar(e, small, big, 15, 24);
            return s::unite(s::unite(s::circle(e, small, 33), shank), s::circle(e, big, bigEndRadius));
        };
        Ink ink = [&](Vec3, double lit) { return red(lit); };
        extrude(sink, rod, -170, -170, 170, 400, -16, 16, ink, ink);
    }

    void emitCrankshaft(const Sink &sink) const
    {
        const CrankFrame frame{pose_.pinDirection, {-pose_.pinDirection.y, pose_.pinDirection.x}};
        auto web = [&](Vec2 e) { return crankshaft(frame.local(toFront(e.x, e.y))); };
        Ink ink = [&](Vec3 p, double lit) { return brown(p, lit); };
        extrude(sink, web, -140, -140, 140, 140, 17, 40, ink, ink);
        extrude(sink, web, -140, -140, 140, 140, -40, -17, ink, ink);
        // The crank pin inside the big end, and the shaft's end standing out towards the viewer.
        const Vec2 pin = toEngine(pose_.crankPin);
        extrude(sink, [&](Vec2 e) { return s::circle(e, pin, crankPinRadius); }, pin.x - 45, pin.y - 45,
                pin.x + 45, pin.y + 45, -17, 17, ink, ink);
        Ink shaftEnd = [&](Vec3 p, double lit) {
            const double r = std::hypot(p.x, p.y);
            if (p.z > 99 && r >= journalRingInner && r < journalRingOuter)
                return static_cast<int>(c_.crankDark[2]);
            return brown(p, lit);
        };
        extrude(sink, [&](Vec2 e) { return s::circle(e, {0, 0}, hubRadius); }, -46, -46, 46, 46, 40, 100, shaftEnd,
                shaftEnd);
    }
};

} // namespace

IndexedImage drawPerspectiveStill() { return PerspectiveStill().draw(); }

} // namespace tervak
