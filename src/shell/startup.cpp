#include "shell/startup.h"

#include "plotting/canvas.h"
#include "plotting/define_palette.h"
#include "plotting/view.h"
#include "shell/calibration_commands.h"
#include "shell/command_buttons.h"
#include "shell/frame_commands.h"
#include "shell/line_name_labels.h"
#include "shell/picture_commands.h"
#include "shell/precise_editing.h"
#include "shell/view_commands.h"
#include "shell/written_state.h"
#include "state/editor.h"

#include <string>

namespace vrex {

void StartUpSequence(Editor& editor)
{
    if (SetUpView(editor.view, editor.canvas->ScaleArea()))
        showEdgeLabels(editor);
    editor.beforeEachPass = {&addReferenceMarks, &addCalibrationMarks, &addSnapMark, &addLineNameLabels, &showBackdrop};
    DefinePalette(editor.palette);
    InitialiseEditorState(editor);
    ResetCommandState(editor);
    initialiseFrame(editor);
    noteNewSection(editor); // nothing to lose yet
}

void InitialiseEditorState(Editor& editor)
{
    editor.modes.SelectMode = false;
    editor.modes.ReadyForCommand = true;
    editor.store.CadLineCount = 0;
    editor.mouse.MouseSurface = OverWindow;
    editor.mouse.MouseState = MouseMoving;
    // The start-up view is the result of two recomputations: one ends the
    // view set-up, this is the second.
    if (RecomputeView(editor.view))
        showEdgeLabels(editor);

    MarkerUnits& d = editor.markerUnits;
    d.MarkerScale = 0.01F;
    d.MarkerUnitX = d.MarkerScale * static_cast<Single>(editor.canvas->ScaleWidth());
    d.MarkerUnitY = d.MarkerUnitX; // the canvas height plays no part

    for (std::string_view window : StartUpShowOrder)
        editor.services.showWindow(std::string(window));
    editor.canvas->Cls();
}

} // namespace vrex
