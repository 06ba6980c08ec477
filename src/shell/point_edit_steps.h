#pragma once
// The click dispatch's point-editing and drop steps: a left click picks up
// the nearest vertex of the selected line (inserting one first when the
// click is nearer a segment's midpoint), a right click deletes it, and the
// next click puts the vertex picked up down where it is.

#include "state/editor.h"

namespace vrex {

enum class PointEditOutcome {
    NoLineSelected, // the dispatch ends here: no drop step and no redraw follow
    Edited,
    PoolFull, // a vertex to insert found no free slot; the click picked one up instead
};

PointEditOutcome PointEditStep(Editor& editor);
void DropStep(Editor& editor);

} // namespace vrex
