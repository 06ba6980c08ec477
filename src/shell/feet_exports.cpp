#include "shell/feet_exports.h"

#include "export/cad_export.h"
#include "export/feet_export.h"
#include "export/feet_formats.h"
#include "export/section_file.h"
#include "shell/drawing_files.h"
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
        editor.controls.UserMustSee =
            "Could not write " + path + ": it is " + kept + ", which feet must not replace; choose another name";
        return false;
    }
    std::string bytes;
    try {
        bytes = feetFormatFor(path).write(editor.store, editor.section.frame);
    } catch (const RuntimeFault& fault) {
        editor.controls.UserMustSee = "Could not write " + path + ": " + fault.what();
        return false;
    }
    if (const std::optional<std::string> failure = editor.services.writeWholeFile(path, bytes)) {
        editor.controls.UserMustSee = "Could not write " + path + ": " + *failure;
        return false;
    }
    editor.controls.ConcludingInfo = WrittenToMessage + path;
    return true;
}

void ExportFeetPressed(Editor& editor)
{
    const Services& s = editor.services;
    std::string folder = s.documentsFolder().value_or(folderOfPath(cadExportPath(s), s.windowsPaths));
    const std::optional<std::string> path =
        s.chooseFileToSave(FileQuestion{ExportFeetDialogTitle, folder, feetDialogFilter()});
    if (!path)
        return;
    std::string chosen = *path;
    if (!feetFormatEndingIn(chosen))
        chosen += feetFormats().front().ending;
    exportFeetTo(editor, chosen);
}

void CopyFeetPressed(Editor& editor)
{
    editor.services.copyText(buildFeetTabRows(editor.store, editor.section.frame));
    int vertices = 0;
    for (int i = 1; i <= editor.store.CadLineCount; ++i)
        vertices += editor.store.CadLines[i].PointCount;
    editor.controls.ConcludingInfo = "Copied " + std::to_string(vertices) + " vertices in feet";
}

} // namespace vrex
