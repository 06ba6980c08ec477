#pragma once
// The magnifier's keys: on and off, its power stepped 2x to 8x, the picture
// shown full in it while the canvas shows it washed, and held still for a
// click inside it. The magnifier itself is drawn, and a click in it passed
// on to the canvas, by the Qt layer from the editor's state.

namespace vrex {

struct Editor;

void ToggleMagnifier(Editor& editor);            // M
void MagnifierLarger(Editor& editor);            // ]
void MagnifierSmaller(Editor& editor);           // [
void ToggleMagnifierPictureFull(Editor& editor); // Shift+M
void HoldMagnifier(Editor& editor);              // H: held, or following again

void setMagnifier(Editor& editor, bool on);
// Refused, saying why, outside 2x to 8x.
bool setMagnifierPower(Editor& editor, int power);

} // namespace vrex
