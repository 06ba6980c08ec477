#pragma once
// Where a click lands when snapping is on: on a vertex of another line when
// one is near, else on the nearest pixel of another line's segment.
//
//   P0------P1        the pointer o within SnapReach of P1 takes P1 exactly;
//        o            nearer the middle, the pixel of P0-P1 closest to it.

#include "state/polyline_store.h"
#include "state/vertex.h"

#include <optional>

namespace vrex {

inline constexpr int SnapReach = 6; // pixels, measured from the pointer

struct SnapTarget {
    Vertex at;         // the position a click takes
    Integer line = 0;  // the line taken
    Integer point = 0; // its vertex, or the first vertex of its segment
    bool onSegment = false;
    bool operator==(const SnapTarget&) const = default;
};

// The nearest vertex of any line but skipLine within SnapReach; failing that,
// the nearest segment point of those lines within SnapReach, rounded to the
// pixel. Ties go to the earlier line and vertex.
std::optional<SnapTarget> FindSnapTarget(const PolylineStore& store, Vertex pointer, Integer skipLine);

} // namespace vrex
