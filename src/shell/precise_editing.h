#pragma once
// Placing a vertex exactly: snapping to the other lines, the arrow keys that
// move a picked-up vertex, and a position typed in feet.
//
// The flow while a vertex is picked up is this:
//  1. The pick leaves the vertex where it was; a move over the canvas puts it
//     at the pointer, as designed.
//  2. An arrow key moves it from where it stands and keeps the offset from
//     the pointer, so a later move or the drop keeps what the keys did.
//  3. The drop (a click) puts it at the pointer plus that offset, taken by a
//     near vertex or segment of another line when snapping is on.

#include "model/snapping.h"
#include "state/vertex.h"

#include <optional>
#include <string>

namespace vrex {

struct Editor;

// S: snapping on or off, said in the status line and kept with the section.
void ToggleSnapping(Editor& editor);
void SetSnapping(Editor& editor, bool on);

// Before each pass: what a click would take, marked while the pointer hovers.
void addSnapMark(Editor& editor);

// The arrow keys: one pixel, or ten with Shift, while a vertex is picked up.
void NudgeLeft(Editor& editor);
void NudgeRight(Editor& editor);
void NudgeUp(Editor& editor);
void NudgeDown(Editor& editor);
void NudgeLeftFar(Editor& editor);
void NudgeRightFar(Editor& editor);
void NudgeUpFar(Editor& editor);
void NudgeDownFar(Editor& editor);

// "Type a position...": asks the feet, then as placeAtTypedFeet.
void TypePositionPressed(Editor& editor);
// The vertex at the canvas pixel nearest the feet typed, through the frame:
// added to the line being drawn, or the picked-up vertex dropped there, as a
// click would. The reason in the prompt line and nothing changed when refused.
// Runs under its command's rule: while adding a line or with a vertex held.
bool placeAtTypedFeet(Editor& editor, const std::string& lateral, const std::string& elevation);

inline constexpr const char* TypePositionTitle = "Type a position";

} // namespace vrex
