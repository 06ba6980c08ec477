#include "shell/drawing_files.h"

#include "export/cad_export.h"
#include "export/cad_import.h"
#include "shell/command_buttons.h"
#include "shell/redraw.h"
#include "shell/undo_commands.h"
#include "state/editor.h"

#include <utility>
#include <variant>

namespace vrex {

namespace {

void refuseOpening(Editor& editor, const std::string& path, const std::string& reason)
{
    editor.controls.UserMustSee = "Could not open " + path + ": " + reason;
}

std::string folderOf(const std::string& path, bool windowsPaths)
{
    const std::size_t cut = path.find_last_of(windowsPaths ? "\\/" : "/");
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

} // namespace

std::optional<std::string> writeExportReporting(Editor& editor)
{
    // On failure the program goes on, the drawing intact, with the reason in the prompt line.
    if (const std::optional<ExportFailure> failure = WriteCadExportFile(editor.store, editor.services)) {
        editor.controls.UserMustSee = "Could not write " + failure->path + ": " + failure->reason;
        return std::nullopt;
    }
    return cadExportPath(editor.services);
}

void WriteWithoutEnding(Editor& editor)
{
    if (const std::optional<std::string> path = writeExportReporting(editor))
        editor.controls.ConcludingInfo = WrittenToMessage + *path;
}

bool editorIdle(const Editor& editor)
{
    return editor.modes.ReadyForCommand && !editor.history.changeOpen() && !editor.frameClicks.active;
}

void ReplaceDrawing(Editor& editor, PolylineStore drawing)
{
    if (!editorIdle(editor))
        return;
    replaceDrawingAsOneChange(editor, std::move(drawing));
    // The command reset enables "Modify a Line" for the lines read and
    // forgets any search over the drawing before.
    ResetCommandState(editor);
    RedrawAfterClick(editor);
}

std::string refusalText(const ImportRefusal& refusal)
{
    return "record " + std::to_string(refusal.record) + ": " + refusal.reason;
}

bool OpenDrawing(Editor& editor, const std::string& path, std::string_view text)
{
    if (!editorIdle(editor))
        return false;
    std::variant<PolylineStore, ImportRefusal> read = readCadExportText(text);
    if (const auto* refusal = std::get_if<ImportRefusal>(&read)) {
        refuseOpening(editor, path, refusalText(*refusal));
        return false;
    }
    ReplaceDrawing(editor, std::move(std::get<PolylineStore>(read)));
    editor.controls.ConcludingInfo = OpenedMessage + path;
    return true;
}

bool OpenDrawingFile(Editor& editor, const std::string& path)
{
    if (!editorIdle(editor))
        return false;
    const FileStart file = editor.services.readFileStart(path, MaxCadExportBytes);
    if (!file.bytes) {
        refuseOpening(editor, path, file.failure);
        return false;
    }
    if (file.bytes->size() > MaxCadExportBytes) {
        refuseOpening(editor, path,
                      "larger than any drawing's export file (" + std::to_string(MaxCadExportBytes) + " bytes)");
        return false;
    }
    return OpenDrawing(editor, path, *file.bytes);
}

void OpenPressed(Editor& editor)
{
    if (!editorIdle(editor))
        return;
    const std::string folder = folderOf(cadExportPath(editor.services), editor.services.windowsPaths);
    const std::optional<std::string> path =
        editor.services.chooseFileToOpen(FileQuestion{OpenDialogTitle, folder, OpenDialogFilter});
    if (path)
        OpenDrawingFile(editor, *path);
}

} // namespace vrex
