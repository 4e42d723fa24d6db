#include "cutaway_still.h"

#include "engine_geometry.h"
#include "engine_shapes.h"
#include "part_colours.h"
#include "sample_renderer.h"
#include "shading.h"
#include "surface_samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tervak {

using namespace engine;
using namespace surfaces;
using shape2d::Vec2;
namespace s = shape2d;

namespace {

// The still is built in the engine's own space: x to the right and y up, in the front
// section's pixels, about the crank axis; z towards the viewer. The front section's plane is
// z = 0: the casing keeps only what lies behind it, the piston loses its near right quarter,
// and the moving parts stand in front of the crankcase's back wall.

constexpr double pi = std::numbers::pi;

Vec2 toFront(Vec2 e) { return {e.x + crankAxis.x, crankAxis.y - e.y}; }
double engineY(double frontY) { return crankAxis.y - frontY; }

// Radii about the cylinder's axis.
constexpr double boreRadius = boreRight - axisX + 0.5;
constexpr double wallRadius = wallRightOuter - axisX + 0.5;
constexpr double collarRadius = wallRadius + 7;
constexpr double crankcaseInner = crankcaseOuterRadius - crankcaseWall;

// How far the crankcase reaches back: its back wall touches the bore's far side.
constexpr double caseBack = -boreRadius - 0.5;
constexpr double caseOuterBack = caseBack - crankcaseWall;

// The duct's passage, a round tube: its half-width and its wall.
constexpr double ductRadius = (ductPassageRight - ductPassageLeft + 1) / 2.0;
constexpr double ductWall = ductOuterWallRight - ductPassageRight;

// Depths of the moving parts.
constexpr double rodHalfThickness = 17;
constexpr double webInner = 21;
constexpr double webOuter = 41;
constexpr double shaftEnd = 96;

// Parts, told apart for the outlines.
enum Part { casingPart = 1, crankcasePart, ductPart, collarPart, pistonPart, gudgeonPart, rodPart, webPart, shaftPart };

// The passage and its mouth into the bore. Across the mouth the tube runs sideways, so its
// depth there follows the distance to the mouth's top and bottom.
double ductShape(Vec2 e)
{
    const Vec2 f = toFront(e);
    const double middle = (mouthTop + mouthBottom) / 2.0;
    const double halfHeight = (mouthBottom - mouthTop + 1) / 2.0;
    const bool acrossMouth = f.x > boreRight - 1.5 && f.x < ductPassageLeft + 8;
    const double mouthSlab = acrossMouth ? std::abs(f.y - middle) - halfHeight : 1.0;
    return s::unite(ductPassage(f), mouthSlab);
}

double ductOutline(Vec2 e)
{
    const Vec2 f = toFront(e);
    return s::intersect(ductPassage(f) - ductWall, s::box(f, ductPassageLeft - ductWall, 100, 340, 430));
}

class PerspectiveStill {
public:
    IndexedImage draw()
    {
        // Looking into the cut from the front right, a little from above, leaning to the
        // left at the top; lit from the upper left, in front.
        const Camera camera{-24, 15, 12, {0, 200, 0}, 2400};
        SampleRenderer renderer(camera, {-0.5, 0.55, 0.67});
        const SampleRenderer::Scene scene = [this](const Sink &sink) { emitParts(sink); };
        renderer.fit(scene, 11, 49, 330, 653);
        IndexedImage image(pictureWidth, pictureHeight, c_.white);
        renderer.paint(scene, image);
        renderer.outline(image, [this](std::uint8_t colour) { return darker(colour); });
        return image;
    }

private:
    const PartColours &c_ = partColours();
    Pose pose_ = poseAtAngle(110); // near drawing 7: the piston a little over halfway up

