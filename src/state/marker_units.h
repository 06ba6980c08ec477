#pragma once
// The size of a marker's unit, set at start-up from the canvas width.

#include "state/numbers.h"

namespace vrex {

struct MarkerUnits {
    Single MarkerScale = 0;
    Single MarkerUnitX = 0; // pixels per unit of marker size
    Single MarkerUnitY = 0;
};

} // namespace vrex
