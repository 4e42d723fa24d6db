#ifndef TERVAK_TOOLS_CUTAWAY_STILL_H
#define TERVAK_TOOLS_CUTAWAY_STILL_H

#include "indexed_image.h"

namespace tervak {

// Drawing 0: the same engine in a three-quarter perspective view, cut open, lit brightly.
IndexedImage drawPerspectiveStill();

} // namespace tervak

#endif
