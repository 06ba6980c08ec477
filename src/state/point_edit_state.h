#pragma once
// The vertex being dragged while points are edited.

#include "state/numbers.h"
#include "state/vertex.h"

namespace vrex {

struct PointEditState {
    // The vertex picked up, remembered at the pick so that paced moves and the
    // drop move that vertex whatever line a later search selects.
    Integer DragLine = 0;
    Integer DragPoint = 0;
    // Set by the click that picks a vertex up, so the same click does not drop it.
    bool JustPicked = false;
    // Where the arrow keys put the vertex, from the pointer: it keeps that
    // offset as the pointer moves, and the drop keeps it too.
    Vertex Offset;
};

} // namespace vrex
