#include "shell/undo_commands.h"

#include "model/line_edit.h"
#include "shell/command_buttons.h"
#include "shell/frame_commands.h"
#include "shell/larger_section.h"
#include "shell/picture_commands.h"
#include "shell/redraw.h"
#include "state/editor.h"

namespace vrex {

namespace {

// While a line is being added, Undo takes its last vertex back and Redo puts
// it back; the line being added is always the last one.
bool takeBackLastVertex(Editor& editor)
{
    if (!editor.modes.AddingLine)
        return false;
    const std::optional<Vertex> vertex = takeBackLastPoint(editor.store);
    if (!vertex)
        return false;
    editor.history.pushUndoneVertex(*vertex);
    return true;
}

bool putBackVertex(Editor& editor)
{
    if (!editor.modes.AddingLine || editor.store.CadLineCount < 1)
        return false;
    const std::optional<Vertex> vertex = editor.history.popUndoneVertex();
    if (!vertex)
        return false;
    // A vertex taken back freed its slot and no append came since, so both
    // limits have room; should they not, the vertex waits.
    if (AppendPoint(editor.store, *vertex) != AppendOutcome::Appended) {
        editor.history.pushUndoneVertex(*vertex);
        return false;
    }
    return true;
}

// Point editing goes on after a step, waiting for the next pick.
void endAnyDrag(Editor& editor)
{
    editor.modes.DraggingPoint = false;
    editor.modes.PointEditing = true;
    editor.pointEdit = {};
}

// Undo or Redo while a line is being added: one vertex taken back or put back.
void stepVertex(Editor& editor, bool (*step)(Editor&), const char* done, const char* nothing)
{
    if (!step(editor)) {
        editor.controls.ConcludingInfo = nothing;
        return;
    }
    editor.controls.ConcludingInfo = done;
    RedrawAfterClick(editor);
}

// A picture brought back whose file has gone or changed since: the step
// stands, and says why the canvas shows no picture.
std::string withPictureProblem(Editor& editor, const std::optional<SectionPicture>& pictureBefore, std::string message)
{
    const std::optional<SectionPicture>& picture = editor.section.picture;
    if (!picture || (pictureBefore && pictureBefore->path == picture->path))
        return message;
    const Canvas::PictureRead read = editor.canvas->LoadPicture(picture->path);
    if (read.fault == Canvas::PictureFault::None)
        return message;
    return message + "; the picture " + picture->path + " could not be opened: " + pictureFaultText(read);
}

void finishStep(Editor& editor, bool pointEditing, const char* message, const Section& before)
{
    const Frame& frameBefore = before.frame;
    // The edge labels follow the frame back, as they followed it when set.
    if (!(editor.section.frame == frameBefore))
        showFrameOnEdges(editor);
    // Point editing goes on only while its line stands.
    const PolylineStore& store = editor.store;
    if (pointEditing && store.SelectedLine >= 1 && store.SelectedLine <= store.CadLineCount)
        endAnyDrag(editor);
    else
        ResetCommandState(editor);
    editor.controls.ConcludingInfo = withPictureProblem(editor, before.picture, message);
    RedrawAfterClick(editor);
}

} // namespace

void UndoPressed(Editor& editor)
{
    ModeFlags& m = editor.modes;
    UndoHistory& history = editor.history;
    if (m.AddingLine) {
        stepVertex(editor, &takeBackLastVertex, UndoneMessage, NothingToUndoMessage);
        return;
    }
    const bool pointEditing = m.PointEditing || m.DraggingPoint;
    const Section before = editor.section;
    if (!history.changeOpen() && history.undoBeyond(editor.store.limits)) {
        editor.controls.ConcludingInfo = beyondLimitsText(editor, "Undo");
        return;
    }
    // A drag: the vertex goes back where it was picked up, an inserted one away.
    if (!history.abandonChange(editor.store, editor.section) && !history.undo(editor.store, editor.section)) {
        editor.controls.ConcludingInfo = NothingToUndoMessage;
        return;
    }
    finishStep(editor, pointEditing, UndoneMessage, before);
}

void RedoPressed(Editor& editor)
{
    ModeFlags& m = editor.modes;
    if (m.AddingLine) {
        stepVertex(editor, &putBackVertex, RedoneMessage, NothingToRedoMessage);
        return;
    }
    if (!editor.history.changeOpen() && editor.history.redoBeyond(editor.store.limits)) {
        editor.controls.ConcludingInfo = beyondLimitsText(editor, "Redo");
        return;
    }
    const Section before = editor.section;
    // The pick forgot what could be redone, so a drag goes on untouched.
    if (editor.history.changeOpen() || !editor.history.redo(editor.store, editor.section)) {
        editor.controls.ConcludingInfo = NothingToRedoMessage;
        return;
    }
    finishStep(editor, m.PointEditing || m.DraggingPoint, RedoneMessage, before);
}

} // namespace vrex
