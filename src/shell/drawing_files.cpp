#include "shell/drawing_files.h"

#include "export/cad_export.h"
#include "export/cad_import.h"
#include "export/section_document.h"
#include "export/section_file.h"
#include "shell/command_buttons.h"
#include "shell/dialog_folders.h"
#include "shell/failure_messages.h"
#include "shell/frame_commands.h"
#include "shell/redraw.h"
#include "shell/written_state.h"
#include "state/editor.h"
#include "state/file_paths.h"

#include <utility>
#include <variant>

namespace vrex {

void refuseOpening(Editor& editor, const std::string& path, const std::string& reason)
{
    sayFailed(editor, "Could not open " + path + ": " + reason);
}

std::optional<std::string> writeExportReporting(Editor& editor)
{
    // On failure the program goes on, the drawing intact, with the reason in the prompt line.
    const auto say = [&](const std::string& text) {
        sayFailed(editor, text);
        return std::nullopt;
    };
    const auto refuse = [&](const std::string& path, const std::string& reason) {
        return say("Could not write " + path + ": " + reason);
    };
    // A larger section beyond the designed file: nothing written, nothing ended.
    if (const std::optional<std::string> fault = exportLimitsFault(editor.store))
        return say(NotWrittenMessage + *fault + KeepLargerDrawingAdvice);
    if (const std::optional<ExportFailure> failure = WriteCadExportFile(editor.store, editor.services)) {
        // The system's words for a missing folder (My Documents in a profile
        // that stands) do not say what to do.
        const bool windows = editor.services.windowsPaths;
        const std::string folder = folderOfPath(failure->path, windows);
        const std::string above = parentOf(folder, windows);
        if (!folder.empty() && !editor.services.folderExists(folder) && !above.empty() &&
            editor.services.folderExists(above))
            return refuse(failure->path, missingFolderAdvice(folder, editor.services.windowsPaths, false));
        return refuse(failure->path, failure->reason);
    }
    const std::string path = cadExportPath(editor.services);
    noteDrawingSaved(editor);
    return path;
}

void WriteWithoutEnding(Editor& editor)
{
    if (const std::optional<std::string> path = writeExportReporting(editor))
        saySucceeded(editor, WrittenToMessage + *path);
}

void ReplaceDrawing(Editor& editor, PolylineStore drawing, Section section)
{
    editor.store = std::move(drawing);
    editor.section = std::move(section);
    showFrameOnEdges(editor);
    // Another section: what Undo could take back belongs to the one before.
    editor.history = UndoHistory();
    // The command reset enables "Modify a Line" for the lines read and
    // forgets any search over the drawing before.
    ResetCommandState(editor);
    RedrawAfterClick(editor);
}

std::string refusalText(const ImportRefusal& refusal)
{
    return "record " + std::to_string(refusal.record) + ": " + refusal.reason;
}

bool OpenDrawing(Editor& editor, const std::string& path, std::string_view text, std::optional<Section> section)
{
    std::variant<PolylineStore, ImportRefusal> read = readCadExportText(text);
    if (const auto* refusal = std::get_if<ImportRefusal>(&read)) {
        refuseOpening(editor, path, refusalText(*refusal));
        return false;
    }
    const bool feetKept = section.has_value();
    if (!section) {
        section = editor.sectionAtStart;
        section->snapping = editor.section.snapping;
    }
    ReplaceDrawing(editor, std::move(std::get<PolylineStore>(read)), std::move(*section));
    noteNewSection(editor);
    noteDrawingSaved(editor);
    saySucceeded(editor, OpenedMessage + path);
    if (!feetKept)
        editor.controls.UserMustSee = FeetNotSetMessage;
    return true;
}

} // namespace vrex
