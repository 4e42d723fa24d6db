/*
 * Paints one drawing of the engine's front section into a palette-indexed picture.
 * drawFrontSection builds a FrontSection for the drawing's crank pose and calls draw, which fills
 * one shape after another onto a single canvas. Each fill paints over what earlier fills left, so
 * the call order in draw is a back-to-front order. Each fill pairs a signed-distance shape with an
 * ink that picks a palette index for each pixel. The inks share the colour table from partColours
 * and the pose's crown row, pin centres and crank direction.
 */
#include "front_section.h"

#include "canvas.h"
#include "engine_geometry.h"
#include "engine_shapes.h"
#include "part_colours.h"
#include "shading.h"

#include <cmath>

namespace tervak {

using namespace engine;
using shape2d::Vec2;
namespace s = shape2d;

namespace {

class FrontSection {
public:
    explicit FrontSection(int drawing)
        : pose_(poseOfDrawing(drawing)), image_(pictureWidth, pictureHeight, partColours().white), canvas_(image_)
    {
    }

    // The hollows and the piston's inside come first, so the rod, the piston's near half, the
    // crankshaft, the casing's cut faces and the collar cover them; moving a call later lets it
    // hide the parts now drawn over it.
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
    // canvas_ is built from image_ in the constructor, so it must stay declared after image_,
    // because members are initialised in declaration order.
    Canvas canvas_;

    int crown() const { return pose_.crownRow; }

    void drawInnerSurfaces()
    {
        const auto &inner = c_.inner;
        // The across value runs from 0 at the axis to just under -1 at the right wall, that is
        // -(boreRight - axisX) / (boreRight - axisX + 0.5). It is negated, unlike the piston's and
        // the collar's outer surfaces, so the hollow shades the opposite way.
        canvas_.fill(boreLeft, boreTop, boreRight, 440, bore, [&](Vec2 p, double) {
            return shading::roundSurface(-(p.x - axisX) / (boreRight - axisX + 0.5), inner, 1);
        });
        // Pixels within 1.5 of the cone's edge take inner[4]; the rest split at six rows above the
        // bore's top.
        canvas_.fill(boreLeft, 0, boreRight, boreTop + 2, headCone,
                     [&](Vec2 p, double depth) { return depth < 1.5 ? inner[4] : p.y < boreTop - 6 ? inner[3] : inner[2]; });
        canvas_.fill(channelLeft, 0, channelRight, channelFloor + 2, channel, [&](Vec2 p, double) {
            return shading::roundSurface(-(p.x - axisX) / (channelRight - axisX + 0.5), inner, 3);
        });
        const double ductMiddle = (ductPassageLeft + ductPassageRight) / 2.0;
        // The duct's passage first: the crankcase's inside takes over where they meet.
        canvas_.fill(ductPassageLeft - 2, 150, ductPassageRight, 470, ductPassage, [&](Vec2 p, double) {
            return shading::roundSurface((p.x - ductMiddle) / 16.5, inner, 2);
        });
        // The crankcase's inside is shaded only by how deep each pixel lies within the shape.
        canvas_.fill(0, 300, pictureWidth - 1, pictureHeight - 1, crankcaseInside, [&](Vec2, double depth) {
            return shading::edgeDarkening(depth, inner, 1, {2, 2, 3, 4, 5, 6, 8});
        });
        canvas_.fill(boreRight, mouthTop, ductPassageLeft, mouthBottom, mouth, [&](Vec2, double) { return inner[3]; });
        // The far-wall port and the collar's window are filled with the background white, which
        // leaves them as openings.
        canvas_.fill(boreLeft - 12, openingBoreTop, boreLeft + 40, openingBoreBottom, farWallPort,
                     [&](Vec2, double) { return c_.white; });
        canvas_.fill(windowLeft, windowTop, windowRight, windowBottom, collarWindow, [&](Vec2, double) { return c_.white; });
    }

