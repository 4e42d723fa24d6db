#ifndef TERVAK_TOOLS_SHAPE2D_H
#define TERVAK_TOOLS_SHAPE2D_H

#include <vector>

// Plane shapes as signed distances: negative inside, positive outside, in pixels. A pixel's
// centre lies at integer coordinates, so a span of pixels a..b has its edges at a - 0.5 and
// b + 0.5.
namespace tervak::shape2d {

struct Vec2 {
    double x = 0;
    double y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }
double dot(Vec2 a, Vec2 b);
double length(Vec2 a);

double circle(Vec2 p, Vec2 centre, double radius);
// Pixels x0..x1, y0..y1 inclusive, corners rounded by `radius`.
double box(Vec2 p, double x0, double y0, double x1, double y1, double radius = 0);
// The band of half-width `halfWidth` about the segment a-b, with round ends.
double capsule(Vec2 p, Vec2 a, Vec2 b, double halfWidth);
// The band about a-b whose half-width runs from `halfA` at a to `halfB` at b, flat ends.
double taperedBar(Vec2 p, Vec2 a, Vec2 b, double halfA, double halfB);
// Any simple polygon, by even-odd crossing; its corners stay sharp.
double polygon(Vec2 p, const std::vector<Vec2> &points);
// Ellipse about `centre`, approximately: exact sign, distance good near the edge.
double ellipse(Vec2 p, Vec2 centre, double radiusX, double radiusY);

inline double unite(double a, double b) { return a < b ? a : b; }
inline double intersect(double a, double b) { return a > b ? a : b; }
inline double subtract(double a, double b) { return a > -b ? a : -b; }
// An intersection whose corners are rounded by `radius`.
double roundIntersect(double a, double b, double radius);

} // namespace tervak::shape2d

#endif
