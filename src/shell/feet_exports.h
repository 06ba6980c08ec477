#pragma once
// The lines out in feet: to a file in one of the feet formats (Ctrl+E), or
// to the clipboard (Ctrl+Shift+C).

#include <string>

namespace vrex {

struct Editor;

// The format by the path's ending (export/feet_formats.h); CSV for any other.
bool exportFeetTo(Editor& editor, const std::string& path);
void ExportFeetPressed(Editor& editor); // Ctrl+E
void CopyFeetPressed(Editor& editor);   // Ctrl+Shift+C

inline constexpr const char* ExportFeetDialogTitle = "Export in feet";

} // namespace vrex
