#ifndef TERVAK_TOOLS_SAMPLE_RENDERER_H
#define TERVAK_TOOLS_SAMPLE_RENDERER_H

#include "indexed_image.h"
#include "surface_samples.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tervak::surfaces {

// Where the camera stands: turned about the vertical axis, tilted to look down, then leaning
// sideways, looking at `target` from `eyeDistance` away.
struct Camera {
    double yawDegrees = 0;
    double pitchDegrees = 0;
    double rollDegrees = 0;
    Vec3 target;
    double eyeDistance = 1000;
};

// Renders surface samples in perspective into a picture of palette indexes: the nearest
// sample of each pixel wins, faces turned from the eye are skipped, and no colours blend.
class SampleRenderer {
public:
    using Scene = std::function<void(const Sink &)>;

    SampleRenderer(const Camera &camera, Vec3 towardsLight);

    // Scales and places what the scene shows so that it fills the room between the given
    // pixel edges, centred.
    void fit(const Scene &scene, double left, double top, double right, double bottom);
    void paint(const Scene &scene, IndexedImage &image);
    // Darkens the pixels where a part stands in front of another part or of the background.
    void outline(IndexedImage &image, const std::function<std::uint8_t(std::uint8_t)> &darker) const;

private:
    struct Rows {
        Vec3 x, y, z;
    };
    Rows turn_;
    Vec3 target_;
    double eyeDistance_;
    Vec3 light_;
    double scale_ = 1;
    shape2d::Vec2 offset_;
    int width_ = 0;
    std::vector<double> depth_;
    std::vector<int> part_;

    Vec3 turned(Vec3 p) const;
    Vec3 view(Vec3 p) const;
    shape2d::Vec2 project(Vec3 p) const;
    bool facesEye(Vec3 p, Vec3 normal) const;
    double brightness(Vec3 normal) const;
};

} // namespace tervak::surfaces

#endif
