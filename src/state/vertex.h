#pragma once
// A position on the canvas, in pixels.

#include "state/numbers.h"

namespace vrex {

struct Vertex {
    Integer X = 0;
    Integer Y = 0;
    bool operator==(const Vertex&) const = default;
};

} // namespace vrex
