/*
 * Steps the editor between its line commands by setting ModeFlags, the prompt and the four buttons
 * plus Cancel. ResetCommandState is the idle state, where Button1 adds a line and Button2, once a
 * line exists, modifies one; each Begin or Offer function sets its own mode flag and the buttons
 * live in that mode. The ButtonNPressed handlers pick the next step from the flags, so what a
 * button does depends on the mode that enabled it. The frame-click functions share the reset,
 * clearing editor.frameClicks before it.
 */
#include "shell/command_buttons.h"

#include "model/line_edit.h"
#include "shell/limit_messages.h"
#include "shell/redraw.h"
#include "state/editor.h"

namespace vrex {

namespace {

// This overload leaves the caption as it was.
void setButton(ButtonState& button, bool enabled) { button.Enabled = enabled; }

void setButton(ButtonState& button, bool enabled, const char* caption)
{
    button.Enabled = enabled;
    button.Caption = caption;
}

} // namespace

void ResetCommandState(Editor& editor)
{
    ModeFlags& m = editor.modes;
    ClearResultFlags(editor);
    m.ReadyForCommand = true;
    m.EditOrDeletePending = false;
    m.SelectingLine = false;
    m.AddingLine = false;
    m.SelectMode = false;
    m.LineChosen = false;
    // Ending point editing and any drag here keeps a later click in another
    // mode from editing the last selected line.
    m.PointEditing = false;
    m.DraggingPoint = false;
    editor.pointEdit = {};

    ControlState& c = editor.controls;
    c.UserMustSee = "waiting for your next activity";
    setButton(c.Button1, true, "Add a new line");
    // Modify stays disabled while the store has no line.
    if (editor.store.CadLineCount >= 1)
        setButton(c.Button2, true, "Modify a Line");
    else
        setButton(c.Button2, false);
    setButton(c.Button3, false);
    setButton(c.Button4, false);
    setButton(c.Cancel, false);
}

void BeginAddingLine(Editor& editor)
{
    editor.modes.AddingLine = true;
    ControlState& c = editor.controls;
    c.UserMustSee = std::string("Generating a new Line - ") + "click to add line points --> " +
                    "To finalize push 'Done adding Line`";
    setButton(c.Button1, false);
    setButton(c.Button2, false);
    setButton(c.Button3, true, "Done adding Line");
    setButton(c.Button4, false);
    setButton(c.Cancel, true);
}

void BeginSelectingLine(Editor& editor)
{
    editor.modes.SelectingLine = true;
    editor.modes.SelectMode = true;
    editor.modes.AllLinesCandidates = true;
    ControlState& c = editor.controls;
    c.UserMustSee =
        std::string("Click repeatedly in line area to find Line --> ") + "to finalize push `Select This line` button";
    setButton(c.Button1, false);
    setButton(c.Button2, false, "Select This Line");
    setButton(c.Button3, false);
    setButton(c.Button4, false);
    setButton(c.Cancel, true);
}

void OfferEditOrDelete(Editor& editor)
{
    editor.modes.EditOrDeletePending = true;
    ControlState& c = editor.controls;
    c.UserMustSee = std::string("Push `Edit a Point` button ") + "  OR  `Delete this Line` button";
    setButton(c.Button1, false);
    setButton(c.Button2, false);
    setButton(c.Button3, true, "Edit a line point");
    setButton(c.Button4, true, "Delete this Line");
    setButton(c.Cancel, true);
}

void BeginPointEditing(Editor& editor)
{
    editor.modes.PointEditing = true;
    editor.modes.InsertAllowed = true;
    ControlState& c = editor.controls;
    c.UserMustSee = std::string("Move Pt: LEFT_CLICK, release, move, reclick ---- ") +
                    "New Pt: LEFT_CLICK Between pts ---- " + "Delete Pt: RIGHT_CLICK ----- and  `done`";
    setButton(c.Button1, false);
    setButton(c.Button2, false);
    setButton(c.Button3, true, "Done point editing");
    setButton(c.Button4, false);
    setButton(c.Cancel, true);
}

void FinishAddingLine(Editor& editor)
{
    ResetCommandState(editor);
    editor.controls.ConcludingInfo = std::string("Action completed...") + " Done with creating a new Line";
}

void FinishDeletingLine(Editor& editor)
{
    ResetCommandState(editor);
    editor.controls.UserMustSee = "Done Deleting a Line";
}

void Button1Pressed(Editor& editor)
{
    if (!editor.modes.ReadyForCommand)
        return;
    // Clearing the flag first makes a second press do nothing until the next reset.
    editor.modes.ReadyForCommand = false;
    BeginAddingLine(editor);
    // When the table is full, the reset undoes the begun state; the message is set after it
    // because the reset overwrites the prompt.
    if (NewLine(editor.store) == NewLineOutcome::TableFull) {
        ResetCommandState(editor);
        editor.controls.UserMustSee = lineTableFullMessage(editor.store.limits);
    }
}

void Button2Pressed(Editor& editor)
{
    // Button2 serves two steps: from idle it begins selecting, and once LineChosen is set it
    // offers edit or delete.
    if (editor.modes.ReadyForCommand) {
        editor.modes.ReadyForCommand = false;
        BeginSelectingLine(editor);
    }
    if (editor.modes.LineChosen)
        OfferEditOrDelete(editor);
}

void Button3Pressed(Editor& editor)
{
    // FinishAddingLine resets the flags, so after it neither branch below runs.
    ModeFlags& m = editor.modes;
    if (m.AddingLine)
        FinishAddingLine(editor);
    if (m.EditOrDeletePending) {
        m.EditOrDeletePending = false;
        BeginPointEditing(editor);
    } else if (m.PointEditing) {
        m.PointEditing = false;
        ResetCommandState(editor);
        // Set after the reset, which would otherwise overwrite it.
        editor.controls.UserMustSee = DonePointEditingMessage;
    }
}

void Button4Pressed(Editor& editor)
{
    // Delete is live only while edit or delete is being offered.
    if (!editor.modes.EditOrDeletePending)
        return;
    DeleteSelectedLine(editor.store, editor.pointEdit);
    // The redraw comes before FinishDeletingLine because that reset clears the selecting flags.
    RedrawAfterClick(editor); // still with the selecting flags set
    FinishDeletingLine(editor);
}

void endFrameClicks(Editor& editor)
{
    // Cleared before the reset and the redraw, so the redraw no longer sees the clicks as active
    // and draws no marks.
    editor.frameClicks = {};
    ResetCommandState(editor);
    RedrawAfterClick(editor);
}

void cancelFrameClicks(Editor& editor)
{
    endFrameClicks(editor);
    editor.controls.ConcludingInfo = "The section's feet are as they were";
}

void CancelPressed(Editor& editor)
{
    // Frame clicks take Cancel first and leave the line state alone.
    if (editor.frameClicks.active) {
        cancelFrameClicks(editor);
        return;
    }
    // Only adding a line leaves a partly built line in the store to discard.
    if (editor.modes.AddingLine)
        CancelNewLine(editor.store, editor.pointEdit);
    ResetCommandState(editor);
}

} // namespace vrex
