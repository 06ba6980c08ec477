#include "shell/program_end.h"

#include "shell/drawing_files.h"
#include "shell/journal_steps.h"
#include "state/editor.h"

namespace vrex {

void EndPressed(Editor& editor) { EndProgram(editor); }

void WriteAndEndPressed(Editor& editor)
{
    if (writeExportReporting(editor))
        EndProgram(editor);
}

void PanelCloseRefused(Editor& editor) { editor.controls.ConcludingInfo = PanelStaysOpenMessage; }

void EndProgram(Editor& editor)
{
    // 1. The journal: kept for the next start when the drawing holds changes
    //    not written, else removed, so that the next start offers nothing.
    FinishJournal(editor);
    // 2. The windows: hidden, and deaf to any event still queued.
    editor.services.closeWindows();
    // 3. The event loop left; the process ends from main.
    editor.services.exitProgram();
}

} // namespace vrex
