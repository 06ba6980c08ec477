#pragma once
// Whether the drawing as it stands is written: the one home of that state.
// Writing the export file and opening one note it; the journal's end asks it.

#include "state/polyline_store.h"

#include <string>

namespace vrex {

struct Editor;

// The export file's text of the store; empty for one the writer cannot walk.
std::string drawingText(const PolylineStore& store);
// The drawing as it stands is in the export file, or was just opened from
// one: an end now loses nothing.
void noteDrawingSaved(Editor& editor);
bool unwrittenChanges(const Editor& editor);

} // namespace vrex
