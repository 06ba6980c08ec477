#include "shell/point_edit_steps.h"

#include "model/line_search.h"
#include "model/point_editing.h"

namespace vrex {

PointEditOutcome PointEditStep(Editor& editor)
{
    PolylineStore& store = editor.store;
    ModeFlags& modes = editor.modes;
    modes.PointEditing = false;
    if (store.SelectedLine == NoSelection)
        return PointEditOutcome::NoLineSelected;

    const Vertex mouse = mousePosition(editor.mouse);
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
        if (modes.InsertAllowed && modes.NearestIsSegment &&
            InsertPointAfterFound(store, mouse) == InsertOutcome::PoolFull)
            outcome = PointEditOutcome::PoolFull;
        modes.DraggingPoint = true;
        editor.pointEdit.DragLine = store.SelectedLine;
        editor.pointEdit.DragPoint = store.SelectedPoint;
        editor.pointEdit.JustPicked = true;
    } else if (button == 2) {
        DeleteFoundPoint(store, editor.pointEdit);
        modes.PointEditing = true;
    }
    return outcome;
}

void DropStep(Editor& editor)
{
    PointEditState& drag = editor.pointEdit;
    if (drag.JustPicked) {
        drag.JustPicked = false;
        return;
    }
    if (!editor.modes.DraggingPoint)
        return;
    editor.modes.DraggingPoint = false;
    editor.modes.PointEditing = true;
    MoveSelectedPoint(editor.store, drag, mousePosition(editor.mouse));
    drag.DragLine = 0;
    drag.DragPoint = 0;
}

} // namespace vrex
