#pragma once
// The colours the scene is drawn in, set once at start-up.

#include "state/palette.h"

namespace vrex {

void DefinePalette(Palette& palette);

} // namespace vrex
