#pragma once
// Where a click puts a vertex: at the pointer, or on what snapping takes;
// and where a picked-up vertex is held, the pointer plus what the arrow keys
// added. The click's steps and the precise editing both ask here.

#include "state/numbers.h"
#include "state/vertex.h"

namespace vrex {

struct Editor;

// The arrow keys have placed the vertex held: the pixel they chose stands,
// and snapping leaves it be.
bool placedByKeys(const Editor& editor);
// Where a click at `pointer` puts a vertex of skipLine: the pointer itself,
// or what snapping takes.
Vertex clickPosition(const Editor& editor, Vertex pointer, Integer skipLine);
// Where the picked-up vertex is held: the pointer plus what the keys added.
Vertex heldPosition(const Editor& editor);

} // namespace vrex
