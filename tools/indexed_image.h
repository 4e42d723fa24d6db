/*
 * Holds a picture as one row-major run of palette indexes, with pixel (x, y) at y * width + x. at
 * and set do not check bounds; contains is the test a caller makes first.
 */
#ifndef TERVAK_TOOLS_INDEXED_IMAGE_H
#define TERVAK_TOOLS_INDEXED_IMAGE_H

#include <cstdint>
#include <vector>

namespace tervak {

// A picture of palette indexes, top row first.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    IndexedImage() = default;
    IndexedImage(int w, int h, std::uint8_t fill)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

    std::uint8_t at(int x, int y) const { return pixels[index(x, y)]; }
    void set(int x, int y, std::uint8_t value) { pixels[index(x, y)] = value; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

private:
    // Both factors are cast before multiplying, so large pictures cannot overflow int.
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

} // namespace tervak

#endif
