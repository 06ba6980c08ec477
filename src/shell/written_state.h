#pragma once
// Whether the drawing as it stands is kept: the one home of that state.
// Saving or opening a document notes it, as writing or opening the export
// file does when that file holds the whole of it; the journal's end and the
// document's name on the screen ask it.

#include "state/polyline_store.h"

#include <string>

namespace vrex {

struct Editor;

// The journal's text: the work as it stands, with the document it belongs to.
std::string journalText(const Editor& editor);

// The export file holds the drawing as it stands, just written or opened.
// Only a drawing without a picture, feet, names or a larger size is then
// kept whole.
void noteDrawingSaved(Editor& editor);
// The document at path (stamp: its file's) holds the work as it stands.
void noteDocumentSaved(Editor& editor, const std::string& path, const std::string& stamp);
// A section not saved anywhere yet, and nothing in it to lose.
void noteNewSection(Editor& editor);

// Neither the document nor the export file holds the work as it stands.
bool unwrittenChanges(const Editor& editor);
// The document does not hold the work as it stands.
bool documentChanged(const Editor& editor);
// The document's name and whether it is changed, where the user always sees
// it; after every event.
void showDocumentState(Editor& editor);

} // namespace vrex
