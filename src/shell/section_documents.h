#pragma once
// The section document as the user meets it: a new section, Save, Save As,
// opening a document, and naming the lines in it.
//
// A document is saved whole to its own file. Saving over a file that
// changed on disk since this program opened or saved it (another copy,
// another program) asks first; the look at the file and the write are one
// step for every copy. A new section or another document in place of one
// with changes not saved asks whether to save them first.

#include "export/section_document.h"

#include <optional>
#include <string>
#include <string_view>

namespace vrex {

struct Editor;

// Ctrl+N.
void NewSectionPressed(Editor& editor);
// Ctrl+S: to the document's file, or as Save As when it has none.
void SavePressed(Editor& editor);
// Ctrl+Shift+S.
void SaveAsPressed(Editor& editor);
// Saves to path, as the save dialog's OK does; false when not saved, the
// reason said.
bool saveSectionTo(Editor& editor, const std::string& path);

// Asks to save changes not saved before the section is replaced; false when
// the user would rather keep it as it is.
bool mayReplaceSection(Editor& editor);

// The document's text read as the section, replacing the drawing; refused
// with the reason and the drawing untouched. path: where it was read, for
// relative picture paths and the document's name.
bool OpenDocument(Editor& editor, const std::string& path, std::string_view text, const std::string& stamp);

// Reads the file at path and opens it: a section document, or an export
// file with the section file an earlier version kept beside it when there is
// one; a file that cannot be read is refused as a bad one is.
bool OpenDrawingFile(Editor& editor, const std::string& path);
// Ctrl+O: asks to save changes not saved, then for a file, starting where
// every dialog for a drawing does, and opens it.
void OpenPressed(Editor& editor);

// "Name this line...": the chosen line or the line being added.
void NameLinePressed(Editor& editor);
// The same with the texts typed: a name and a kind's word; false when the
// kind is none the program knows, said.
bool nameChosenLine(Editor& editor, const std::string& name, const std::string& kind);
// The line the command names: the one being added, else the chosen one; 0
// for none.
int lineToName(const Editor& editor);

inline constexpr const char* SaveDialogTitle = "Save the section";
inline constexpr const char* DocumentDialogFilter = "Section documents (*.vrex)";
inline constexpr const char* SavedMessage = "Saved ";
inline constexpr const char* NameLineTitle = "Name this line";

} // namespace vrex
