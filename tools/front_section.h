#ifndef TERVAK_TOOLS_FRONT_SECTION_H
#define TERVAK_TOOLS_FRONT_SECTION_H

#include "indexed_image.h"

namespace tervak {

// Drawing 1 to 20: the engine cut through the cylinder's axis, crank at 18 x (drawing - 1)
// degrees past bottom dead centre.
IndexedImage drawFrontSection(int drawing);

} // namespace tervak

#endif
