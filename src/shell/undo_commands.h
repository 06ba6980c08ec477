#pragma once
// Undo and Redo. Where each change begins and ends is the command runner's
// (shell/command_runner.h); these step through the changes it recorded.
//
// While a line is being added, Undo and Redo take its last vertex back and
// put it back; while a vertex is picked up, Undo puts it back where it was
// picked up and Redo does nothing.

namespace vrex {

struct Editor;

void UndoPressed(Editor& editor);
void RedoPressed(Editor& editor);

inline constexpr const char* UndoneMessage = "Undone";
inline constexpr const char* RedoneMessage = "Redone";
inline constexpr const char* NothingToUndoMessage = "Nothing to undo";
inline constexpr const char* NothingToRedoMessage = "Nothing to redo";

} // namespace vrex