    // The shade an outline gives a colour: darker, in the same hue.
    std::uint8_t darker(std::uint8_t colour) const
    {
        for (const auto *ramp : {&c_.inner, &c_.piston, &c_.ring}) {
            const auto found = std::find(ramp->begin(), ramp->end(), colour);
            if (found != ramp->end())
                return ramp->at(std::min<std::size_t>(static_cast<std::size_t>(found - ramp->begin()) + 3, ramp->size() - 1));
        }
        if (colour == c_.casingCut || colour == c_.casingShade)
            return c_.casingShade;
        if (colour == c_.pistonCut)
            return c_.crankMix[2];
        if (colour == c_.rod || colour == c_.rodEdge || colour == c_.rodShade[0] || colour == c_.rodShade[1])
            return c_.rodShade[1];
        return c_.crankDark[5];
    }

    int cyan(double lit) const
    {
        return lit > 0.45 ? c_.inner[0] : lit > 0.3 ? c_.inner[1] : lit > 0.18 ? c_.inner[2] : lit > 0.08 ? c_.inner[4] : c_.inner[5];
    }
    int blue(double lit) const
    {
        return lit > 0.45 ? c_.piston[0] : lit > 0.3 ? c_.piston[1] : lit > 0.18 ? c_.piston[2] : lit > 0.08 ? c_.piston[3] : c_.piston[5];
    }
    int blueInside(double lit) const
    {
        return lit > 0.5 ? c_.piston[4] : lit > 0.3 ? c_.piston[5] : lit > 0.15 ? c_.piston[6] : c_.piston[7];
    }
    int magenta(double lit) const { return lit > 0.3 ? c_.casingCut : c_.casingShade; }
    int red(double lit) const
    {
        return lit > 0.45 ? c_.rod : lit > 0.3 ? c_.rodEdge : lit > 0.03 ? c_.rodShade[0] : c_.rodShade[1];
    }
    int brown(Vec3 p, double lit) const
    {
        if (lit > 0.45)
            return shading::pixelMix(static_cast<int>(std::floor(p.x * 1.3 + p.z * 0.7)),
                                     static_cast<int>(std::floor(p.y * 1.3 - p.z * 0.4)),
                                     {c_.crankMix[0], c_.crankMix[0], c_.crankMix[1], c_.crankMix[3]});
        return lit > 0.06 ? c_.crankDark[0] : c_.crankDark[5];
    }

    void emitParts(const Sink &sink) const
    {
        emitCasing(sink);
        emitCrankcase(sink);
        emitDuct(sink);
        emitCollar(sink);
        emitPiston(sink);
        emitRod(sink);
        emitCrankshaft(sink);
    }

    static bool inDuct(Vec3 p) { return insideHalfTube(ductShape, ductRadius, p); }

    // The cut faces in the front section's plane, and the cylinder and head behind them,
    // turned about the cylinder's axis.
    void emitCasing(const Sink &sink) const
    {
        Ink cut = [&](Vec3 p, double) { return inDuct(p) ? -1 : static_cast<int>(c_.casingCut); };
        flat(sink, casingPart, [](Vec2 e) { return casingCut(toFront(e)); }, {-170, -170, 170, 530}, 0, cut);

        auto cylinder = [&](Vec2 q) {
            const Vec2 f = toFront(q);
            const double wall = s::box(q, boreRadius + 0.5, engineY(430), wallRadius - 0.5, engineY(headOuterTop));
            const double head = s::polygon(f, {{axisX, engineTop - 0.5},
                                               {channelRight + 4.5, engineTop - 0.5},
                                               {wallRightOuter + 0.5, headOuterTop - 0.5},
                                               {wallRightOuter + 0.5, boreTop + 1},
                                               {axisX, boreTop + 1}});
            return s::subtract(s::subtract(s::unite(wall, head), headCone(f)), channel(f));
        };
        Ink surface = [&](Vec3 p, double lit) {
            if (inDuct(p) || std::hypot(p.x, p.y) < crankcaseInner || inLeftOpening(p))
                return -1;
            const double r = std::hypot(p.x, p.z);
            const Vec2 f = toFront({r, p.y});
            const bool hollow = f.y < boreTop + 1 ? s::unite(headCone(f), channel(f)) < 1.5 : r < boreRadius + 1;
            return hollow ? cyan(lit) : magenta(lit);
        };
        Ink none = [](Vec3, double) { return -1; };
        revolve(sink, casingPart, cylinder, {0, engineY(430), wallRadius + 1, engineY(engineTop - 1)}, 0, pi, none,
                surface);
    }

