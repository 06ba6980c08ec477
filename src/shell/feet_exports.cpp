/*
 * Writes or copies the drawing's vertices in feet. ExportFeetPressed asks for a name, remembers
 * its folder and adds an ending. exportFeetTo then refuses the program's own files, has the chosen
 * format build the bytes from the store and the section's frame, and writes them. CopyFeetPressed
 * puts tab rows on the clipboard instead. Failures go to the prompt line through sayFailed; a
 * success through saySucceeded takes back a "Could not write" still shown.
 */
#include "shell/feet_exports.h"

#include "export/cad_export.h"
#include "export/feet_export.h"
#include "export/feet_formats.h"
#include "export/section_file.h"
#include "shell/dialog_folders.h"
#include "shell/drawing_files.h"
#include "shell/failure_messages.h"
#include "state/editor.h"
#include "state/file_paths.h"

#include <optional>

namespace vrex {

bool exportFeetTo(Editor& editor, const std::string& path)
{
    // The dialog lists every file of its folder: one the program keeps is
    // never replaced by feet.
    const Services& s = editor.services;
    const char* kept = nullptr;
    if (samePath(path, cadExportPath(s), s.windowsPaths))
        kept = "the export file";
    else if (!editor.document.path.empty() && samePath(path, editor.document.path, s.windowsPaths))
        kept = "the section's document";
    else if (samePath(path, sectionFilePath(cadExportPath(s)), s.windowsPaths))
        kept = "the section file beside the export file";
    if (kept) {
        sayFailed(editor,
                  "Could not write " + path + ": it is " + kept + ", which feet must not replace; choose another name");
        return false;
    }
    std::string bytes;
    try {
        // The format is chosen from the path's ending. A fault while building the bytes is told
        // like a failed write, and nothing is written.
        bytes = feetFormatFor(path).write(editor.store, editor.section.frame);
    } catch (const RuntimeFault& fault) {
        sayFailed(editor, "Could not write " + path + ": " + fault.what());
        return false;
    }
    if (const std::optional<std::string> failure = editor.services.writeWholeFile(path, bytes)) {
        sayFailed(editor, "Could not write " + path + ": " + *failure);
        return false;
    }
    saySucceeded(editor, WrittenToMessage + path);
    return true;
}

void ExportFeetPressed(Editor& editor)
{
    const Services& s = editor.services;
    const std::string folder = dialogFolder(editor, FeetFiles);
    const std::optional<std::string> path =
        s.chooseFileToSave(FileQuestion{ExportFeetDialogTitle, folder, feetDialogFilter()});
    if (!path)
        return;
    noteFolderChosen(editor, FeetFiles, *path);
    std::string chosen = *path;
    // The folder is remembered before the ending is added. A name without a known ending gets the
    // first format's ending.
    if (!feetFormatEndingIn(chosen))
        chosen += feetFormats().front().ending;
    exportFeetTo(editor, chosen);
}

void CopyFeetPressed(Editor& editor)
{
    editor.services.copyText(buildFeetTabRows(editor.store, editor.section.frame));
    int vertices = 0;
    // CadLines is read from index 1 to CadLineCount inclusive.
    for (int i = 1; i <= editor.store.CadLineCount; ++i)
        vertices += editor.store.CadLines[i].PointCount;
    editor.controls.ConcludingInfo = "Copied " + std::to_string(vertices) + " vertices in feet";
}

} // namespace vrex
