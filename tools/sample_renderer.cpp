/*
 * Projects sampled surface points through a perspective camera into a palette-index image with a
 * depth buffer, then draws dark outlines from that buffer. The constructor folds the camera's
 * three turns into one matrix, and view, project, facesEye and brightness all work in that camera
 * frame, where the eye sits on the +z axis at eyeDistance from the target. fit runs the scene once
 * to find its projected extent and sets scale_ and offset_. paint runs it again and fills depth_
 * and part_, which outline then reads, so the calls go fit, paint, outline, on one image size.
 */
#include "sample_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace tervak::surfaces {

using shape2d::Vec2;

namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// Turns p by yaw about the y axis, then pitch about the x axis, then roll about the z axis,
// recomputing the sines and cosines on every call.
Vec3 rotated(const Camera &c, Vec3 p)
{
    const double yaw = radians(c.yawDegrees);
    const double pitch = radians(c.pitchDegrees);
    const double roll = radians(c.rollDegrees);
    const Vec3 a{p.x * std::cos(yaw) + p.z * std::sin(yaw), p.y, -p.x * std::sin(yaw) + p.z * std::cos(yaw)};
    const Vec3 b{a.x, a.y * std::cos(pitch) - a.z * std::sin(pitch), a.y * std::sin(pitch) + a.z * std::cos(pitch)};
    return {b.x * std::cos(roll) - b.y * std::sin(roll), b.x * std::sin(roll) + b.y * std::cos(roll), b.z};
}

// A darker line needs the part behind to lie at least this far back.
constexpr double outlineDepthStep = 3;

} // namespace

SampleRenderer::SampleRenderer(const Camera &camera, Vec3 towardsLight)
    : target_(camera.target), eyeDistance_(camera.eyeDistance), light_(normalised(towardsLight))
{
    const Vec3 ex = rotated(camera, {1, 0, 0});
    const Vec3 ey = rotated(camera, {0, 1, 0});
    const Vec3 ez = rotated(camera, {0, 0, 1});
    // The turned unit axes become the matrix's columns, so turned(p) gives the same result as
    // rotated(camera, p) with the trigonometry done once.
    turn_ = {{ex.x, ey.x, ez.x}, {ex.y, ey.y, ez.y}, {ex.z, ey.z, ez.z}};
}

Vec3 SampleRenderer::turned(Vec3 p) const { return {dot(turn_.x, p), dot(turn_.y, p), dot(turn_.z, p)}; }

Vec3 SampleRenderer::view(Vec3 p) const { return turned(p - target_); }

Vec2 SampleRenderer::project(Vec3 p) const
{
    const Vec3 v = view(p);
    // The eye looks down -z from z = eyeDistance, so a point at the target's depth keeps its size
    // and nearer points grow: with eyeDistance 1000, v.z = 500 gives k = 2. y is negated because
    // image rows grow downwards.
    const double k = eyeDistance_ / (eyeDistance_ - v.z);
    return {v.x * k, -v.y * k};
}

bool SampleRenderer::facesEye(Vec3 p, Vec3 normal) const
{
    const Vec3 v = view(p);
    // The second vector runs from the point to the eye in the camera frame; a positive dot product
    // means the surface turns towards the eye.
    return dot(turned(normal), Vec3{-v.x, -v.y, eyeDistance_ - v.z}) > 0;
}

// light_ is compared with the turned normal, so towardsLight is taken in the camera frame and the
// lighting stays fixed relative to the camera.
double SampleRenderer::brightness(Vec3 normal) const { return std::clamp(dot(turned(normal), light_), 0.0, 1.0); }

void SampleRenderer::fit(const Scene &scene, double left, double top, double right, double bottom)
{
    double x0 = std::numeric_limits<double>::max();
    double x1 = -x0;
    double y0 = x0;
    double y1 = -x0;
    scene([&](Vec3 point, Vec3 normal, const Ink &ink, int) {
        // Full brightness is used only to ask whether the sample is a hole; holes and faces turned
        // away do not widen the extent.
        if (!facesEye(point, normal) || ink(point, 1) < 0)
            return;
        const Vec2 q = project(point);
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    });
    // A sample lands on the pixel its projection falls in; keep clear of the room's edges.
    const double margin = 0.6;
    // One scale for both axes keeps proportions, and the tighter axis decides it: a 10-unit-wide
    // extent in a 100-pixel room gets (100 - 1.2) / 10 = 9.88 pixels per unit.
    scale_ = std::min((right - left - 2 * margin) / (x1 - x0), (bottom - top - 2 * margin) / (y1 - y0));
    offset_ = {(left + right) / 2 - (x0 + x1) / 2 * scale_, (top + bottom) / 2 - (y0 + y1) / 2 * scale_};
}

void SampleRenderer::paint(const Scene &scene, IndexedImage &image)
{
    width_ = image.width;
    const auto count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    // outline treats part 0 as background, so parts that need outlines must be passed as non-zero.
    depth_.assign(count, -std::numeric_limits<double>::max());
    part_.assign(count, 0);
    scene([&](Vec3 point, Vec3 normal, const Ink &ink, int part) {
        if (!facesEye(point, normal))
            return;
        const Vec2 q = project(point);
        const int x = static_cast<int>(std::floor(q.x * scale_ + offset_.x));
        const int y = static_cast<int>(std::floor(q.y * scale_ + offset_.y));
        if (!image.contains(x, y))
            return;
        const std::size_t at = static_cast<std::size_t>(y * width_ + x);
        const double z = view(point).z;
        // Larger view z lies nearer the eye, so a sample wins a pixel only when it is nearer than
        // what is there. Ink is asked only for winners, and a hole leaves the pixel to samples
        // behind it. Pixels no sample reaches keep whatever the image held.
        if (z <= depth_[at])
            return;
        const int colour = ink(point, brightness(normal));
        if (colour < 0)
            return;
        depth_[at] = z;
        part_[at] = part;
        image.set(x, y, static_cast<std::uint8_t>(colour));
    });
}

void SampleRenderer::outline(IndexedImage &image, const std::function<std::uint8_t(std::uint8_t)> &darker) const
{
    const IndexedImage drawn = image;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y * width_ + x);
            if (part_[at] == 0)
                continue;
            bool edge = false;
            for (const auto &[dx, dy] : std::array<std::array<int, 2>, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}) {
                if (!image.contains(x + dx, y + dy))
                    continue;
                const std::size_t next = static_cast<std::size_t>((y + dy) * width_ + x + dx);
                // A pixel is an edge when a neighbour is background or belongs to another part
                // lying more than outlineDepthStep further back: at depth 10, a neighbour at 6
                // marks it but one at 8 does not. Only the nearer side where parts meet gets the
                // line, and neighbours outside the image never count.
                if (part_[next] == 0 || (part_[next] != part_[at] && depth_[next] < depth_[at] - outlineDepthStep))
                    edge = true;
            }
            if (edge)
                image.set(x, y, darker(drawn.at(x, y)));
        }
}

} // namespace tervak::surfaces