    // The opening through the left wall, running back from the cut.
    static bool inLeftOpening(Vec3 p)
    {
        const double r = std::hypot(p.x, p.z);
        const double angle = std::atan2(-p.z, p.x);
        const double outwards = std::clamp((r - boreRadius) / (wallRadius - boreRadius), 0.0, 1.0);
        const double top = openingBoreTop + (openingOuterTop - openingBoreTop) * outwards;
        const double bottom = openingBoreBottom + (openingOuterBottom - openingBoreBottom) * outwards;
        const double fy = crankAxis.y - p.y;
        return angle > 0.7 * pi && fy > top - 0.5 && fy < bottom + 0.5;
    }

    // The crankcase: a drum about the crank axis, open at the front.
    void emitCrankcase(const Sink &sink) const
    {
        Ink inner = [&](Vec3 p, double lit) {
            if (inDuct(p) || (p.y > 0 && std::hypot(p.x, p.z) < boreRadius))
                return -1;
            return cyan(lit * 0.5); // a shade below the back wall, so the corner between them shows
        };
        Ink outer = [&](Vec3 p, double lit) {
            if (p.y > 0 && std::hypot(p.x, p.z) < wallRadius)
                return -1;
            if (ductOutline({p.x, p.y}) < 0 && p.z > -ductRadius - ductWall)
                return -1;
            return magenta(lit);
        };
        for (double a = 0; a < 2 * pi; a += sampleStep / crankcaseOuterRadius) {
            const Vec2 round{std::cos(a), std::sin(a)};
            for (double z = caseOuterBack; z <= 0; z += sampleStep) {
                const Vec2 o = round * crankcaseOuterRadius;
                sink({o.x, o.y, z}, {round.x, round.y, 0}, outer, crankcasePart);
                if (z >= caseBack) {
                    const Vec2 i = round * crankcaseInner;
                    sink({i.x, i.y, z}, {-round.x, -round.y, 0}, inner, crankcasePart);
                }
            }
        }
        // The back wall with the boss of the main bearing.
        Ink back = [&](Vec3 p, double lit) {
            const double r = std::hypot(p.x, p.y);
            if (r < hubRadius + 10)
                return r > hubRadius + 6 ? static_cast<int>(c_.inner[4]) : static_cast<int>(c_.inner[2]);
            return cyan(lit);
        };
        flat(sink, crankcasePart, [](Vec2 e) { return s::length(e) - crankcaseInner; },
             {-crankcaseInner, -crankcaseInner, crankcaseInner, crankcaseInner}, caseBack, back);
    }

    // The duct: the far half of a round tube along the passage, hollow inside.
    void emitDuct(const Sink &sink) const
    {
        const Bounds bounds{boreRadius, engineY(460), 140, engineY(150)};
        Ink inside = [&](Vec3 p, double lit) {
            return std::hypot(p.x, p.y) < crankcaseInner ? -1 : cyan(lit * 0.85 + 0.05);
        };
        halfTube(sink, ductPart, ductShape, bounds, ductRadius, true, inside);
        // Behind the tube's deepest line, so that no ray slips through where the bend and the
        // mouth meet.
        flat(sink, ductPart, [](Vec2 e) { return ductShape(e) - 1; }, bounds, -ductRadius - 0.5, inside);
        Ink outside = [&](Vec3 p, double lit) {
            if (std::hypot(p.x, p.y) < crankcaseOuterRadius || std::hypot(p.x, p.z) < wallRadius)
                return -1;
            return magenta(lit);
        };
        halfTube(sink, ductPart, ductOutline, bounds, ductRadius + ductWall, false, outside);
        flat(sink, ductPart, [](Vec2 e) { return ductOutline(e) + ductWall; }, bounds, -ductRadius - ductWall - 0.5, outside);
    }

