#pragma once
// Keeping the drawing in the export file without ending, and reading an
// export file back in as the drawing.

#include "export/cad_import.h"
#include "state/polyline_store.h"
#include "state/section.h"

#include <optional>
#include <string>
#include <string_view>

namespace vrex {

struct Editor;

// Writes the export file as "Write && End" does. The path written, or
// nothing, with the reason in the prompt line.
std::optional<std::string> writeExportReporting(Editor& editor);
// Ctrl+Shift+W: the export file written, the program going on in its mode,
// the status line saying where.
void WriteWithoutEnding(Editor& editor);

// The drawing and its section replaced whole, as another section is: the
// editor idle afterwards, the undo history begun afresh and the canvas
// redrawn.
void ReplaceDrawing(Editor& editor, PolylineStore drawing, Section section);

// "Could not open PATH: reason" in the prompt line; the drawing untouched.
void refuseOpening(Editor& editor, const std::string& path, const std::string& reason);

// "record N: reason", as a refusal to read a drawing is told.
std::string refusalText(const ImportRefusal& refusal);

// The export file's text read as the drawing, or refused with the record in
// the prompt line and the drawing untouched. Without a section, the frame is
// the one the program starts with, no picture, and the prompt says so.
bool OpenDrawing(Editor& editor, const std::string& path, std::string_view text,
                 std::optional<Section> section = std::nullopt);
inline constexpr const char* WrittenToMessage = "Written to ";
// Around why the export file cannot take a larger section: how to keep it.
inline constexpr const char* NotWrittenMessage = "Not written: ";
inline constexpr const char* KeepLargerDrawingAdvice = ". Ctrl+S keeps it all in the section document";
inline constexpr const char* OpenedMessage = "Opened ";
// The keys these name are the command table's for setting the feet and for
// saving (a test holds them to it).
inline constexpr const char* FeetNotSetMessage =
    "The section's feet are not set: an export file holds the lines alone. Ctrl+K sets them, Ctrl+S saves the "
    "section with them";
inline constexpr const char* SectionFileBesideAdvice =
    ", kept beside it by an earlier version: check them, then Ctrl+S saves the section whole";
inline constexpr const char* OpenDialogTitle = "Open a drawing";
inline constexpr const char* OpenDialogFilter =
    "Sections and export files (*.vrex *.csv);;Section documents (*.vrex);;Export files (*.csv);;All files (*)";

} // namespace vrex
