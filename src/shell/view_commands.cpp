/*
 * Arms the box zoom from its button, then applies or cancels it on the armed click. When the view
 * changes, it redoes the four edge captions and the pointer's feet.
 */
#include "shell/view_commands.h"

#include "plotting/view.h"
#include "plotting/zoom_box.h"
#include "shell/pointer_readout.h"
#include "state/editor.h"

#include <utility>

namespace vrex {

void ZoomInBoxPressed(Editor& editor) { editor.zoom.ZoomArmed = true; }

void ZoomOutPressed(Editor&) {}

void zoomClickStep(Editor& editor)
{
    // An applied zoom moves every edge, so the captions and the pointer readout are redone at
    // once. Out of range only tells the user, and other outcomes change nothing here.
    switch (ApplyOrCancelZoom(editor.zoom, editor.view, editor.mouse.MouseButton)) {
    case ZoomOutcome::Applied:
        showEdgeLabels(editor);
        editor.zoom.LabelsZoomed = true;
        showPointerFeet(editor, editor.mouse.OnCanvas.X, editor.mouse.OnCanvas.Y);
        break;
    case ZoomOutcome::OutOfRange: editor.controls.UserMustSee = "Cannot zoom in any further"; break;
    default: break;
    }
}

void showEdgeLabels(Editor& editor)
{
    EdgeLabels labels = edgeLabels(editor.view);
    ControlState& c = editor.controls;
    c.CADleft = std::move(labels.left);
    c.CADright = std::move(labels.right);
    c.CADtop = std::move(labels.top);
    c.CADbottom = std::move(labels.bottom);
}

} // namespace vrex
