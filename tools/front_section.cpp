#include "front_section.h"

#include "canvas.h"
#include "engine_geometry.h"
#include "part_colours.h"
#include "shading.h"

#include <cmath>
#include <numbers>

namespace tervak {

using namespace engine;
using shape2d::Vec2;
namespace s = shape2d;

namespace {

double mirrored(double x) { return 2 * axisX - x; }

// --- Fixed parts -------------------------------------------------------------------------

double leftWallAndHead(Vec2 p)
{
    return s::polygon(p, {{wallLeftOuter - 0.5, headOuterTop - 0.5},
                          {channelLeft - 4.5, engineTop - 0.5},
                          {channelLeft - 0.5, engineTop - 0.5},
                          {channelLeft - 0.5, channelFloor + 0.5},
                          {boreLeft - 0.5, boreTop - 0.5},
                          {boreLeft - 0.5, 430},
                          {wallLeftOuter - 0.5, 430}});
}

double rightWallAndHead(Vec2 p) { return leftWallAndHead({mirrored(p.x), p.y}); }

double headCone(Vec2 p)
{
    return s::polygon(p, {{boreLeft - 0.5, boreTop - 0.5},
                          {channelLeft - 0.5, channelFloor + 0.5},
                          {channelRight + 0.5, channelFloor + 0.5},
                          {boreRight + 0.5, boreTop - 0.5},
                          {boreRight + 0.5, boreTop + 2.0},
                          {boreLeft - 0.5, boreTop + 2.0}});
}

double channel(Vec2 p) { return s::box(p, channelLeft, engineTop, channelRight, channelFloor + 2); }

double bore(Vec2 p) { return s::box(p, boreLeft, boreTop, boreRight, 440); }

double crankcaseInside(Vec2 p) { return s::circle(p, crankAxis, crankcaseOuterRadius - crankcaseWall); }

double crankcaseOutside(Vec2 p) { return s::circle(p, crankAxis, crankcaseOuterRadius); }

const Vec2 ductBendCentre{ductPassageLeft - 0.5, ductBendY + 0.5};

double ductPassage(Vec2 p)
{
    const double radiusX = ductPassageRight + 0.5 - ductBendCentre.x;
    const double radiusY = ductBendCentre.y - (mouthTop - 0.5);
    const double bend = s::intersect(s::ellipse(p, ductBendCentre, radiusX, radiusY),
                                     s::box(p, ductPassageLeft, 100, 320, ductBendY));
    return s::unite(bend, s::box(p, ductPassageLeft, ductBendY, ductPassageRight, 470));
}

double ductOuterWall(Vec2 p)
{
    const double radiusX = ductOuterWallRight + 0.5 - ductBendCentre.x;
    const double radiusY = ductBendCentre.y - (mouthTop - 0.5) + 8;
    const double bend = s::intersect(s::ellipse(p, ductBendCentre, radiusX, radiusY),
                                     s::box(p, ductPassageLeft - 14, 100, 320, ductBendY));
    return s::unite(bend, s::box(p, ductPassageRight + 1, ductBendY, ductOuterWallRight, 440));
}

double mouth(Vec2 p) { return s::box(p, boreRight + 1, mouthTop, ductPassageLeft, mouthBottom); }

double leftOpening(Vec2 p)
{
    // Slanting down and outwards; carried past both faces so only the wall decides its ends.
    const double run = boreLeft - wallLeftOuter;
    const double slopeTop = (openingOuterTop - openingBoreTop) / run;
    const double slopeBottom = (openingOuterBottom - openingBoreBottom) / run;
    const double outerX = wallLeftOuter - 0.5 - 6;
    const double boreX = boreLeft - 0.5 + 6;
    auto topAt = [&](double x) { return openingBoreTop - 0.5 + slopeTop * (boreLeft - 0.5 - x); };
    auto bottomAt = [&](double x) { return openingBoreBottom + 0.5 + slopeBottom * (boreLeft - 0.5 - x); };
    return s::polygon(p, {{outerX, topAt(outerX)}, {boreX, topAt(boreX)}, {boreX, bottomAt(boreX)},
                          {outerX, bottomAt(outerX)}});
}

double collarWindow(Vec2 p) { return s::box(p, windowLeft, windowTop, windowRight, windowBottom, 9); }

double collar(Vec2 p)
{
    return s::subtract(s::box(p, collarLeft, collarTop, collarRight, collarBottom, 6), collarWindow(p));
}

// The port in the bore's far wall behind the left opening: the background shows through it.
double farWallPort(Vec2 p) { return s::box(p, boreLeft - 12, openingBoreTop, boreLeft + 32, openingBoreBottom, 8); }

double casingCut(Vec2 p)
{
    double solid = s::unite(s::roundIntersect(leftWallAndHead(p), -leftOpening(p), 3.5),
                            s::roundIntersect(rightWallAndHead(p), -mouth(p), 2.5));
    solid = s::unite(solid, s::subtract(crankcaseOutside(p), crankcaseInside(p)));
    solid = s::unite(solid, ductOuterWall(p));
    for (double hollow : {bore(p), headCone(p), channel(p), crankcaseInside(p), ductPassage(p)})
        solid = s::subtract(solid, hollow);
    return s::subtract(solid, mouth(p));
}

// --- Moving parts ------------------------------------------------------------------------

struct CrankFrame {
    Vec2 along;  // towards the crank pin
    Vec2 across; // a quarter turn on from `along`
    Vec2 local(Vec2 p) const
    {
        const Vec2 d = p - crankAxis;
        return {s::dot(d, along), s::dot(d, across)};
    }
};

double counterweight(Vec2 local)
{
    // A fan opposite the pin: its sides run out from the axis, its rim is an arc flatter
    // than a circle about the axis, so the corners reach further than the middle.
    const double half = counterweightHalfAngleDegrees * std::numbers::pi / 180;
    const double cornerAlong = -counterweightReachCorner * std::cos(half);
    const double cornerAcross = counterweightReachCorner * std::sin(half);
    const double rimCentre = (cornerAcross * cornerAcross + cornerAlong * cornerAlong
                              - counterweightReachCentre * counterweightReachCentre)
                             / (2 * (counterweightReachCentre + cornerAlong));
    const double rimRadius = counterweightReachCentre + rimCentre;
    const double rim = s::circle(local, {rimCentre, 0}, rimRadius);
    const Vec2 sideNormalA{std::sin(half), std::cos(half)};
    const Vec2 sideNormalB{std::sin(half), -std::cos(half)};
    const double sides = s::intersect(s::dot(local, sideNormalA), s::dot(local, sideNormalB));
    return s::roundIntersect(rim, sides, 9);
}

double crankshaft(Vec2 local)
{
    const double arm = s::capsule(local, {0, 0}, {crankThrow, 0}, crankPinRadius);
    return s::unite(s::unite(s::circle(local, {0, 0}, hubRadius), arm), counterweight(local));
}

class FrontSection {
public:
    explicit FrontSection(int drawing)
        : pose_(poseOfDrawing(drawing)), image_(pictureWidth, pictureHeight, partColours().white), canvas_(image_)
    {
    }

