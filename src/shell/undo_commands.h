#pragma once
// Undo and Redo, and the one place that decides where each change of the
// history begins and ends: nothing outside this file opens, closes or records
// a change.
//
// The flow is this:
//  1. "Add a new line" opens a change (openCommandChange). While the line is
//     being added, Undo and Redo take its last vertex back and put it back; a
//     click that appends a vertex forgets what could be put back.
//  2. The command reset closes the open change (closeCommandChange): a
//     finished line is one change, a cancelled one leaves the drawing as it
//     was and so makes none.
//  3. A canvas click outside adding is bracketed (beforeClick, afterClick): a
//     click that picks a vertex up opens a change that the drop (or the
//     command reset) closes; anything else a click alters is one change at once.
//  4. "Delete this Line" opens a change that its command reset closes.
//  5. A drawing opened or brought back replaces the store as one change at
//     once (replaceDrawingAsOneChange).
//  6. A picture opened or removed, its wash stepped and the frame set each
//     change the section as one change at once (changeSectionAsOneChange).

#include "state/polyline_store.h"
#include "state/section.h"
#include "state/undo_history.h"

#include <optional>

namespace vrex {

struct Editor;

void UndoPressed(Editor& editor);
void RedoPressed(Editor& editor);

// What a canvas click needs to know of the moment before it.
struct ClickChange {
    bool adding = false;
    int addingVertices = 0;
    std::optional<DrawingSnapshot> before; // when no change is open
};
ClickChange beforeClick(const Editor& editor);
void afterClick(Editor& editor, ClickChange click);

// A command that alters the drawing over several events: opened by the
// command, closed by the command reset that ends it.
void openCommandChange(Editor& editor);
void closeCommandChange(Editor& editor);
// The store replaced whole, with the section when one is given, as one change.
void replaceDrawingAsOneChange(Editor& editor, PolylineStore drawing, std::optional<Section> section = std::nullopt);
// The section replaced, the lines untouched, as one change.
void changeSectionAsOneChange(Editor& editor, Section section);

inline constexpr const char* UndoneMessage = "Undone";
inline constexpr const char* RedoneMessage = "Redone";
inline constexpr const char* NothingToUndoMessage = "Nothing to undo";
inline constexpr const char* NothingToRedoMessage = "Nothing to redo";

} // namespace vrex
