#pragma once
// Opening, growing and removing lines. None of these redraws.

#include "state/point_edit_state.h"
#include "state/polyline_store.h"
#include "state/vertex.h"

#include <optional>

namespace vrex {

enum class NewLineOutcome {
    Opened,
    TableFull, // 43 lines already: nothing changed
};

// Opens an empty line at the end of the table and selects it, unless the
// table is full.
NewLineOutcome NewLine(PolylineStore& store);

enum class AppendOutcome {
    Appended,
    NoOpenLine,
    LineFull, // the line has its 20 vertices
    PoolFull, // the drawing has its 55 vertices
};

// Appends a vertex at `at` to the line being digitised, the last line of the
// table, within the 20-vertex and 55-vertex limits; a refused vertex changes
// nothing.
AppendOutcome AppendPoint(PolylineStore& store, Vertex at);
// Takes the last vertex back off the line being digitised and frees its
// slot; nothing when that line has no vertex.
std::optional<Vertex> takeBackLastPoint(PolylineStore& store);

// Removes SelectedLine, frees its slots and closes the gap; a vertex being
// dragged follows its line down, or is forgotten with it.
void DeleteSelectedLine(PolylineStore& store, PointEditState& drag);
// Discards the line being digitised.
void CancelNewLine(PolylineStore& store, PointEditState& drag);

} // namespace vrex
