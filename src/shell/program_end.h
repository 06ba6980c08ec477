#pragma once
// The two ways the program ends, and the end itself.

namespace vrex {

struct Editor;

// "END": ends the program at once, nothing written.
void EndPressed(Editor& editor);
// "Write && End" on the cross-section panel: writes the export file, and ends
// only once it is written.
void WriteAndEndPressed(Editor& editor);

// The end, in its order: the journal, then the windows, then the exit.
void EndProgram(Editor& editor);

} // namespace vrex
