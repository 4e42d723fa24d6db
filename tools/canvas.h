#ifndef TERVAK_TOOLS_CANVAS_H
#define TERVAK_TOOLS_CANVAS_H

#include "indexed_image.h"
#include "shape2d.h"

#include <algorithm>
#include <cstdint>

namespace tervak {

// Fills shapes given as signed distances, pixel by pixel: a pixel belongs to a shape when
// its centre lies inside. No blending, so every pixel keeps an exact palette index.
class Canvas {
public:
    explicit Canvas(IndexedImage &image) : image_(image) {}

    // `distance(p)` is the shape, `ink(p, depth)` the index for a pixel `depth` inside it.
    template <typename Distance, typename Ink>
    void fill(int x0, int y0, int x1, int y1, Distance distance, Ink ink)
    {
        x0 = std::max(x0, 0);
        y0 = std::max(y0, 0);
        x1 = std::min(x1, image_.width - 1);
        y1 = std::min(y1, image_.height - 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const shape2d::Vec2 p{static_cast<double>(x), static_cast<double>(y)};
                const double d = distance(p);
                if (d < 0)
                    image_.set(x, y, static_cast<std::uint8_t>(ink(p, -d)));
            }
    }

    template <typename Distance, typename Ink>
    void fill(Distance distance, Ink ink)
    {
        fill(0, 0, image_.width - 1, image_.height - 1, distance, ink);
    }

private:
    IndexedImage &image_;
};

} // namespace tervak

#endif
