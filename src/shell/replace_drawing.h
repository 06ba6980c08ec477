#pragma once
// A whole drawing put in place of the one on the canvas (brought back from a
// journal, or read from a file): one change of the history, so that Undo gives
// back the drawing before.

namespace vrex {

struct Editor;
struct PolylineStore;

// Only while the editor is idle: no change may be open. The drawing's
// registers are its own (a freshly read drawing selects nothing).
void replaceDrawing(Editor& editor, const PolylineStore& drawing);

} // namespace vrex
