/*
 * Each redraw rebuilds the scene from the store, adds the marks, then sets the backdrop and draws
 * the whole scene.
 */
#include "shell/redraw.h"

#include "plotting/scene.h"
#include "shell/frame_commands.h"
#include "shell/picture_commands.h"
#include "shell/precise_editing.h"
#include "state/editor.h"

namespace vrex {

void RedrawAfterClick(Editor& editor)
{
    BuildScene(editor.scene, editor.store, editor.palette, editor.modes.SelectMode);
    addReferenceMarks(editor);
    // The marks go in after BuildScene, which starts the scene afresh.
    addSnapMark(editor);
    showBackdrop(editor);
    DrawScene(editor.scene, editor.markerUnits, *editor.canvas);
}

void ClearResultFlags(Editor& editor)
{
    editor.modes.CandidateFound = false;
    editor.modes.NearestIsSegment = false;
}

} // namespace vrex
