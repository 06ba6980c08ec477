#include "shell/journal_steps.h"

#include "export/cad_export.h"
#include "export/cad_import.h"
#include "shell/drawing_files.h"
#include "shell/section_files.h"
#include "state/editor.h"

#include <utility>
#include <variant>

namespace vrex {

namespace {

std::string drawingText(const PolylineStore& store)
{
    try {
        return buildCadExportText(store);
    } catch (const RuntimeFault&) {
        return {}; // a store the writer cannot walk is not worth a journal
    }
}

// The leftover's drawing, or why it cannot be read.
std::variant<PolylineStore, std::string> readLeftover(const std::string& content)
{
    // The section's record, when there is one, is not the export reader's.
    auto read = readCadExportText(splitSectionRecord(content).exportText);
    if (auto* refusal = std::get_if<ImportRefusal>(&read))
        return refusalText(*refusal);
    return std::get<PolylineStore>(std::move(read));
}

std::string linesText(int lines) { return std::to_string(lines) + (lines == 1 ? " line" : " lines"); }

void showNotice(Editor& editor)
{
    const JournalState& journal = editor.journal;
    std::string notice;
    if (!journal.offered.empty()) {
        const JournalLeftover& newest = journal.offered.front();
        notice = "A drawing was kept from a run that did not end: ";
        if (const auto read = readLeftover(newest.content); const auto* drawing = std::get_if<PolylineStore>(&read))
            notice += linesText(drawing->CadLineCount);
        else
            notice += "a journal that cannot be read";
        notice += ", last changed " + newest.changedAt + ". " + JournalKeysHint;
        if (journal.offered.size() > 1)
            notice += " Older ones: " + std::to_string(journal.offered.size() - 1) + ".";
    }
    if (!journal.failure.empty())
        notice += (notice.empty() ? "" : "\n\n") + journal.failure;
    editor.controls.JournalNotice = std::move(notice);
}

// Once in the status line, where the next pointer move replaces it, and for
// good in the notice.
void sayFailure(Editor& editor, std::string message)
{
    JournalState& journal = editor.journal;
    journal.failureSaid = true;
    editor.controls.ConcludingInfo = message;
    journal.failure = std::move(message);
    showNotice(editor);
}

} // namespace

std::optional<std::string> journalFolder(const Services& services)
{
    if (services.windowsPaths) {
        std::optional<std::string> local = services.environment("LOCALAPPDATA");
        if (!local || local->empty())
            return std::nullopt;
        return *local + "\\vrex-graphics";
    }
    // A relative XDG_STATE_HOME is to be ignored, as an unset one.
    if (std::optional<std::string> state = services.environment("XDG_STATE_HOME"); state && state->starts_with('/'))
        return *state + "/vrex-graphics";
    std::optional<std::string> home = services.environment("HOME");
    if (!home || home->empty())
        return std::nullopt;
    return *home + "/.local/state/vrex-graphics";
}

std::string anotherCopyMessage(const Services& services)
{
    return "Another copy is running; both write " + cadExportPath(services);
}

void StartJournal(Editor& editor)
{
    JournalFiles* files = editor.services.journal.get();
    if (!files)
        return;
    JournalState& journal = editor.journal;
    journal.written = withSectionRecord(drawingText(editor.store), editor); // the first change writes the first journal
    const std::optional<std::string> folder = journalFolder(editor.services);
    if (!folder) {
        journal.notKept = std::string("Could not keep a journal of the drawing: no state folder (") +
                          (editor.services.windowsPaths ? "LOCALAPPDATA" : "HOME") + " is not set)";
        return;
    }
    if (std::optional<std::string> reason = files->start(*folder)) {
        journal.notKept = "Could not keep a journal of the drawing in " + *folder + ": " + *reason;
        return;
    }
    journal.keeping = true;
    if (files->anotherCopyRunning())
        editor.controls.ConcludingInfo = anotherCopyMessage(editor.services);
    journal.offered = files->leftovers();
    showNotice(editor);
}

void KeepJournal(Editor& editor)
{
    JournalState& journal = editor.journal;
    if (!journal.keeping) {
        if (journal.notKept && !journal.failureSaid &&
            withSectionRecord(drawingText(editor.store), editor) != journal.written)
            sayFailure(editor, *journal.notKept);
        return;
    }
    std::string text = withSectionRecord(drawingText(editor.store), editor);
    if (text.empty() || text == journal.written)
        return;
    journal.written = text;
    editor.services.journal->write(journal.written);
}

void JournalNotWritten(Editor& editor, const std::string& reason)
{
    if (editor.journal.failureSaid)
        return;
    sayFailure(editor, "Could not write the journal of the drawing: " + reason);
}

void BringBackLeftover(Editor& editor)
{
    JournalState& journal = editor.journal;
    if (journal.offered.empty() || !editorIdle(editor))
        return;
    JournalLeftover leftover = journal.offered.front();
    const auto read = readLeftover(leftover.content);
    if (const auto* refusal = std::get_if<std::string>(&read)) {
        editor.controls.UserMustSee = "Could not bring back " + leftover.path + ": " + *refusal;
        return;
    }
    // The picture and the frame come back with the lines.
    const JournalParts parts = splitSectionRecord(leftover.content);
    const SectionRead section = parts.sectionJson ? readSectionRecord(editor, *parts.sectionJson) : SectionRead{};
    ReplaceDrawing(editor, std::get<PolylineStore>(read), section.section);
    journal.offered.erase(journal.offered.begin());
    journal.broughtBack.push_back(leftover.path);
    showNotice(editor);
    editor.controls.ConcludingInfo =
        "Brought back " + linesText(editor.store.CadLineCount) + " last changed " + leftover.changedAt;
    if (!section.problem.empty())
        editor.controls.UserMustSee = section.problem;
}

void FinishJournal(Editor& editor)
{
    if (editor.journal.keeping)
        editor.services.journal->removeAll(editor.journal.broughtBack);
}

void DropLeftover(Editor& editor)
{
    JournalState& journal = editor.journal;
    if (journal.offered.empty())
        return;
    const JournalLeftover leftover = journal.offered.front();
    journal.offered.erase(journal.offered.begin());
    editor.services.journal->drop(leftover.path);
    showNotice(editor);
    editor.controls.ConcludingInfo = "Dropped the drawing last changed " + leftover.changedAt;
}

} // namespace vrex