    IndexedImage draw()
    {
        drawInnerSurfaces();
        drawPistonInside();
        drawRod();
        drawPistonOutside();
        drawCrankshaft();
        drawCasingCut();
        drawCollar();
        return image_;
    }

private:
    const PartColours &c_ = partColours();
    Pose pose_;
    IndexedImage image_;
    Canvas canvas_;

    int crown() const { return pose_.crownRow; }

    void drawInnerSurfaces()
    {
        const auto &inner = c_.inner;
        canvas_.fill(boreLeft, boreTop, boreRight, 440, bore, [&](Vec2 p, double) {
            return shading::roundSurface(-(p.x - axisX) / (boreRight - axisX + 0.5), inner, 1);
        });
        canvas_.fill(boreLeft, 0, boreRight, boreTop + 2, headCone,
                     [&](Vec2 p, double depth) { return depth < 1.5 ? inner[4] : p.y < boreTop - 6 ? inner[3] : inner[2]; });
        canvas_.fill(channelLeft, 0, channelRight, channelFloor + 2, channel, [&](Vec2 p, double) {
            return shading::roundSurface(-(p.x - axisX) / (channelRight - axisX + 0.5), inner, 3);
        });
        canvas_.fill(0, 300, pictureWidth - 1, pictureHeight - 1, crankcaseInside, [&](Vec2, double depth) {
            return shading::edgeDarkening(depth, inner, 1, {2, 2, 3, 4, 5, 6, 8});
        });
        const double ductMiddle = (ductPassageLeft + ductPassageRight) / 2.0;
        canvas_.fill(ductPassageLeft - 2, 150, ductPassageRight, 470, ductPassage, [&](Vec2 p, double) {
            return shading::roundSurface((p.x - ductMiddle) / 16.5, inner, 2);
        });
        canvas_.fill(boreRight, mouthTop, ductPassageLeft, mouthBottom, mouth, [&](Vec2, double) { return inner[3]; });
        canvas_.fill(boreLeft - 12, openingBoreTop, boreLeft + 40, openingBoreBottom, farWallPort,
                     [&](Vec2, double) { return c_.white; });
        canvas_.fill(windowLeft, windowTop, windowRight, windowBottom, collarWindow, [&](Vec2, double) { return c_.white; });
    }

    void drawPistonInside()
    {
        const int top = crown() + crownThickness;
        const int bottom = crown() + pistonHeight - 1;
        const int wallInside = boreRight - skirtWall;
        canvas_.fill(static_cast<int>(axisX) + 1, top, wallInside, bottom,
                     [&](Vec2 p) { return s::box(p, axisX + 1, top, wallInside, bottom); },
                     [&](Vec2 p, double) {
                         const double fromWall = wallInside - p.x;
                         return fromWall < 3 ? c_.piston[8] : fromWall < 9 ? c_.piston[7] : c_.piston[6];
                     });
        // The pin boss on the far side.
        auto boss = [&](Vec2 p) {
            return s::intersect(s::circle(p, pose_.gudgeonPin, 36), s::box(p, axisX + 1, top, wallInside, bottom));
        };
        canvas_.fill(boss, [&](Vec2 p, double) {
            return s::circle(p, pose_.gudgeonPin, 36) > -2.5 ? c_.piston[8] : c_.piston[5];
        });
    }

