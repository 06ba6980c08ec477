#include "shell/written_state.h"

#include "export/cad_export.h"
#include "export/section_document.h"
#include "state/editor.h"
#include "state/file_paths.h"

namespace vrex {

namespace {

std::string documentText(const Editor& editor, const Section& section, const DocumentOrigin& origin)
{
    return buildDocumentJson(editor.store, section, {}, editor.services.windowsPaths, origin);
}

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

std::string drawingText(const PolylineStore& store)
{
    try {
        return buildCadExportText(store);
    } catch (const RuntimeFault&) {
        return {}; // a store the writer cannot walk is not worth a journal
    }
}

std::string workText(const Editor& editor)
{
    // Snapping is how the user works: turned on or off, it alone leaves
    // nothing to keep.
    Section section = editor.section;
    section.snapping = editor.sectionAtStart.snapping;
    return documentText(editor, section, {});
}

std::string journalText(const Editor& editor)
{
    return documentText(editor, editor.section, {editor.document.path, editor.document.stamp});
}

void noteDrawingSaved(Editor& editor)
{
    editor.document.exportedWork = exportFileHoldsAll(editor) ? workText(editor) : std::string();
}

void noteDocumentSaved(Editor& editor, const std::string& path, const std::string& stamp)
{
    editor.document.path = path;
    editor.document.stamp = stamp;
    editor.document.savedWork = workText(editor);
}

void noteNewSection(Editor& editor)
{
    editor.document = {};
    editor.document.savedWork = workText(editor);
}

bool unwrittenChanges(const Editor& editor)
{
    const std::string work = workText(editor);
    return work != editor.document.savedWork && work != editor.document.exportedWork;
}

bool documentChanged(const Editor& editor) { return workText(editor) != editor.document.savedWork; }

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
