/*
 * Performs the vertex steps of the click dispatch on the polyline store and reports limits in the
 * prompt line. PointEditStep clears PointEditing on entry and sets it again only when editing
 * should go on. A left click picks up the nearest vertex and sets JustPicked, which makes the same
 * click's DropStep skip. The vertex is then put down by the next click's DropStep, through
 * dropVertexAt.
 */
#include "shell/point_edit_steps.h"

#include "model/line_edit.h"
#include "model/line_search.h"
#include "model/point_editing.h"
#include "shell/limit_messages.h"
#include "shell/vertex_placement.h"

namespace vrex {

bool AddLineVertex(Editor& editor, Vertex at)
{
    const AppendOutcome appended = AppendPoint(editor.store, at);
    if (appended == AppendOutcome::LineFull)
        editor.controls.UserMustSee = lineFullMessage(editor.store.limits);
    else if (appended == AppendOutcome::PoolFull)
        editor.controls.UserMustSee = poolFullMessage(editor.store.limits);
    // Only Appended counts as true; outcomes other than the two limits are refused without a
    // message.
    return appended == AppendOutcome::Appended;
}

PointEditOutcome PointEditStep(Editor& editor)
{
    PolylineStore& store = editor.store;
    ModeFlags& modes = editor.modes;
    // Cleared first, so any return below that does not set it again ends point editing.
    modes.PointEditing = false;
    if (store.SelectedLine == NoSelection)
        return PointEditOutcome::NoLineSelected;

    const Vertex mouse = mousePosition(editor.mouse);
    // Reset so that a search that finds nothing does not leave an earlier vertex named.
    store.FoundPoint = NoSelection;
    modes.NearestIsSegment = false;
    if (const auto nearest = FindNearestVertex(store, mouse, store.SelectedLine, modes.InsertAllowed)) {
        store.FoundLine = nearest->FoundLine;
        store.FoundPoint = nearest->FoundPoint;
        modes.NearestIsSegment = nearest->NearestIsSegment;
    }
    const Integer button = editor.mouse.MouseButton;

    if (!namesVertex(store, store.FoundLine, store.FoundPoint)) {
        // The selected line has no vertex to pick or delete; keep waiting.
        modes.PointEditing = (button == 1 || button == 2);
        return PointEditOutcome::Edited;
    }

    PointEditOutcome outcome = PointEditOutcome::Edited;
    if (button == 1) {
        store.SelectedLine = store.FoundLine;
        store.SelectedPoint = store.FoundPoint;
        // When inserting is allowed and the click is nearest a segment, a vertex is inserted after
        // the found one; if the pool is full, the found vertex is still picked up.
        if (modes.InsertAllowed && modes.NearestIsSegment &&
            InsertPointAfterFound(store, mouse) == InsertOutcome::PoolFull)
            outcome = PointEditOutcome::PoolFull;
        modes.DraggingPoint = true;
        editor.pointEdit.DragLine = store.SelectedLine;
        editor.pointEdit.DragPoint = store.SelectedPoint;
        editor.pointEdit.JustPicked = true;
        // The offset is zeroed so that no key step from an earlier drag carries over.
        editor.pointEdit.Offset = {};
    } else if (button == 2) {
        DeleteFoundPoint(store, editor.pointEdit);
        modes.PointEditing = true;
    }
    return outcome;
}

void DropStep(Editor& editor)
{
    PointEditState& drag = editor.pointEdit;
    // The click that picked the vertex up also reaches this step; JustPicked makes it skip once,
    // so the vertex stays held until the next click.
    if (drag.JustPicked) {
        drag.JustPicked = false;
        return;
    }
    if (!editor.modes.DraggingPoint)
        return;
    const Vertex held = heldPosition(editor);
    // A vertex placed by keys goes exactly where it is held; otherwise the held position passes
    // through clickPosition for the dragged line.
    dropVertexAt(editor, placedByKeys(editor) ? held : clickPosition(editor, held, drag.DragLine));
}

void dropVertexAt(Editor& editor, Vertex at)
{
    PointEditState& drag = editor.pointEdit;
    editor.modes.DraggingPoint = false;
    editor.modes.PointEditing = true;
    MoveSelectedPoint(editor.store, drag, at);
    // The drag state is cleared only after the move, which is handed that state.
    drag.DragLine = 0;
    drag.DragPoint = 0;
    drag.Offset = {};
}

} // namespace vrex
