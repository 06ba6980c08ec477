#pragma once
// The click dispatch's vertex steps: a click while adding a line appends a
// vertex; in point editing a left click picks up the nearest vertex of the
// selected line (inserting one first when the click is nearer a segment's
// midpoint), a right click deletes it, and the next click puts the vertex
// picked up down where it is held.

#include "state/editor.h"

namespace vrex {

enum class PointEditOutcome {
    NoLineSelected, // the dispatch ends here: no drop step and no redraw follow
    Edited,
    PoolFull, // a vertex to insert found no free slot; the click picked one up instead
};

// The vertex appended to the line being added; false, with the limit in the
// prompt line, when a limit refuses it.
bool AddLineVertex(Editor& editor, Vertex at);
PointEditOutcome PointEditStep(Editor& editor);
void DropStep(Editor& editor);
// The picked-up vertex put down at `at`; point editing goes on.
void dropVertexAt(Editor& editor, Vertex at);

} // namespace vrex
