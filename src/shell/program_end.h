#pragma once
// The two ways the program ends, and the end itself.

namespace vrex {

struct Editor;

// "END", Ctrl+Q or a close request on the main window: ends the program at
// once, nothing written; the journal keeps changes not written.
void EndPressed(Editor& editor);
// "Write && End" on the cross-section panel: writes the export file, and ends
// only once it is written.
void WriteAndEndPressed(Editor& editor);

// A close request on the cross-section panel, which stays open: the status
// line says how to end.
void PanelCloseRefused(Editor& editor);

// The end, in its order: the journal, then the windows, then the exit.
void EndProgram(Editor& editor);

inline constexpr const char* PanelStaysOpenMessage = "END or Ctrl+Q ends the program; Write & End writes, then ends";

} // namespace vrex
