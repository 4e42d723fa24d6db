#include "perspective_still.h"

#include "engine_geometry.h"
#include "part_colours.h"

namespace tervak {

IndexedImage drawPerspectiveStill()
{
    return IndexedImage(engine::pictureWidth, engine::pictureHeight, partColours().white);
}

} // namespace tervak
