#pragma once
// Moving, inserting and deleting the vertices of the selected line.

#include "state/point_edit_state.h"

namespace vrex {

struct Editor;

enum class PointEditOutcome {
    NoLineSelected, // the dispatch ends here: no drop step and no redraw follow
    Edited,
    PoolFull, // a vertex to insert found no free slot; the click picked one up instead
};

// The click dispatch's point-editing step: picks up, inserts or deletes a
// vertex of the selected line.
PointEditOutcome PointEditStep(Editor& editor);
// The click dispatch's drop step: puts down the vertex picked up by an
// earlier click.
void DropStep(Editor& editor);
void MoveSelectedPoint(Editor& editor);

enum class InsertOutcome {
    Inserted,
    Refused, // no segment there, or the line has its 20 vertices
    PoolFull,
};

InsertOutcome InsertPointAfterFound(Editor& editor);
void DeleteFoundPoint(Editor& editor);

} // namespace vrex
