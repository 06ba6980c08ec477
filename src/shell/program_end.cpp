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

void EndProgram(Editor& editor)
{
    // 1. The journal, while the program can still say nothing of it: removed
    //    after a clean end, so that the next start offers nothing.
    FinishJournal(editor);
    // 2. The windows: hidden, and deaf to any event still queued.
    editor.services.closeWindows();
    // 3. The event loop left; the process ends from main.
    editor.services.exitProgram();
}

} // namespace vrex
