/*
 * Describes the engine's front-section outlines as signed distances in picture pixels, negative
 * inside, built from shape2d primitives joined with unite, intersect and subtract. Edges are
 * placed half a pixel beyond the outermost pixel centres, so a pixel-centre test keeps whole
 * columns and rows. casingCut assembles the fixed casing: walls, crankcase ring and duct wall are
 * united first, and every hollow is subtracted after them. counterweight and crankshaft work in a
 * frame local to the crank, with the hub at the origin and the pin along +x.
 */
#include "engine_shapes.h"

#include "engine_geometry.h"

#include <cmath>
#include <numbers>

namespace tervak::engine {

using shape2d::Vec2;
namespace s = shape2d;

namespace {

// Reflects about the cylinder axis x = 166, so column 92 maps to 240 and the right wall reuses the
// left outline.
double mirrored(double x) { return 2 * axisX - x; }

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

double crankcaseOutside(Vec2 p) { return s::circle(p, crankAxis, crankcaseOuterRadius); }

// Both bends are quarter ellipses centred on the passage's left edge at the bend row.
const Vec2 ductBendCentre{ductPassageLeft - 0.5, ductBendY + 0.5};

double ductOuterWall(Vec2 p)
{
    // The wall is 8 pixels thicker than the passage each way: radii 40 and 34 against the
    // passage's 32 and 26.
    const double radiusX = ductOuterWallRight + 0.5 - ductBendCentre.x;
    const double radiusY = ductBendCentre.y - (mouthTop - 0.5) + 8;
    const double bend = s::intersect(s::ellipse(p, ductBendCentre, radiusX, radiusY),
                                     s::box(p, ductPassageLeft - 14, 100, 320, ductBendY));
    return s::unite(bend, s::box(p, ductPassageRight + 1, ductBendY, ductOuterWallRight, 440));
}

double leftOpening(Vec2 p)
{
    // Slanting down and outwards; carried past both faces so only the wall decides its ends.
    const double run = boreLeft - wallLeftOuter;
    const double slopeTop = (openingOuterTop - openingBoreTop) / run;
    const double slopeBottom = (openingOuterBottom - openingBoreBottom) / run;
    // Carried 6 pixels past each face: from x = 61.5 to 97.5.
    const double outerX = wallLeftOuter - 0.5 - 6;
    const double boreX = boreLeft - 0.5 + 6;
    // At the bore face (x = 91.5) the top is row 162.5; at x = 61.5 it has dropped 7/24 x 30 =
    // 8.75 rows.
    auto topAt = [&](double x) { return openingBoreTop - 0.5 + slopeTop * (boreLeft - 0.5 - x); };
    auto bottomAt = [&](double x) { return openingBoreBottom + 0.5 + slopeBottom * (boreLeft - 0.5 - x); };
    return s::polygon(p, {{outerX, topAt(outerX)}, {boreX, topAt(boreX)}, {boreX, bottomAt(boreX)},
                          {outerX, bottomAt(outerX)}});
}

} // namespace

double headCone(Vec2 p)
{
    // Reaches 2 rows down into the bore, so it overlaps the bore box and leaves no seam.
    return s::polygon(p, {{boreLeft - 0.5, boreTop - 0.5},
                          {channelLeft - 0.5, channelFloor + 0.5},
                          {channelRight + 0.5, channelFloor + 0.5},
                          {boreRight + 0.5, boreTop - 0.5},
                          {boreRight + 0.5, boreTop + 2.0},
                          {boreLeft - 0.5, boreTop + 2.0}});
}

// Reaches 2 rows below channelFloor to overlap the cone for the same reason.
double channel(Vec2 p) { return s::box(p, channelLeft, engineTop, channelRight, channelFloor + 2); }

// Runs to row 440, past the walls' foot at 430 and into the crankcase hollow, whose top lies near
// row 381.
double bore(Vec2 p) { return s::box(p, boreLeft, boreTop, boreRight, 440); }

double crankcaseInside(Vec2 p) { return s::circle(p, crankAxis, crankcaseOuterRadius - crankcaseWall); }

double ductPassage(Vec2 p)
{
    const double radiusX = ductPassageRight + 0.5 - ductBendCentre.x;
    const double radiusY = ductBendCentre.y - (mouthTop - 0.5);
    const double bend = s::intersect(s::ellipse(p, ductBendCentre, radiusX, radiusY),
                                     s::box(p, ductPassageLeft, 100, 320, ductBendY));
    return s::unite(bend, s::box(p, ductPassageLeft, ductBendY, ductPassageRight, 470));
}

double mouth(Vec2 p) { return s::box(p, boreRight + 1, mouthTop, ductPassageLeft, mouthBottom); }

double collarWindow(Vec2 p) { return s::box(p, windowLeft, windowTop, windowRight, windowBottom, 9); }

double collar(Vec2 p)
{
    return s::subtract(s::box(p, collarLeft, collarTop, collarRight, collarBottom, 6), collarWindow(p));
}

// The port in the bore's far wall behind the left opening: the background shows through it.
double farWallPort(Vec2 p) { return s::box(p, boreLeft - 12, openingBoreTop, boreLeft + 32, openingBoreBottom, 8); }

double casingCut(Vec2 p)
{
    // Intersecting with a negated distance keeps only what lies outside the opening or mouth,
    // rounded by the radius given.
    double solid = s::unite(s::roundIntersect(leftWallAndHead(p), -leftOpening(p), 3.5),
                            s::roundIntersect(rightWallAndHead(p), -mouth(p), 2.5));
    // The ring between the two circles is the crankcase wall, 15 pixels thick.
    solid = s::unite(solid, s::subtract(crankcaseOutside(p), crankcaseInside(p)));
    solid = s::unite(solid, ductOuterWall(p));
    // Hollows go after all solids, so no solid united later can fill the bore, passage or
    // crankcase again.
    for (double hollow : {bore(p), headCone(p), channel(p), crankcaseInside(p), ductPassage(p)})
        solid = s::subtract(solid, hollow);
    // The mouth goes last, so it opens through the right wall and the duct's outer wall alike.
    return s::subtract(solid, mouth(p));
}

double counterweight(Vec2 local)
{
    // A fan opposite the pin: its sides run out from the axis, its rim is an arc flatter
    // than a circle about the axis, so the corners reach further than the middle.
    const double half = counterweightHalfAngleDegrees * std::numbers::pi / 180;
    // The corner lies 66 degrees off the axis opposite the pin: about (-54.1, 121.5).
    const double cornerAlong = -counterweightReachCorner * std::cos(half);
    const double cornerAcross = counterweightReachCorner * std::sin(half);
    // Centre c on the along axis for a circle through (-113, 0) and the corner: c = (133² - 113²)
    // / (2 x (113 - 54.1)) ≈ 41.8, radius ≈ 154.8, so the rim bulges less than a circle about the
    // axis.
    const double rimCentre = (cornerAcross * cornerAcross + cornerAlong * cornerAlong
                              - counterweightReachCentre * counterweightReachCentre)
                             / (2 * (counterweightReachCentre + cornerAlong));
    const double rimRadius = counterweightReachCentre + rimCentre;
    const double rim = s::circle(local, {rimCentre, 0}, rimRadius);
    // Both dot products are negative only inside a wedge of 66 degrees either side of -x, away
    // from the pin.
    const Vec2 sideNormalA{std::sin(half), std::cos(half)};
    const Vec2 sideNormalB{std::sin(half), -std::cos(half)};
    const double sides = s::intersect(s::dot(local, sideNormalA), s::dot(local, sideNormalB));
    return s::roundIntersect(rim, sides, 5);
}

double crankshaft(Vec2 local)
{
    // The arm runs from the hub to the pin at crankThrow along +x, as thick as the crank pin.
    const double arm = s::capsule(local, {0, 0}, {crankThrow, 0}, crankPinRadius);
    return s::unite(s::unite(s::circle(local, {0, 0}, hubRadius), arm), counterweight(local));
}

} // namespace tervak::engine
