/*
 * Saves, opens and replaces the section document, and names lines in it. saveSectionTo builds the
 * document text and holds the file while it checks whether another writer changed it since it was
 * opened or saved here. It then writes the text whole and records the new stamp; SavePressed and
 * SaveAsPressed lead into it. mayReplaceSection guards New and Open by offering to save first.
 * OpenDrawingFile tells a document from an export file by its start, then hands it to
 * OpenDocument, or to OpenDrawing with any section file found beside it. nameChosenLine writes a
 * label onto the line lineToName picks.
 */
#include "shell/section_documents.h"

#include "export/cad_export.h"
#include "export/cad_import.h"
#include "export/section_file.h"
#include "shell/dialog_folders.h"
#include "shell/drawing_files.h"
#include "shell/failure_messages.h"
#include "shell/redraw.h"
#include "shell/section_files.h"
#include "shell/written_state.h"
#include "state/editor.h"
#include "state/file_paths.h"

#include <utility>
#include <variant>

namespace vrex {

namespace {

// Another copy or program wrote the file since this one opened or saved it.
bool changedOnDisk(const Editor& editor, const std::string& path)
{
    // The check applies only to the document's own file, and only once a stamp was recorded; a
    // Save As to another path, or a section never opened or saved, skips it.
    const DocumentState& d = editor.document;
    return path == d.path && !d.stamp.empty() && editor.services.fileStamp(path) != d.stamp;
}

bool askToSaveOver(Editor& editor, const std::string& path)
{
    FormQuestion question;
    question.title = SaveDialogTitle;
    question.prompt = path + " changed on disk since it was opened or saved here (another copy of the program or "
                             "another program wrote it). Saving replaces what is there now.";
    question.choices = {"Save over it"};
    // The form offers a single choice, so any answer means "save over it"; a dismissed form gives
    // no answer and nothing is written.
    const std::optional<FormAnswer> answer = editor.services.askForm(question);
    return answer.has_value();
}

bool refuseSaving(Editor& editor, const std::string& path, const std::string& reason)
{
    sayFailed(editor, "Could not save " + path + ": " + reason);
    return false;
}

} // namespace

bool saveSectionTo(Editor& editor, const std::string& path)
{
    Services& s = editor.services;
    // The export file is the designed program's, written only as it writes it.
    if (samePath(path, cadExportPath(s), s.windowsPaths))
        return refuseSaving(editor, path, "it is the export file, which \"Write && End\" writes; choose another name");
    // The target's folder goes in, as opening passes the folder read from, so paths in the text
    // are written for where the file lands.
    const std::string text =
        buildDocumentJson(editor.store, editor.section, folderOfPath(path, s.windowsPaths), s.windowsPaths);
    // The hold spans the stamp check and the write, so other copies of the program cannot write
    // between the two.
    std::shared_ptr<void> held = s.holdFile(path);
    if (changedOnDisk(editor, path)) {
        held.reset(); // the question may wait long: other copies go on meanwhile
        if (!askToSaveOver(editor, path)) {
            editor.controls.ConcludingInfo = "Not saved: " + path + " changed on disk";
            return false;
        }
        // The user has already agreed to replace what is there, so the stamp is not compared again
        // after the hold is retaken.
        held = s.holdFile(path);
    }
    if (const std::optional<std::string> failure = s.writeWholeFile(path, text))
        return refuseSaving(editor, path, *failure);
    // The stamp is read while the file is still held, so it is this write's stamp; another copy
    // writing right after the release then shows as a change on the next save.
    const std::string stamp = s.fileStamp(path);
    held.reset();
    // Recording path and stamp makes this file the document's, and gives the next changedOnDisk
    // its baseline.
    noteDocumentSaved(editor, path, stamp);
    saySucceeded(editor, SavedMessage + path);
    return true;
}

void SaveAsPressed(Editor& editor)
{
    const std::optional<std::string> path = editor.services.chooseFileToSave(
        FileQuestion{SaveDialogTitle, dialogFolder(editor, DrawingFiles), DocumentDialogFilter});
    // A cancelled dialog saves nothing and says nothing.
    if (!path)
        return;
    noteFolderChosen(editor, DrawingFiles, *path);
    saveSectionTo(editor, *path);
}

void SavePressed(Editor& editor)
{
    if (editor.document.path.empty())
        SaveAsPressed(editor);
    else
        saveSectionTo(editor, editor.document.path);
}

bool mayReplaceSection(Editor& editor)
{
    // The question is asked only when both documentChanged and unwrittenChanges hold; otherwise
    // the section may go at once.
    if (!documentChanged(editor) || !unwrittenChanges(editor))
        return true;
    const std::string name = editor.document.path.empty()
                                 ? "The new section"
                                 : fileNameOf(editor.document.path, editor.services.windowsPaths);
    FormQuestion question;
    question.title = SaveDialogTitle;
    question.prompt = name + " has changes not saved. Save them first?";
    question.choices = {"Save", "Don't save"};
    const std::optional<FormAnswer> answer = editor.services.askForm(question);
    if (!answer) {
        editor.controls.ConcludingInfo = "The section is as it was: its changes are not saved yet";
        return false;
    }
    // Choice 1 is "Don't save": the section is replaced and its changes are dropped.
    if (answer->choice == 1)
        return true;
    // Saving can be cancelled in the Save As dialog or fail; the replacement goes on only if the
    // document no longer counts as changed afterwards.
    SavePressed(editor);
    return !documentChanged(editor);
}

void NewSectionPressed(Editor& editor)
{
    if (!mayReplaceSection(editor))
        return;
    // A new section starts from the start-up section but keeps the snapping the user has now.
    Section section = editor.sectionAtStart;
    section.snapping = editor.section.snapping;
    ReplaceDrawing(editor, PolylineStore{}, std::move(section));
    noteNewSection(editor);
    editor.controls.ConcludingInfo = "A new section";
}

bool OpenDocument(Editor& editor, const std::string& path, std::string_view text, const std::string& stamp)
{
    const bool windows = editor.services.windowsPaths;
    std::variant<SectionDocument, std::string> read =
        readDocumentJson(text, folderOfPath(path, windows), windows, editor.section.frame);
    if (const auto* reason = std::get_if<std::string>(&read)) {
        sayFailed(editor, "Could not open " + path + ": " + *reason);
        return false;
    }
    SectionDocument& document = std::get<SectionDocument>(read);
    // The picture is checked before the drawing is replaced, so an unreadable one is dropped and
    // the rest still opens.
    const std::string pictureProblem = leaveOutUnreadablePicture(editor, document.section);
    ReplaceDrawing(editor, std::move(document.store), std::move(document.section));
    // Both are noted as saved first; the reset below then makes the section count as changed when
    // its picture was dropped.
    noteDocumentSaved(editor, path, stamp);
    noteDrawingSaved(editor);
    saySucceeded(editor, OpenedMessage + path);
    if (!pictureProblem.empty()) {
        // Left out, the document no longer holds what the section shows.
        editor.document.saved.reset();
        editor.controls.UserMustSee = pictureProblem;
    }
    return true;
}

int lineToName(const Editor& editor)
{
    const PolylineStore& store = editor.store;
    // The line being added is the last one, so its number is the line count.
    if (editor.modes.AddingLine)
        return store.CadLineCount;
    // Lines are numbered from 1; a chosen number outside 1..CadLineCount names nothing.
    if (editor.modes.LineChosen && store.SelectedLine >= 1 && store.SelectedLine <= store.CadLineCount)
        return store.SelectedLine;
    return 0;
}

bool nameChosenLine(Editor& editor, const std::string& name, const std::string& kindWord)
{
    const int line = lineToName(editor);
    const std::optional<LineKind> kind = lineKindNamed(kindWord);
    if (line < 1 || !kind) {
        editor.controls.ConcludingInfo =
            line < 1 ? "No line is chosen or being added" : "\"" + kindWord + "\" is no kind of line";
        return false;
    }
    // CadLines is indexed by the line number itself.
    editor.store.CadLines[line].Label = LineLabel{name, *kind};
    RedrawAfterClick(editor); // the name beside the line's first vertex
    editor.controls.ConcludingInfo =
        "Line " + std::to_string(line) + (name.empty() ? " has no name" : " is named " + name);
    return true;
}

void NameLinePressed(Editor& editor)
{
    const int line = lineToName(editor);
    if (line < 1)
        return;
    const LineLabel& label = editor.store.CadLines[line].Label;
    // "(none)" heads the kind list and stands for LineKind::None; it is sent on as an empty kind
    // word.
    std::vector<std::string> kinds{"(none)"};
    for (const LineKind kind : lineKinds())
        kinds.emplace_back(lineKindWord(kind));
    const std::string kindNow = label.kind == LineKind::None ? kinds.front() : std::string(lineKindWord(label.kind));
    FormQuestion question;
    question.title = NameLineTitle;
    question.prompt = "Line " + std::to_string(line) + ": its name (any text) and what it is in the section.";
    question.labels = {"Name", "Kind"};
    question.texts = {label.name, kindNow};
    question.choices = {"Name it"};
    question.options = {{}, kinds};
    const std::optional<FormAnswer> answer = editor.services.askForm(question);
    // A dismissed form, or one that returns fewer than the two texts, leaves the line as it is.
    if (!answer || answer->texts.size() < 2)
        return;
    nameChosenLine(editor, answer->texts[0], answer->texts[1] == kinds.front() ? std::string() : answer->texts[1]);
}

bool OpenDrawingFile(Editor& editor, const std::string& path)
{
    const FileStart file = editor.services.readFileStart(path, MaxDocumentBytes);
    if (!file.bytes) {
        refuseOpening(editor, path, file.failure);
        return false;
    }
    // The kind of file decides which size limit applies: the document limit here, the export limit
    // below.
    if (looksLikeDocument(*file.bytes)) {
        if (file.bytes->size() > MaxDocumentBytes) {
            refuseOpening(editor, path, "larger than any section document");
            return false;
        }
        return OpenDocument(editor, path, *file.bytes, editor.services.fileStamp(path));
    }
    if (file.bytes->size() > MaxCadExportBytes) {
        refuseOpening(editor, path,
                      "larger than any drawing's export file (" + std::to_string(MaxCadExportBytes) + " bytes)");
        return false;
    }
    // The section file is read before the lines are opened; its problem or notice is shown only
    // when the opening succeeds.
    SectionRead beside = readSectionBeside(editor, path);
    const bool besideApplied = beside.section.has_value();
    if (!OpenDrawing(editor, path, *file.bytes, std::move(beside.section)))
        return false;
    if (!beside.problem.empty())
        editor.controls.UserMustSee = beside.problem;
    else if (besideApplied)
        // Kept apart from the lines by an earlier version, nothing ties the two:
        // said, so that the user checks them.
        editor.controls.UserMustSee =
            "The picture and the feet are from " + sectionFilePath(path) + SectionFileBesideAdvice;
    // Reset so that the section counts as changed, and replacing it later offers to save it as a
    // document.
    if (besideApplied)
        editor.document.saved.reset(); // the section is not in a document of its own yet
    return true;
}

void OpenPressed(Editor& editor)
{
    // The offer to save comes before the file dialog, so cancelling that offer keeps the section
    // without asking for a file.
    if (!mayReplaceSection(editor))
        return;
    const std::string folder = dialogFolder(editor, DrawingFiles);
    const std::optional<std::string> path =
        editor.services.chooseFileToOpen(FileQuestion{OpenDialogTitle, folder, OpenDialogFilter});
    if (!path)
        return;
    noteFolderChosen(editor, DrawingFiles, *path);
    OpenDrawingFile(editor, *path);
}

} // namespace vrex
