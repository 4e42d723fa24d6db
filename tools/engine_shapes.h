#ifndef TERVAK_TOOLS_ENGINE_SHAPES_H
#define TERVAK_TOOLS_ENGINE_SHAPES_H

#include "engine_geometry.h"
#include "shape2d.h"

// The engine's parts as plane shapes in the front section's pixels (signed distances).
namespace tervak::engine {

// Hollows of the casing: the bore, the head's cone and channel, the crankcase, the duct.
double bore(shape2d::Vec2 p);
double headCone(shape2d::Vec2 p);
double channel(shape2d::Vec2 p);
double crankcaseInside(shape2d::Vec2 p);
double ductPassage(shape2d::Vec2 p);
double mouth(shape2d::Vec2 p);
// The port in the bore's far wall behind the left opening.
double farWallPort(shape2d::Vec2 p);
// The cut faces of cylinder, head, crankcase and duct.
double casingCut(shape2d::Vec2 p);
double collar(shape2d::Vec2 p);
double collarWindow(shape2d::Vec2 p);

// The crankshaft's own frame, turning with it.
struct CrankFrame {
    shape2d::Vec2 along;  // towards the crank pin
    shape2d::Vec2 across; // a quarter turn on from `along`
    shape2d::Vec2 local(shape2d::Vec2 p) const
    {
        const shape2d::Vec2 d = p - crankAxis;
        return {shape2d::dot(d, along), shape2d::dot(d, across)};
    }
};

// In the crankshaft's own frame: the pin lies along +x at the throw.
double counterweight(shape2d::Vec2 local);
double crankshaft(shape2d::Vec2 local);

} // namespace tervak::engine

#endif
