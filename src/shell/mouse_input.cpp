#include "shell/mouse_input.h"
#include "shell/region_commands.h"

#include "model/line_edit.h"
#include "model/line_search.h"
#include "model/point_editing.h"
#include "shell/calibration_commands.h"
#include "shell/command_buttons.h"
#include "shell/command_runner.h"
#include "shell/frame_commands.h"
#include "shell/limit_messages.h"
#include "shell/point_edit_steps.h"
#include "shell/pointer_readout.h"
#include "shell/precise_editing.h"
#include "shell/redraw.h"
#include "shell/vertex_placement.h"
#include "shell/view_commands.h"
#include "state/editor.h"

namespace vrex {

namespace {

void recordPointer(MouseRegisters& mouse, Single x, Single y)
{
    mouse.MouseX = roundToInteger(x);
    mouse.MouseY = roundToInteger(y);
}

void recordCanvasPointer(MouseRegisters& mouse, Single x, Single y)
{
    recordPointer(mouse, x, y);
    mouse.OnCanvas = mousePosition(mouse);
}

} // namespace

void CAD8pic_mousemove(Editor& editor, Integer button, Single x, Single y)
{
    MouseRegisters& mouse = editor.mouse;
    mouse.MouseState = MouseMoving;
    recordCanvasPointer(mouse, x, y);
    mouse.MouseButton = button;
    mouse.MouseSurface = OverCanvas;
    editor.controls.ConcludingInfo = "  Move ";
    if (editor.modes.DraggingPoint && !(editor.pointEdit.Offset == Vertex{})) {
        const Vertex held = heldPosition(editor); // where the keys left it, from the pointer
        showPointerFeet(editor, held.X, held.Y);
    } else {
        showPointerFeet(editor, x, y);
    }
    PacedMouseUpdate(editor);
}

void CAD8pic_mousedown(Editor& editor, Integer button, Single x, Single y)
{
    MouseRegisters& mouse = editor.mouse;
    recordCanvasPointer(mouse, x, y);
    mouse.MouseButton = button;
    // A held magnifier takes one click, this one, and then follows again.
    editor.magnifier.held = false;
    // A press while another is still unanswered (no move or release since) is ignored.
    if (mouse.MouseState != MouseMoving)
        return;
    editor.controls.ConcludingInfo = "       down   wasMove";
    mouse.MouseState = MouseDown;
    // Whatever the press alters is one change, or begins or ends one.
    runAsEdit(editor, [&] {
        if (editor.regionView.naming)
            regionNamingClick(editor, x, y);
        else if (editor.frameClicks.active && editor.frameClicks.withBothFeet)
            calibrationClick(editor, x, y); // points with both feet
        else if (editor.frameClicks.active)
            frameClick(editor, x, y); // the four reference clicks
        else
            DispatchCanvasClick(editor);
    });
}

void CAD8pic_mouseup(Editor& editor, Integer /*button*/, Single x, Single y)
{
    MouseRegisters& mouse = editor.mouse;
    // First, so that a position that cannot be recorded still ends the press:
    // otherwise every later press would be ignored.
    mouse.MouseState = MouseMoving;
    recordCanvasPointer(mouse, x, y);
    editor.controls.ConcludingInfo = "   UP ";
}

void Form_MouseMove(Editor& editor, Integer button, Single x, Single y)
{
    PointerLeftCanvas(editor);
    MouseRegisters& mouse = editor.mouse;
    recordPointer(mouse, x, y);
    mouse.MouseButton = button;
    // Only a move that changes both coordinates counts, so a path along a row
    // or a column of the window does nothing.
    if (mouse.MouseX == mouse.LastFormMouseX || mouse.MouseY == mouse.LastFormMouseY)
        return;
    mouse.LastFormMouseX = mouse.MouseX;
    mouse.LastFormMouseY = mouse.MouseY;
    if (mouse.MouseSurface != OverCanvas)
        return;
    mouse.MouseSurface = OverWindow;
    mouse.MouseState = MouseMoving;
    PacedMouseUpdate(editor);
    editor.controls.ConcludingInfo = "---off--";
}

void PacedMouseUpdate(Editor& editor)
{
    ClearResultFlags(editor);
    MouseRegisters& mouse = editor.mouse;
    const auto now = static_cast<Single>(editor.services.timeOfDay());
    const auto nextAllowed = static_cast<Single>(static_cast<double>(mouse.LastRedrawTime) + RedrawInterval);
    // A clock behind the last update has passed midnight: let the move through
    // rather than freeze the canvas until the clock catches up.
    const bool clockWentBack = now < mouse.LastRedrawTime;
    if (!clockWentBack && !(nextAllowed < now))
        return;
    mouse.LastRedrawTime = now;
    // The pointer over the window surface is in window pixels: a dragged
    // vertex only follows it over the canvas.
    if (editor.modes.DraggingPoint && mouse.MouseSurface == OverCanvas)
        MoveSelectedPoint(editor.store, editor.pointEdit, heldPosition(editor));
    RedrawAfterClick(editor);
}

void DispatchCanvasClick(Editor& editor)
{
    ModeFlags& m = editor.modes;
    ControlState& c = editor.controls;
    ClearResultFlags(editor);
    if (editor.zoom.ZoomArmed)
        zoomClickStep(editor);
    if (m.AddingLine)
        AddLineVertex(editor, clickPosition(editor, mousePosition(editor.mouse), editor.store.CadLineCount));
    // While a line's points are edited, a click away from it edits nothing
    // and draws nothing: the user is still at that line.
    const PolylineStore& store = editor.store;
    const bool chosenStands = store.SelectedLine >= 1 && store.SelectedLine <= store.CadLineCount;
    if (m.PointEditing && !m.DraggingPoint && chosenStands &&
        !NearLineBox(store, store.SelectedLine, mousePosition(editor.mouse)))
        return;
    if (m.SelectingLine) {
        // A search starts with no candidate, so a fault in it leaves the button off.
        if (m.SelectMode) {
            c.Button2.Enabled = false;
            c.Button2.Caption = " -- --- --";
            m.CandidateFound = false;
            // While a line's points are edited, clicks belong to that line alone.
            const bool editingPoints = m.PointEditing || m.DraggingPoint;
            const Integer found = editingPoints ? (chosenStands ? store.SelectedLine : NoSelection)
                                                : FindCandidateLine(editor.store, editor.search,
                                                                    mousePosition(editor.mouse), m.AllLinesCandidates);
            m.CandidateFound = found != NoSelection;
            editor.store.SelectedLine = found;
        }
        m.EditOrDeletePending = false;
        if (m.CandidateFound) {
            m.LineChosen = true;
            c.Button2.Enabled = true;
            c.Button2.Caption = "Select this Line";
        } else {
            editor.store.SelectedLine = NoSelection;
            c.Button2.Enabled = false;
            c.Button3.Enabled = false;
            c.Button4.Enabled = false;
            c.Cancel.Enabled = true;
        }
    }
    if (m.PointEditing) {
        const PointEditOutcome edited = PointEditStep(editor);
        if (edited == PointEditOutcome::NoLineSelected)
            return; // no line to edit: no drop and no redraw
        if (edited == PointEditOutcome::PoolFull)
            c.UserMustSee = poolFullMessage(editor.store.limits);
        // Its last vertex deleted, the line is gone: nothing is left to edit.
        if (editor.store.SelectedLine == NoSelection && !m.DraggingPoint) {
            m.PointEditing = false;
            ResetCommandState(editor);
            c.UserMustSee = DonePointEditingMessage;
        }
    }
    DropStep(editor);
    RedrawAfterClick(editor);
}

} // namespace vrex