    // The collar: a band around the cylinder from the back round to the front, its window
    // on the near left.
    void emitCollar(const Sink &sink) const
    {
        // The window faces the viewer, so that the piston shows through it.
        const double windowMiddle = 1.4 * pi;
        const double windowHalf = 0.2;
        Ink ink = [&](Vec3 p, double lit) {
            double angle = std::atan2(-p.z, p.x);
            if (angle < 0)
                angle += 2 * pi;
            const double fy = crankAxis.y - p.y;
            const double across = (angle - windowMiddle) / windowHalf;
            const double down = (fy - (windowTop + windowBottom) / 2.0) / ((windowBottom - windowTop) / 2.0);
            if (std::pow(std::abs(across), 6) + std::pow(std::abs(down), 6) < 1)
                return -1;
            return cyan(lit);
        };
        auto band = [&](Vec2 q) {
            return s::box(q, boreRadius + 1, engineY(collarBottom), collarRadius - 0.5, engineY(collarTop), 2);
        };
        revolve(sink, collarPart, band, {boreRadius - 1, engineY(collarBottom + 1), collarRadius + 1, engineY(collarTop - 1)},
                0.5 * pi, 1.5 * pi, ink, ink);
    }

    // The piston with its near right quarter cut away, the cut faces yellow.
    void emitPiston(const Sink &sink) const
    {
        const double crownY = engineY(pose_.crownRow - 0.5);
        auto profile = [&](Vec2 q) {
            const double outer = s::box(q, -boreRadius, crownY - pistonHeight + 0.5, boreRadius - 0.5, crownY - 0.5);
            const double hollow = s::box(q, -boreRadius, crownY - pistonHeight - 10, boreRadius - skirtWall - 0.5,
                                         crownY - crownThickness - 0.5);
            return s::subtract(outer, hollow);
        };
        Ink cut = [&](Vec3 p, double) {
            const double below = crownY - p.y;
            const double r = std::hypot(p.x, p.z);
            if (below >= ringTop && below <= ringBottom + 1 && r > boreRadius - 7)
                return static_cast<int>(c_.ring[2]);
            return static_cast<int>(c_.pistonCut);
        };
        Ink surface = [&](Vec3 p, double lit) {
            const double below = crownY - p.y;
            const double r = std::hypot(p.x, p.z);
            double angle = std::atan2(-p.z, p.x);
            if (angle < 0)
                angle += 2 * pi;
            if (r > boreRadius - 1 && below >= ringTop && below <= ringBottom + 1)
                return static_cast<int>(lit > 0.45 ? c_.ring[0] : lit > 0.2 ? c_.ring[2] : c_.ring[4]);
            if (r > boreRadius - skirtWall - 1 && below > skirtCutoutTop && std::abs(angle - 1.4 * pi) < 0.3)
                return -1;
            const bool inside = r < boreRadius - skirtWall + 1 && below > crownThickness - 1;
            return inside ? blueInside(lit) : blue(lit);
        };
        revolve(sink, pistonPart, profile, {0, crownY - pistonHeight, boreRadius, crownY}, 0, 1.5 * pi, cut, surface);

        const Vec2 pin{0, engineY(pose_.gudgeonPin.y)};
        auto pinShape = [&](Vec2 e) {
            return s::subtract(s::circle(e, pin, gudgeonPinRadius), s::circle(e, pin, gudgeonHoleRadius));
        };
        Ink pinInk = [&](Vec3 p, double lit) { return brown(p, lit); };
        extrude(sink, gudgeonPart, pinShape, {-24, pin.y - 24, 24, pin.y + 24}, -boreRadius + skirtWall,
                rodHalfThickness + 12, pinInk, pinInk);
    }

