/*
 * Finds the folder a file dialog starts in, and remembers the one chosen, for each kind of file,
 * through the editor's services. A missing export folder is turned into advice for the status
 * line.
 */
#include "shell/dialog_folders.h"

#include "export/cad_export.h"
#include "state/editor.h"
#include "state/file_paths.h"

#include <optional>

namespace vrex {

std::string parentOf(std::string folder, bool windowsPaths)
{
    // Trailing separators are dropped so that "/a/b/" is asked about as "/a/b", not as a folder
    // named by its own trailing slash. A lone "/" is kept.
    while (folder.size() > 1 && (folder.back() == '/' || (windowsPaths && folder.back() == '\\')))
        folder.pop_back();
    return folderOfPath(folder, windowsPaths);
}

std::string missingFolderAdvice(const std::string& folder, bool windowsPaths, bool saysWhere)
{
    std::string name = folder;
    while (!name.empty() && (name.back() == '/' || (windowsPaths && name.back() == '\\')))
        name.pop_back();
    std::string text = "the folder " + fileNameOf(name, windowsPaths) + " does not exist";
    if (saysWhere)
        text += " in " + parentOf(folder, windowsPaths);
    return text + "; make it, then write again";
}

std::string dialogFolder(Editor& editor, std::string_view kind)
{
    const Services& s = editor.services;
    if (const std::optional<std::string> chosen = s.rememberedFolder(std::string(kind));
        chosen && !chosen->empty() && s.folderExists(*chosen))
        return *chosen;
    std::string exportFolder = folderOfPath(cadExportPath(s), s.windowsPaths);
    // An empty export folder is returned as it is, with nothing to check.
    if (exportFolder.empty() || s.folderExists(exportFolder))
        return exportFolder;
    editor.controls.ConcludingInfo =
        "The export file cannot be written: " + missingFolderAdvice(exportFolder, s.windowsPaths, true);
    for (std::string above = parentOf(exportFolder, s.windowsPaths); !above.empty();
         above = parentOf(above, s.windowsPaths)) {
        if (s.folderExists(above))
            return above;
        // At the top, parentOf may give back its own input; stopping there keeps the climb from
        // looping forever.
        if (parentOf(above, s.windowsPaths) == above)
            break;
    }
    return exportFolder;
}

void noteFolderChosen(Editor& editor, std::string_view kind, const std::string& path)
{
    const std::string folder = folderOfPath(path, editor.services.windowsPaths);
    // A path with no folder part leaves the remembered folder as it was.
    if (!folder.empty())
        editor.services.rememberFolder(std::string(kind), folder);
}

} // namespace vrex