    void drawRod()
    {
        auto rod = [&](Vec2 p) {
            const double shank = s::taperedBar(p, pose_.gudgeonPin, pose_.crankPin, 15, 24);
            return s::unite(s::unite(s::circle(p, pose_.gudgeonPin, 33), shank),
                            s::circle(p, pose_.crankPin, bigEndRadius));
        };
        canvas_.fill(rod, [&](Vec2, double depth) { return depth < 2.5 ? c_.rodEdge : c_.rod; });
    }

    void drawPistonOutside()
    {
        const int top = crown();
        const int bottom = crown() + pistonHeight - 1;
        const int half = static_cast<int>(axisX);
        auto cutout = [&](Vec2 p) { return s::box(p, 104, top + skirtCutoutTop, 160, bottom + 20, 10); };
        auto leftHalf = [&](Vec2 p) { return s::subtract(s::box(p, boreLeft, top, half, bottom), cutout(p)); };
        canvas_.fill(boreLeft, top, half, bottom, leftHalf, [&](Vec2 p, double) {
            const double across = (p.x - axisX) / (boreRight - axisX + 0.5);
            const int below = static_cast<int>(p.y) - top;
            if (below >= ringTop && below <= ringBottom)
                return shading::roundSurface(across, c_.ring, 0);
            if (cutout(p) < 2.5)
                return c_.piston[7]; // the skirt's thickness at the cut-out's edge
            return shading::roundSurface(across, c_.piston, 1);
        });

        auto cutFaces = [&](Vec2 p) {
            return s::unite(s::box(p, half + 1, top, boreRight, top + crownThickness - 1),
                            s::box(p, boreRight - skirtWall + 1, top, boreRight, bottom));
        };
        canvas_.fill(half + 1, top, boreRight, bottom, cutFaces, [&](Vec2 p, double) {
            const int below = static_cast<int>(p.y) - top;
            const bool inGroove = below >= ringTop && below <= ringBottom && p.x >= boreRight - 7;
            return inGroove ? c_.ring[2] : c_.pistonCut;
        });

        auto pin = [&](Vec2 p) { return s::circle(p, pose_.gudgeonPin, gudgeonPinRadius); };
        canvas_.fill(pin, [&](Vec2 p, double depth) {
            const double fromHole = s::circle(p, pose_.gudgeonPin, gudgeonHoleRadius);
            if (fromHole < 0)
                return c_.crankDark[5];
            if (depth < 2 || fromHole < 2)
                return c_.crankDark[3];
            return shading::pixelMix(static_cast<int>(p.x), static_cast<int>(p.y) - top, c_.crankMix);
        });
    }

    void drawCrankshaft()
    {
        const CrankFrame frame{pose_.pinDirection, {-pose_.pinDirection.y, pose_.pinDirection.x}};
        canvas_.fill([&](Vec2 p) { return crankshaft(frame.local(p)); }, [&](Vec2 p, double depth) {
            const Vec2 local = frame.local(p);
            const double fromAxis = s::length(local);
            const double fromPin = s::length(local - Vec2{crankThrow, 0});
            if (depth < 1.5)
                return c_.crankDark[4];
            if (depth < 3.5)
                return c_.crankDark[3];
            if (fromAxis < 4)
                return c_.crankDark[5];
            if (fromAxis >= journalRingInner && fromAxis < journalRingOuter)
                return fromAxis < journalRingInner + 1.5 ? c_.crankDark[0]
                       : fromAxis > journalRingOuter - 1.5 ? c_.crankDark[4]
                                                          : c_.crankDark[2];
            if (fromPin >= 30 && fromPin < 35)
                return c_.crankDark[1];
            if (counterweight(local) > -6 && fromAxis > hubRadius)
                return c_.crankDark[0];
            return shading::pixelMix(static_cast<int>(std::floor(local.x)), static_cast<int>(std::floor(local.y)),
                                     c_.crankMix);
        });
    }

    void drawCasingCut()
    {
        canvas_.fill(casingCut, [&](Vec2, double) { return c_.casingCut; });
    }

    void drawCollar()
    {
        canvas_.fill(collarLeft, collarTop, collarRight, collarBottom, collar, [&](Vec2 p, double depth) {
            if (depth < 1.5)
                return c_.inner[7];
            if (collarWindow(p) < 3)
                return c_.inner[5];
            if (depth < 3)
                return c_.inner[5];
            return shading::roundSurface((p.x - axisX) / (wallRightOuter - axisX + 0.5), c_.inner, 1);
        });
    }
};

} // namespace

IndexedImage drawFrontSection(int drawing) { return FrontSection(drawing).draw(); }

} // namespace tervak