    void emitRod(const Sink &sink) const
    {
        const Vec2 small{pose_.gudgeonPin.x - crankAxis.x, engineY(pose_.gudgeonPin.y)};
        const Vec2 big{pose_.crankPin.x - crankAxis.x, engineY(pose_.crankPin.y)};
        auto rod = [&](Vec2 e) {
            const double shank = s::taperedBar(e, small, big, 15, 24);
            return s::unite(s::unite(s::circle(e, small, 33), shank), s::circle(e, big, bigEndRadius));
        };
        // The face's rim a shade darker, as in the front sections.
        Ink face = [&, rod](Vec3 p, double lit) { return rod({p.x, p.y}) > -2.5 ? c_.rodEdge : red(lit); };
        Ink sides = [&](Vec3, double lit) { return red(lit); };
        extrude(sink, rodPart, rod, {-170, -170, 170, 400}, -rodHalfThickness, rodHalfThickness, face, sides);
    }

    // The web with its counterweight in front of the rod, the crank pin reaching back from it
    // through the big end, and the shaft's end standing out towards the viewer.
    void emitCrankshaft(const Sink &sink) const
    {
        const CrankFrame frame{pose_.pinDirection, {-pose_.pinDirection.y, pose_.pinDirection.x}};
        auto web = [&](Vec2 e) { return crankshaft(frame.local(toFront(e))); };
        const Vec2 pin{pose_.crankPin.x - crankAxis.x, engineY(pose_.crankPin.y)};
        // The face as in the front sections: darker towards its rim, the pin's boss a ring.
        Ink face = [&](Vec3 p, double lit) {
            const double inside = -web({p.x, p.y});
            if (inside < 1.5)
                return static_cast<int>(c_.crankDark[4]);
            if (inside < 3.5)
                return static_cast<int>(c_.crankDark[3]);
            const double fromPin = s::length(Vec2{p.x, p.y} - pin);
            if (fromPin >= 30 && fromPin < 35)
                return static_cast<int>(c_.crankDark[1]);
            return brown(p, lit);
        };
        Ink ink = [&](Vec3 p, double lit) { return brown(p, lit); };
        const Bounds around{-140, -140, 140, 140};
        extrude(sink, webPart, web, around, webInner, webOuter, face, ink);
        extrude(sink, webPart, [&](Vec2 e) { return s::circle(e, pin, crankPinRadius); },
                {pin.x - 45, pin.y - 45, pin.x + 45, pin.y + 45}, -rodHalfThickness - 4, webInner, ink, ink);
        // The shaft's end towards the viewer with the journal.
        auto shaft = [](Vec2 e) { return s::length(e) - hubRadius; };
        const Bounds hub{-46, -46, 46, 46};
        Ink end = [&](Vec3 p, double lit) {
            const double r = std::hypot(p.x, p.y);
            if (r < 5)
                return static_cast<int>(c_.crankDark[5]);
            if (r >= journalRingInner && r < journalRingOuter)
                return static_cast<int>(r < journalRingInner + 1.5 ? c_.crankDark[0] : c_.crankDark[2]);
            return brown(p, lit);
        };
        // Its round side in bands, so that it reads as a cylinder against the flat web.
        Ink side = [&](Vec3 p, double lit) {
            if (lit > 0.75)
                return brown(p, lit);
            if (lit > 0.45)
                return static_cast<int>(c_.crankMix[0]);
            return brown(p, lit);
        };
        extrude(sink, shaftPart, shaft, hub, webOuter, shaftEnd, end, side);
    }
};

} // namespace

IndexedImage drawPerspectiveStill() { return PerspectiveStill().draw(); }

} // namespace tervak
