#pragma once
// Picking a line by clicking inside its box, and the vertex nearest a click.
// Both searches return what they found; the caller keeps it in the registers.

#include "state/line_search_state.h"
#include "state/polyline_store.h"
#include "state/vertex.h"

#include <optional>

namespace vrex {

Vertex GetVertex(const PolylineStore& store, Integer line, Integer position);
// Strictly inside the line's vertex bounding box.
bool LineBoxContainsMouse(const PolylineStore& store, Integer line, Vertex mouse);
// How near a click must come to a line whose box has no inside (a flat water
// table, a vertical fault, a single vertex) to choose it.
inline constexpr int FlatLineReach = 3;
// Strictly inside the line's box or, for a box with no inside, within
// FlatLineReach pixels of the line.
bool LineTakesClick(const PolylineStore& store, Integer line, Vertex mouse);
// Within the line's box grown by FlatLineReach on every side, edges included:
// where a click edits the chosen line's points.
bool NearLineBox(const PolylineStore& store, Integer line, Vertex mouse);

// The next line, in the cycle the search keeps, whose box holds the click;
// NoSelection when none does, and then the cycle stays where it was.
Integer FindCandidateLine(const PolylineStore& store, LineSearchState& search, Vertex mouse, bool allLinesCandidates);

struct NearestVertex {
    Integer FoundLine = 0;
    Integer FoundPoint = 0; // a segment is named by its first vertex
    bool NearestIsSegment = false;
};
// The vertex nearest the click, or with insertFlag the segment midpoint when
// that is strictly nearer; nothing when no line has a vertex. lineFilter
// NoSelection means all lines.
std::optional<NearestVertex> FindNearestVertex(const PolylineStore& store, Vertex mouse, Integer lineFilter,
                                               bool insertFlag);

} // namespace vrex
