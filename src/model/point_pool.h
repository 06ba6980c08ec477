#pragma once
// Taking and freeing the vertex slots of the pool the lines share.

#include "state/polyline_store.h"

#include <optional>

namespace vrex {

// Hands out the lowest free slot, marked in use (growing the high-water mark only when no
// lower slot is free). Nothing, and no change, when all 55 are taken.
std::optional<Integer> AllocatePoint(PolylineStore& store);

// Frees a slot unless more than one vertex refers to it.
void ReleasePoint(PolylineStore& store, Integer slot);

} // namespace vrex
