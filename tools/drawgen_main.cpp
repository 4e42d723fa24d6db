// Draws the 21 built-in drawings and writes them as RLE8 BMP files into the folder given.
#include "bmp_file.h"
#include "engine_geometry.h"
#include "front_section.h"
#include "palette.h"
#include "cutaway_still.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // This overload reports failure through error instead of throwing; a folder that already
    // exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    // Runs to frontSectionCount inclusive, 21 drawings: 0 is the perspective still, 1 to 20 the
    // front sections.
    for (int drawing = 0; drawing <= tervak::engine::frontSectionCount; ++drawing) {
        const tervak::IndexedImage image
            = drawing == 0 ? tervak::drawPerspectiveStill() : tervak::drawFrontSection(drawing);
        char name[32];
        // %02d gives drawing00.bmp to drawing20.bmp, the names the contact sheet reads.
        std::snprintf(name, sizeof name, "drawing%02d.bmp", drawing);
        const std::string failure
            = tervak::bmp::writeFile(folder / name, tervak::bmp::encode(image, tervak::drawingPalette()));
        // The first failed write ends the run; files already written stay.
        if (!failure.empty()) {
            std::fprintf(stderr, "%s\n", failure.c_str());
            return 1;
        }
    }
    return 0;
}
