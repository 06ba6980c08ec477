#pragma once
// Moving, inserting and deleting the vertices of a line.

#include "state/point_edit_state.h"
#include "state/polyline_store.h"
#include "state/vertex.h"

namespace vrex {

// Whether (line, position) is a vertex of the drawing: entries above a line's
// PointCount are stale and may name another line's slot.
bool namesVertex(const PolylineStore& store, Integer line, Integer position);

// Moves the vertex picked up to `to`; nothing when the drag names no vertex
// of the drawing.
void MoveSelectedPoint(PolylineStore& store, const PointEditState& drag, Vertex to);

enum class InsertOutcome {
    Inserted,
    Refused, // no segment there, or the line has its 20 vertices
    PoolFull,
};

// Puts a vertex at `at` into the segment that starts at FoundPoint of
// FoundLine; FoundPoint and SelectedPoint then name the new vertex.
InsertOutcome InsertPointAfterFound(PolylineStore& store, Vertex at);
// Deletes FoundPoint of FoundLine, and the line with its only vertex; a
// vertex being dragged keeps its name, or is forgotten with it.
void DeleteFoundPoint(PolylineStore& store, PointEditState& drag);

} // namespace vrex
