#pragma once
// The five command buttons and the edit modes they switch.

namespace vrex {

struct Editor;

void Button1Pressed(Editor& editor);
void Button2Pressed(Editor& editor);
void Button3Pressed(Editor& editor);
void Button4Pressed(Editor& editor);
void CancelPressed(Editor& editor);

// The one way back to idle. It also ends point editing and a drag, so that no
// later click edits the last selected line.
void ResetCommandState(Editor& editor);
void BeginAddingLine(Editor& editor);
void BeginSelectingLine(Editor& editor);
void OfferEditOrDelete(Editor& editor);
void BeginPointEditing(Editor& editor);
void FinishAddingLine(Editor& editor);
void FinishDeletingLine(Editor& editor);
inline constexpr const char* DonePointEditingMessage = "Done with Pointing Editing";

// The four reference clicks of the frame end, the command buttons back as
// they rest; cancelled, the status line says the feet are as they were.
void endFrameClicks(Editor& editor);
void cancelFrameClicks(Editor& editor);

} // namespace vrex
