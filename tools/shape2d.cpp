/*
 * Signed distances in pixels for plane shapes, plus a rounded way to combine two of them. Shapes
 * that use min, max, projection or crossing tests are built from dot and length, and callers test
 * the returned value against zero.
 */
#include "shape2d.h"

#include <algorithm>
#include <cmath>

namespace tervak::shape2d {

double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
double length(Vec2 a) { return std::sqrt(dot(a, a)); }

double circle(Vec2 p, Vec2 centre, double radius) { return length(p - centre) - radius; }

double box(Vec2 p, double x0, double y0, double x1, double y1, double radius)
{
    const Vec2 centre{(x0 + x1) / 2, (y0 + y1) / 2};
    // Adding 1 spans whole pixels, so x0 = 0, x1 = 3 puts the edges at -0.5 and 3.5. The half
    // sizes shrink by radius and the final subtraction grows them back, which rounds only the
    // corners.
    const Vec2 half{(x1 - x0 + 1) / 2 - radius, (y1 - y0 + 1) / 2 - radius};
    const Vec2 q{std::abs(p.x - centre.x) - half.x, std::abs(p.y - centre.y) - half.y};
    const Vec2 outside{std::max(q.x, 0.0), std::max(q.y, 0.0)};
    return length(outside) + std::min(std::max(q.x, q.y), 0.0) - radius;
}

double capsule(Vec2 p, Vec2 a, Vec2 b, double halfWidth)
{
    const Vec2 pa = p - a;
    const Vec2 ba = b - a;
    // h is the clamped position of p's projection along a-b, so the distance is measured to the
    // nearest point of the segment.
    const double h = std::clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
    return length(pa - ba * h) - halfWidth;
}

double taperedBar(Vec2 p, Vec2 a, Vec2 b, double halfA, double halfB)
{
    const Vec2 ba = b - a;
    const double len = length(ba);
    const Vec2 along = ba * (1 / len);
    const Vec2 pa = p - a;
    const double t = dot(pa, along);
    // across is p's distance from the line through a and b, taken by the 2D cross product with the
    // unit direction; the max with the end slab makes flat ends, and distances beyond the corners
    // are not exact.
    const double across = std::abs(pa.x * along.y - pa.y * along.x);
    const double half = halfA + (halfB - halfA) * std::clamp(t / len, 0.0, 1.0);
    const double side = across - half;
    const double ends = std::max(-t, t - len);
    return std::max(side, ends);
}

double polygon(Vec2 p, const std::vector<Vec2> &points)
{
    // best holds the smallest squared distance to any edge; j trails i starting at the last point,
    // so the last edge closes the polygon.
    double best = dot(p - points[0], p - points[0]);
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i, ++i) {
        const Vec2 e = points[j] - points[i];
        const Vec2 w = p - points[i];
        const Vec2 b = w - e * std::clamp(dot(w, e) / dot(e, e), 0.0, 1.0);
        best = std::min(best, dot(b, b));
        const bool below = points[i].y > p.y;
        const bool belowPrevious = points[j].y > p.y;
        // An edge counts only when it straddles p's horizontal line, and each such crossing to p's
        // right flips inside, so an odd count means inside.
        if (below != belowPrevious) {
            const double crossX = points[i].x + (p.y - points[i].y) * (points[j].x - points[i].x)
                                                    / (points[j].y - points[i].y);
            if (p.x < crossX)
                inside = !inside;
        }
    }
    return inside ? -std::sqrt(best) : std::sqrt(best);
}

double ellipse(Vec2 p, Vec2 centre, double radiusX, double radiusY)
{
    const Vec2 q{(p.x - centre.x) / radiusX, (p.y - centre.y) / radiusY};
    const double k = length(q);
    // Inside the ellipse k < 1, so the sign is exact; with radii 4 and 2 and p 4 to the right of
    // the centre, k = 1 and the result is 0.
    return (k - 1) * std::min(radiusX, radiusY);
}

double roundIntersect(double a, double b, double radius)
{
    const Vec2 u{std::max(a + radius, 0.0), std::max(b + radius, 0.0)};
    // Where both inputs are below -radius this gives max(a, b); near a corner the length term
    // rounds it: a = b = 0 with radius 2 gives 0.83, so the sharp corner lies outside.
    return std::min(std::max(a, b) + radius, 0.0) + length(u) - radius;
}

} // namespace tervak::shape2d
