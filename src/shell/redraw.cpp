#include "shell/redraw.h"

#include "plotting/scene.h"
#include "state/editor.h"

namespace vrex {

void RedrawAfterClick(Editor& editor)
{
    BuildScene(editor.scene, editor.store, editor.palette, editor.modes.SelectMode);
    for (void (*step)(Editor&) : editor.beforeEachPass)
        step(editor);
    DrawScene(editor.scene, editor.markerUnits, *editor.canvas);
}

void ClearResultFlags(Editor& editor)
{
    editor.modes.CandidateFound = false;
    editor.modes.NearestIsSegment = false;
}

} // namespace vrex
