#include "shell/drawing_files.h"

#include "export/cad_export.h"
#include "export/cad_import.h"
#include "export/section_file.h"
#include "model/drawing_limits.h"
#include "shell/command_buttons.h"
#include "shell/frame_commands.h"
#include "shell/redraw.h"
#include "shell/section_files.h"
#include "shell/written_state.h"
#include "state/editor.h"
#include "state/file_paths.h"

#include <utility>
#include <variant>

namespace vrex {

namespace {

void refuseOpening(Editor& editor, const std::string& path, const std::string& reason)
{
    editor.controls.UserMustSee = "Could not open " + path + ": " + reason;
}

} // namespace

std::optional<std::string> writeExportReporting(Editor& editor)
{
    FileMessages& messages = editor.fileMessages;
    ControlState& c = editor.controls;
    // On failure the program goes on, the drawing intact, with the reason in the prompt line.
    const auto say = [&](const std::string& text) {
        if (messages.failureShown.empty() || c.UserMustSee != messages.failureShown)
            messages.promptBefore = c.UserMustSee;
        c.UserMustSee = text;
        messages.failureShown = c.UserMustSee;
        return std::nullopt;
    };
    const auto refuse = [&](const std::string& path, const std::string& reason) {
        return say("Could not write " + path + ": " + reason);
    };
    // A larger section beyond the designed file: nothing written, nothing ended.
    if (const std::optional<std::string> fault = exportLimitsFault(editor.store))
        return say(NotWrittenMessage + *fault + KeepLargerDrawingAdvice);
    if (const std::optional<ExportFailure> failure = WriteCadExportFile(editor.store, editor.services))
        return refuse(failure->path, failure->reason);
    const std::string path = cadExportPath(editor.services);
    // The section beside it, or "Write && End" must not end.
    if (const std::optional<std::string> failure = writeSectionFile(editor, path))
        return refuse(sectionFilePath(path), *failure);
    // A failure still shown is no longer true.
    if (!messages.failureShown.empty() && c.UserMustSee == messages.failureShown)
        c.UserMustSee = messages.promptBefore;
    messages = {};
    noteDrawingSaved(editor);
    return path;
}

void WriteWithoutEnding(Editor& editor)
{
    if (const std::optional<std::string> path = writeExportReporting(editor))
        editor.controls.ConcludingInfo = WrittenToMessage + *path;
}

void ReplaceDrawing(Editor& editor, PolylineStore drawing, std::optional<Section> section)
{
    // The limits are the user's setting: a drawing read in keeps those in
    // force, unless it needs the larger ones it was read with.
    if (!limitsExcess(drawing, editor.store.limits))
        drawing.limits = editor.store.limits;
    editor.store = std::move(drawing);
    if (section) {
        editor.section = std::move(*section);
        showFrameOnEdges(editor);
    }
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
    ReplaceDrawing(editor, std::move(std::get<PolylineStore>(read)), std::move(section));
    noteDrawingSaved(editor);
    editor.controls.ConcludingInfo = OpenedMessage + path;
    return true;
}

bool OpenDrawingFile(Editor& editor, const std::string& path)
{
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
    SectionRead beside = readSectionBeside(editor, path);
    if (!OpenDrawing(editor, path, *file.bytes, std::move(beside.section)))
        return false;
    if (!beside.problem.empty())
        editor.controls.UserMustSee = beside.problem;
    return true;
}

void OpenPressed(Editor& editor)
{
    const std::string folder = folderOfPath(cadExportPath(editor.services), editor.services.windowsPaths);
    const std::optional<std::string> path =
        editor.services.chooseFileToOpen(FileQuestion{OpenDialogTitle, folder, OpenDialogFilter});
    if (path)
        OpenDrawingFile(editor, *path);
}

} // namespace vrex
