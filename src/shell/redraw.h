#pragma once
// The redraw after a change: every step that alters the drawing or the
// selection ends with it. There is no incremental update: the whole scene is
// rebuilt from the store and drawn.

namespace vrex {

struct Editor;

// Without pacing: after a click, a command or an undo step.
void RedrawAfterClick(Editor& editor);
// Forgets the last search's results, before a paced update, a click or a reset.
void ClearResultFlags(Editor& editor);

} // namespace vrex