    void drawPistonInside()
    {
        // The inside starts below the crown's thickness and runs to the skirt's last row; only the
        // far half shows it, from right of the axis to the skirt wall's inner face.
        const int top = crown() + crownThickness;
        const int bottom = crown() + pistonHeight - 1;
        const int wallInside = boreRight - skirtWall;
        canvas_.fill(static_cast<int>(axisX) + 1, top, wallInside, bottom,
                     [&](Vec2 p) { return s::box(p, axisX + 1, top, wallInside, bottom); },
                     [&](Vec2 p, double) {
                         // The far half's inside, darker into the corner under the crown.
                         const double fromWall = wallInside - p.x;
                         const double fromCrown = p.y - top;
                         // The bands darken towards the wall and the crown: a pixel 5 from the
                         // wall and 20 below the crown takes piston[7], and one 30 from the wall
                         // and 20 below takes piston[5].
                         if (fromWall < 3 || fromCrown < 3)
                             return c_.piston[8];
                         if (fromWall < 10 || fromCrown < 8)
                             return c_.piston[7];
                         return fromWall < 24 ? c_.piston[6] : c_.piston[5];
                     });
        // The pin boss on the far side.
        auto boss = [&](Vec2 p) {
            // The boss is clipped to the inside's box, so it never spills over the crown or the
            // skirt wall.
            return s::intersect(s::circle(p, pose_.gudgeonPin, 36), s::box(p, axisX + 1, top, wallInside, bottom));
        };
        canvas_.fill(boss, [&](Vec2 p, double) {
            // Pixels within 2.5 of the boss's circle form its dark rim.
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
        // This gives a 2.5-pixel rodEdge outline around the united small end, shank and big end.
        canvas_.fill(rod, [&](Vec2, double depth) { return depth < 2.5 ? c_.rodEdge : c_.rod; });
    }

    void drawPistonOutside()
    {
        const int top = crown();
        const int bottom = crown() + pistonHeight - 1;
        const int half = static_cast<int>(axisX);
        // The cut-out reaches 20 rows past the skirt's bottom, so it opens through the skirt's
        // lower edge.
        auto cutout = [&](Vec2 p) { return s::box(p, 104, top + skirtCutoutTop, 160, bottom + 20, 10); };
        auto leftHalf = [&](Vec2 p) { return s::subtract(s::box(p, boreLeft, top, half, bottom), cutout(p)); };
        canvas_.fill(boreLeft, top, half, bottom, leftHalf, [&](Vec2 p, double) {
            const double across = (p.x - axisX) / (boreRight - axisX + 0.5);
            const int below = static_cast<int>(p.y) - top;
            // The ring band is tested before the cut-out, so rows ringTop to ringBottom always
            // show the ring.
            if (below >= ringTop && below <= ringBottom)
                return shading::roundSurface(across, c_.ring, 0);
            if (cutout(p) < 2.5)
                return c_.piston[7]; // the skirt's thickness at the cut-out's edge
            return shading::roundSurface(across, c_.piston, 1);
        });

        // Right of the axis, only the crown slab and the skirt wall are solid; between them the
        // inside drawn earlier stays visible.
        auto cutFaces = [&](Vec2 p) {
            return s::unite(s::box(p, half + 1, top, boreRight, top + crownThickness - 1),
                            s::box(p, boreRight - skirtWall + 1, top, boreRight, bottom));
        };
        canvas_.fill(half + 1, top, boreRight, bottom, cutFaces, [&](Vec2 p, double) {
            const int below = static_cast<int>(p.y) - top;
            // The outer 7 pixels of the ring rows on the cut face show the ring sitting in its
            // groove.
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
            // The row is counted from the crown, so the mixed pattern moves with the piston
            // instead of staying fixed to the picture.
            return shading::pixelMix(static_cast<int>(p.x), static_cast<int>(p.y) - top, c_.crankMix);
        });
    }

    void drawCrankshaft()
    {
        // across is along turned a quarter turn, as (-y, x), so local x runs towards the crank
        // pin.
        const CrankFrame frame{pose_.pinDirection, {-pose_.pinDirection.y, pose_.pinDirection.x}};
        canvas_.fill([&](Vec2 p) { return crankshaft(frame.local(p)); }, [&](Vec2 p, double depth) {
            const Vec2 local = frame.local(p);
            const double fromAxis = s::length(local);
            const double fromPin = s::length(local - Vec2{crankThrow, 0});
            // The tests run in order, so the outer 3.5 pixels of edge shading override the centre
            // mark, the journal ring, the pin ring and the counterweight rim.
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
            // This draws a ring 30 to 35 pixels from the pin's centre, which sits at (crankThrow,
            // 0) in the turning frame.
            if (fromPin >= 30 && fromPin < 35)
                return c_.crankDark[1];
            const double weight = counterweight(local);
            if (weight < 0 && weight > -6 && fromAxis > hubRadius + 4)
                return c_.crankDark[0]; // the counterweight's rim turning away

            // The mix is indexed by floored local coordinates, so its pattern turns with the
            // shaft.
            return shading::pixelMix(static_cast<int>(std::floor(local.x)), static_cast<int>(std::floor(local.y)),
                                     c_.crankMix);
        });
    }

    void drawCasingCut()
    {
        // The casing is drawn after the crankshaft so the cut faces cover any part of it that
        // overlaps the casing.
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
            // Unlike the bore's, this across value is not negated, because the collar is an outer
            // surface.
            return shading::roundSurface((p.x - axisX) / (wallRightOuter - axisX + 0.5), c_.inner, 1);
        });
    }
};

} // namespace

// Each call builds a fresh FrontSection, so nothing carries over between drawings.
IndexedImage drawFrontSection(int drawing) { return FrontSection(drawing).draw(); }

} // namespace tervak
