/*
 * Keeps two records of the work: one as last saved to or opened from the document, one as last
 * written to the export file. It answers whether the work as it stands matches either record.
 * Saving, opening or starting a section takes a fresh record, and the checks compare snapshot and
 * limits without writing any text.
 */
#include "shell/written_state.h"

#include "export/section_document.h"
#include "state/editor.h"
#include "state/file_paths.h"

namespace vrex {

namespace {

// The export file keeps a drawing whole only under three conditions. The section must differ from
// the starting one in nothing but snapping, the limits must be the designed ones, and no line,
// counted from 1, may have a label.
bool exportFileHoldsAll(const Editor& editor)
{
    Section section = editor.section;
    section.snapping = editor.sectionAtStart.snapping;
    if (!(section == editor.sectionAtStart) || editor.store.limits != DesignedLimits)
        return false;
    for (int i = 1; i <= editor.store.CadLineCount; ++i)
        if (!(editor.store.CadLines[i].Label == LineLabel{}))
            return false;
    return true;
}

} // namespace

std::string journalText(const Editor& editor)
{
    return buildDocumentJson(editor.store, editor.section, {}, editor.services.windowsPaths,
                             {editor.document.path, editor.document.stamp});
}

namespace {

KeptWork workNow(const Editor& editor)
{
    return KeptWork{takeSnapshot(editor.store, editor.section), editor.store.limits};
}

bool holds(const std::optional<KeptWork>& kept, const Editor& editor)
{
    return kept && kept->limits == editor.store.limits && sameDrawing(kept->drawing, editor.store, editor.section);
}

} // namespace

void noteDrawingSaved(Editor& editor)
{
    // Clearing the record when the file falls short keeps an earlier export from counting as kept.
    editor.document.exported = exportFileHoldsAll(editor) ? std::optional<KeptWork>(workNow(editor)) : std::nullopt;
}

void noteDocumentSaved(Editor& editor, const std::string& path, const std::string& stamp)
{
    editor.document.path = path;
    editor.document.stamp = stamp;
    editor.document.saved = workNow(editor);
}

void noteNewSection(Editor& editor)
{
    editor.document = {};
    editor.document.saved = workNow(editor);
}

bool unwrittenChanges(const Editor& editor)
{
    return !holds(editor.document.saved, editor) && !holds(editor.document.exported, editor);
}

bool documentChanged(const Editor& editor) { return !holds(editor.document.saved, editor); }

void showDocumentState(Editor& editor)
{
    const DocumentState& d = editor.document;
    const bool changed = documentChanged(editor);
    std::string text = d.path.empty() ? "New section" : fileNameOf(d.path, editor.services.windowsPaths);
    if (changed)
        text += d.path.empty() ? "\n(not saved)" : "\n(changed, not saved)";
    editor.controls.DocumentName = std::move(text);
}

} // namespace vrex
