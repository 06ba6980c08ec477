#include "shell/startup.h"
#include "shell/region_commands.h"

#include "export/cad_export.h"
#include "plotting/canvas.h"
#include "plotting/define_palette.h"
#include "plotting/view.h"
#include "shell/calibration_commands.h"
#include "shell/command_buttons.h"
#include "shell/dialog_folders.h"
#include "shell/frame_commands.h"
#include "shell/line_name_labels.h"
#include "shell/picture_commands.h"
#include "shell/precise_editing.h"
#include "shell/view_commands.h"
#include "shell/written_state.h"
#include "state/editor.h"
#include "state/file_paths.h"

#include <set>
#include <string>

namespace vrex {

void StartUpSequence(Editor& editor)
{
    if (SetUpView(editor.view, editor.canvas->ScaleArea()))
        showEdgeLabels(editor);
    editor.beforeEachPass = {
        &addReferenceMarks, &addCalibrationMarks, &addSnapMark, &addLineNameLabels, &showBackdrop, &addRegionTints,
    };
    DefinePalette(editor.palette);
    InitialiseEditorState(editor);
    ResetCommandState(editor);
    initialiseFrame(editor);
    noteNewSection(editor); // nothing to lose yet
    sweepHalfWritten(editor);
}

void sweepHalfWritten(Editor& editor)
{
    // Where this program writes: the export file's folder and the folders
    // last chosen for the files the user names.
    const Services& s = editor.services;
    std::set<std::string> folders;
    folders.insert(folderOfPath(cadExportPath(s), s.windowsPaths));
    for (std::string_view kind : {DrawingFiles, FeetFiles})
        if (const std::optional<std::string> folder = s.rememberedFolder(std::string(kind)))
            folders.insert(*folder);
    for (const std::string& folder : folders)
        s.sweepHalfWritten(folder);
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
