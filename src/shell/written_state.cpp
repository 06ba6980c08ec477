#include "shell/written_state.h"

#include "export/cad_export.h"
#include "shell/section_files.h"
#include "state/editor.h"

namespace vrex {

namespace {

// What a write keeps, but for snapping: a setting turned on or off is how
// the user works, and alone leaves nothing for END to keep.
std::string workToKeep(const Editor& editor)
{
    Section section = editor.section;
    section.snapping = editor.sectionAtStart.snapping;
    return withSectionRecord(drawingText(editor.store), editor, section);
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

void noteDrawingSaved(Editor& editor) { editor.journal.saved = workToKeep(editor); }

bool unwrittenChanges(const Editor& editor) { return workToKeep(editor) != editor.journal.saved; }

} // namespace vrex
