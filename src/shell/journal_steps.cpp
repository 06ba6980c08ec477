/*
 * Keeps a journal of the drawing so a run that ends badly can be brought back. At start it claims
 * leftovers from earlier runs and offers the newest in the notice. After each event it writes the
 * drawing when it differs from the last mark, and at the end it keeps or removes the journals.
 * JournalState holds the list offered, whose front entry is the one on offer, with its read text
 * or read failure, the last mark and the failure flags. offerNext and showNotice run after every
 * change to the list, so the notice always describes its front entry. Only StartJournal sets
 * keeping, so the other steps write nothing until it has run.
 */
#include "shell/journal_steps.h"

#include "export/cad_export.h"
#include "export/cad_import.h"
#include "export/section_document.h"
#include "shell/drawing_files.h"
#include "shell/section_documents.h"
#include "shell/section_files.h"
#include "shell/written_state.h"
#include "state/editor.h"

#include <utility>
#include <variant>

namespace vrex {

namespace {

// For example, 1 gives "1 line" and 0 gives "0 lines".
std::string linesText(int lines) { return std::to_string(lines) + (lines == 1 ? " line" : " lines"); }

// How much of the offered leftover can come back, as the notice says it.
std::string readableText(const Editor& editor)
{
    // A leftover in the document format is counted by its lines; an older export text counts as
    // whole when refusal.record is 0, and otherwise reads as, say, "7 of 10 lines could be read".
    const JournalState& journal = editor.journal;
    if (!journal.offeredText)
        return "a journal that cannot be read";
    if (looksLikeDocument(*journal.offeredText)) {
        const auto read =
            readDocumentJson(*journal.offeredText, {}, editor.services.windowsPaths, editor.section.frame);
        if (const auto* document = std::get_if<SectionDocument>(&read))
            return linesText(document->store.CadLineCount);
        return "a journal that cannot be read";
    }
    const PartialDrawing read = readWholeLinesOf(splitSectionRecord(*journal.offeredText).exportText);
    if (read.refusal.record == 0)
        return linesText(read.linesRead);
    if (read.linesRead == 0)
        return "a journal that cannot be read";
    return std::to_string(read.linesRead) + " of " + std::to_string(read.linesDeclared) + " lines could be read";
}

// Nothing offered and no failure leaves the notice empty. A write failure is added after a blank
// line, or stands alone.
void showNotice(Editor& editor)
{
    const JournalState& journal = editor.journal;
    std::string notice;
    if (!journal.offered.empty()) {
        const JournalLeftover& newest = journal.offered.front();
        notice = newest.endedWithoutWriting ? "A drawing was kept from a run that ended without writing: "
                                            : "A drawing was kept from a run that did not end: ";
        notice += readableText(editor) + ", last changed " + newest.changedAt + ". " + JournalKeysHint;
        if (journal.offered.size() > 1)
            notice += " Older ones: " + std::to_string(journal.offered.size() - 1) + ".";
        if (journal.removedAtStart > 0)
            notice += " " + std::to_string(journal.removedAtStart) +
                      (journal.removedAtStart == 1 ? " older one was" : " older ones were") + " removed; the newest " +
                      std::to_string(KeptLeftovers) + " are kept.";
    }
    if (!journal.failure.empty())
        notice += (notice.empty() ? "" : "\n\n") + journal.failure;
    editor.controls.JournalNotice = std::move(notice);
}

// The next leftover this copy can hold, claimed and read; any another copy
// holds already is passed over.
// A journal of a new section with no line, no picture and the feet it
// started with (snapping turned on, say, then the run killed): nothing to
// bring back, so nothing to offer.
bool nothingToBringBack(const Editor& editor, std::string_view text)
{
    // Only the document format can be judged empty, so an older export text is always offered.
    if (!looksLikeDocument(text))
        return false;
    const auto read = readDocumentJson(text, {}, editor.services.windowsPaths, editor.section.frame);
    const auto* document = std::get_if<SectionDocument>(&read);
    // The frame is compared with the section as it stands at the call, which is this run's
    // start-up frame when StartJournal offers the leftovers.
    return document && document->store.CadLineCount == 0 && !document->section.picture &&
           document->origin.path.empty() && document->section.frame == editor.section.frame;
}

// The earlier read text and read failure are cleared first, so neither is ever left from a
// leftover no longer at the front.
void offerNext(Editor& editor)
{
    JournalState& journal = editor.journal;
    JournalFiles& files = *editor.services.journal;
    journal.offeredText.reset();
    journal.offeredUnreadable.clear();
    for (;;) {
        // Entries that cannot be claimed are only taken off this run's list; their files stay.
        while (!journal.offered.empty() && !files.claim(journal.offered.front().path))
            journal.offered.erase(journal.offered.begin());
        if (journal.offered.empty())
            return;
        FileStart read = files.read(journal.offered.front().path);
        // An empty leftover is deleted, and the loop moves on to the next entry.
        if (read.bytes && nothingToBringBack(editor, *read.bytes)) {
            files.drop(journal.offered.front().path);
            journal.offered.erase(journal.offered.begin());
            continue;
        }
        // A leftover that cannot be read is still offered, with its failure kept for
        // BringBackLeftover to say.
        if (read.bytes)
            journal.offeredText = std::move(read.bytes);
        else
            journal.offeredUnreadable = read.failure;
        return;
    }
}

// Once in the status line, where the next pointer move replaces it, and in
// the notice while it is true.
void sayFailure(Editor& editor, std::string message)
{
    // failureSaid keeps later failures from being said again, while the failure text stays in the
    // notice until JournalWriteRecovered.
    JournalState& journal = editor.journal;
    journal.failureSaid = true;
    editor.controls.ConcludingInfo = message;
    journal.failure = std::move(message);
    showNotice(editor);
}

JournalMark journalMark(const Editor& editor)
{
    // The mark holds exactly what journalHolds compares: the drawing with its limits, the
    // snapping, and the document's path and stamp.
    return JournalMark{KeptWork{takeSnapshot(editor.store, editor.section), editor.store.limits},
                       editor.section.snapping, editor.document.path, editor.document.stamp};
}

// The journal holds the section as it stands: nothing to write.
bool journalHolds(const Editor& editor)
{
    // With no mark yet, the journal never holds the section.
    const std::optional<JournalMark>& m = editor.journal.written;
    return m && m->work.limits == editor.store.limits && m->snapping == editor.section.snapping &&
           m->documentPath == editor.document.path && m->documentStamp == editor.document.stamp &&
           sameDrawing(m->work.drawing, editor.store, editor.section);
}

} // namespace

std::optional<std::string> journalFolder(const Services& services)
{
    // An empty LOCALAPPDATA counts as unset. On other systems an empty or relative XDG_STATE_HOME
    // falls back to HOME. For example, "/s" gives "/s/vrex-graphics", and "rel" with HOME "/h"
    // gives "/h/.local/state/vrex-graphics".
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
    // Without a journal service nothing is kept, keeping stays false, and notKept stays empty, so
    // nothing is said later either.
    JournalFiles* files = editor.services.journal.get();
    if (!files)
        return;
    JournalState& journal = editor.journal;
    // The mark is set before any check that can fail, so nothing is written until the drawing
    // changes.
    journal.written = journalMark(editor); // the first change writes the first journal
    const std::optional<std::string> folder = journalFolder(editor.services);
    if (!folder) {
        // The reason is only stored here; KeepJournal says it at the first change.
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
    // The leftovers are listed before offerNext claims the front entry and showNotice describes
    // it.
    journal.offered = files->leftovers();
    journal.removedAtStart = files->leftoversRemoved();
    offerNext(editor);
    showNotice(editor);
}

void KeepJournal(Editor& editor)
{
    JournalState& journal = editor.journal;
    if (journalHolds(editor))
        return;
    // The mark moves on even when no journal is kept, so every change is compared with the last
    // drawing seen.
    journal.written = journalMark(editor);
    if (!journal.keeping) {
        if (journal.notKept && !journal.failureSaid)
            sayFailure(editor, *journal.notKept);
        return;
    }
    // A failed write comes back through JournalNotWritten.
    editor.services.journal->write(journalText(editor));
}

void JournalNotWritten(Editor& editor, const std::string& reason)
{
    // Only the first failure is said until JournalWriteRecovered clears the flag.
    if (editor.journal.failureSaid)
        return;
    sayFailure(editor, "Could not write the journal of the drawing: " + reason);
}

void JournalWriteRecovered(Editor& editor)
{
    JournalState& journal = editor.journal;
    if (journal.failure.empty())
        return;
    journal.failure.clear();
    journal.failureSaid = false; // a new failure is said again
    showNotice(editor);
}

namespace {

// The leftover gone from the offer once brought back: removed at an end that
// loses nothing.
void broughtBack(Editor& editor, const JournalLeftover& leftover)
{
    // The front entry is the leftover just brought back. Its path joins broughtBack, which
    // FinishJournal either keeps or removes together with this run's journal.
    JournalState& journal = editor.journal;
    journal.offered.erase(journal.offered.begin());
    journal.broughtBack.push_back(leftover.path);
    offerNext(editor);
    showNotice(editor);
}

// A journal in the document's format: exactly the section that was edited,
// as part of the document it was, changes not saved.
void bringBackDocument(Editor& editor, const JournalLeftover& leftover, std::string_view text)
{
    // The read failure goes to the prompt line with the leftover's path, and nothing changes.
    auto read = readDocumentJson(text, {}, editor.services.windowsPaths, editor.section.frame);
    if (const auto* reason = std::get_if<std::string>(&read)) {
        editor.controls.UserMustSee = "Could not bring back the drawing: " + *reason + " in " + leftover.path;
        return;
    }
    SectionDocument& document = std::get<SectionDocument>(read);
    const std::string pictureProblem = leaveOutUnreadablePicture(editor, document.section);
    // The line count is taken before the store is moved into the drawing.
    const int lines = document.store.CadLineCount;
    ReplaceDrawing(editor, std::move(document.store), std::move(document.section));
    editor.document = {};
    // The document path and stamp come back, so the drawing is tied to the document it was part of
    // again.
    editor.document.path = document.origin.path;
    editor.document.stamp = document.origin.stamp;
    broughtBack(editor, leftover);
    editor.controls.ConcludingInfo = "Brought back " + linesText(lines) + " last changed " + leftover.changedAt;
    if (!pictureProblem.empty())
        editor.controls.UserMustSee = pictureProblem;
}

} // namespace

void BringBackLeftover(Editor& editor)
{
    JournalState& journal = editor.journal;
    if (journal.offered.empty())
        return;
    // A copy, because broughtBack erases the front entry.
    const JournalLeftover leftover = journal.offered.front();
    if (!journal.offeredText) {
        // An unreadable leftover stays on offer, so it can still be dropped.
        editor.controls.UserMustSee = "Could not bring back " + leftover.path + ": " + journal.offeredUnreadable;
        return;
    }
    // When this returns false, nothing is brought back and the offer stays.
    if (!mayReplaceSection(editor))
        return;
    if (looksLikeDocument(*journal.offeredText)) {
        bringBackDocument(editor, leftover, *journal.offeredText);
        return;
    }
    // An earlier version's journal: the export text, and the section's
    // record after it once the section differed from the start's.
    const JournalParts parts = splitSectionRecord(*journal.offeredText);
    PartialDrawing read = readWholeLinesOf(parts.exportText);
    // A nonzero refusal record means some record failed. With no whole line read the leftover is
    // refused, and otherwise its whole lines are brought back.
    const bool damaged = read.refusal.record != 0;
    // The record number first: a long message is shortened in its middle.
    const std::string damage = "record " + std::to_string(read.refusal.record) + " cannot be read (" +
                               read.refusal.reason + ") in " + leftover.path;
    if (damaged && read.linesRead == 0) {
        editor.controls.UserMustSee = "Could not bring back the drawing: " + damage;
        return;
    }
    // A section record is read only when the text has one.
    SectionRead section = parts.sectionJson ? readSectionRecord(editor, *parts.sectionJson) : SectionRead{};
    // Without a record that run never left the section it started with: its
    // frame, not this run's.
    Section kept = section.section.value_or(editor.sectionAtStart);
    ReplaceDrawing(editor, std::move(read.store), std::move(kept));
    // The older format names no document, so the drawing is tied to none.
    editor.document = {};
    broughtBack(editor, leftover);
    if (damaged) {
        // For example: "7 of 10 lines could be read; record …", and "Brought back 7 of 10 lines
        // last changed …".
        editor.controls.UserMustSee = std::to_string(read.linesRead) + " of " + std::to_string(read.linesDeclared) +
                                      " lines could be read; " + damage;
        editor.controls.ConcludingInfo = "Brought back " + std::to_string(read.linesRead) + " of " +
                                         linesText(read.linesDeclared) + " last changed " + leftover.changedAt;
        return;
    }
    editor.controls.ConcludingInfo =
        "Brought back " + linesText(editor.store.CadLineCount) + " last changed " + leftover.changedAt;
    // A section record's problem is shown only when the lines are whole, because otherwise the
    // damage message takes the prompt line.
    if (!section.problem.empty())
        editor.controls.UserMustSee = section.problem;
}

void FinishJournal(Editor& editor)
{
    // Without a journal kept, every file is left as it is.
    if (!editor.journal.keeping)
        return;
    if (unwrittenChanges(editor))
        editor.services.journal->keep(editor.journal.broughtBack);
    else
        editor.services.journal->removeAll(editor.journal.broughtBack);
}

void DropLeftover(Editor& editor)
{
    JournalState& journal = editor.journal;
    if (journal.offered.empty())
        return;
    // A copy, because the front entry is erased before its file is dropped. This also works for an
    // unreadable leftover.
    const JournalLeftover leftover = journal.offered.front();
    journal.offered.erase(journal.offered.begin());
    editor.services.journal->drop(leftover.path);
    offerNext(editor);
    showNotice(editor);
    editor.controls.ConcludingInfo = "Dropped the drawing last changed " + leftover.changedAt;
}

} // namespace vrex
