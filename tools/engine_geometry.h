#ifndef TERVAK_TOOLS_ENGINE_GEOMETRY_H
#define TERVAK_TOOLS_ENGINE_GEOMETRY_H

#include "shape2d.h"

// The engine's parts as they lie in the front section, in pixels of the 333 x 700 picture.
namespace tervak::engine {

inline constexpr int pictureWidth = 333;
inline constexpr int pictureHeight = 700;
inline constexpr int frontSectionCount = 20;
inline constexpr double degreesPerDrawing = 18;

// Cylinder: pixel columns of the bore and walls, its axis, where the bore ends in the head.
inline constexpr int boreLeft = 92;
inline constexpr int boreRight = 240;
inline constexpr double axisX = 166;
inline constexpr int wallLeftOuter = 68;
inline constexpr int wallRightOuter = 264;
inline constexpr int boreTop = 41;
inline constexpr int headOuterTop = 32; // at the walls' outer faces
inline constexpr int channelLeft = 152;
inline constexpr int channelRight = 180;
inline constexpr int engineTop = 6;
inline constexpr int channelFloor = 27; // where the head's cone meets the channel

// Crankcase and crankshaft.
inline constexpr shape2d::Vec2 crankAxis{166, 529.4};
inline constexpr double crankcaseOuterRadius = 163.8;
inline constexpr double crankcaseWall = 15;
inline constexpr double crankThrow = 74.5;
inline constexpr double rodLength = 298;
inline constexpr double hubRadius = 45;
inline constexpr double journalRingInner = 28;
inline constexpr double journalRingOuter = 37;
inline constexpr double crankPinRadius = 44;
inline constexpr double counterweightHalfAngleDegrees = 66;
inline constexpr double counterweightReachCentre = 113;
inline constexpr double counterweightReachCorner = 133;
inline constexpr double bigEndRadius = 66;

// Piston.
inline constexpr int crownAboveGudgeon = 110;
inline constexpr int pistonHeight = 220;
inline constexpr int ringTop = 9;     // below the crown
inline constexpr int ringBottom = 12; // below the crown
inline constexpr double gudgeonPinRadius = 23;
inline constexpr double gudgeonHoleRadius = 11;
inline constexpr int crownThickness = 14;
inline constexpr int skirtWall = 12;
inline constexpr int skirtCutoutTop = 138; // below the crown

// The opening through the left wall: rows at the wall's outer face and at the bore.
inline constexpr int openingOuterTop = 170;
inline constexpr int openingOuterBottom = 220;
inline constexpr int openingBoreTop = 163;
inline constexpr int openingBoreBottom = 212;

// The collar and its window.
inline constexpr int collarLeft = 68;
inline constexpr int collarRight = 180;
inline constexpr int collarTop = 222;
inline constexpr int collarBottom = 300;
inline constexpr int windowLeft = 106;
inline constexpr int windowRight = 165;
inline constexpr int windowTop = 229;
inline constexpr int windowBottom = 289;

// The duct on the right and its mouth into the bore.
inline constexpr int ductPassageLeft = 254;
inline constexpr int ductPassageRight = 285;
inline constexpr int ductOuterWallRight = 293;
inline constexpr int ductBendY = 200; // the straight passage ends here and bends over
inline constexpr int mouthTop = 175;
inline constexpr int mouthBottom = 249;

// Where the moving parts stand in one front section.
struct Pose {
    double phiDegrees = 0;     // crank angle past bottom dead centre, counter-clockwise on screen
    shape2d::Vec2 crankPin;    // centre
    shape2d::Vec2 gudgeonPin;  // centre
    shape2d::Vec2 pinDirection; // unit vector from the crank axis towards the crank pin
    int crownRow = 0;          // the piston's top row
};

// Drawing 1 is bottom dead centre; each further drawing turns the crank 18 degrees on.
Pose poseOfDrawing(int drawing);
Pose poseAtAngle(double phiDegrees);

} // namespace tervak::engine

#endif
