#pragma once
// Where a file dialog starts: the folder last chosen for the same kind of
// file, else the export file's folder; one rule for every dialog.

#include <string>
#include <string_view>

namespace vrex {

struct Editor;

// The kinds of file whose folders are remembered apart.
inline constexpr std::string_view DrawingFiles = "drawing";
inline constexpr std::string_view PictureFiles = "picture";
inline constexpr std::string_view FeetFiles = "feet";

// The folder a dialog for kind starts in: the one last chosen for kind while
// it exists, else the export file's. Where the export file's folder is
// missing, the dialog starts in the nearest folder above it that exists, and
// the status line says what is missing and what to do.
std::string dialogFolder(Editor& editor, std::string_view kind);
// Keeps the folder of the file chosen for kind, for this run and the next.
void noteFolderChosen(Editor& editor, std::string_view kind, const std::string& path);

// The folder above folder (which may end in a separator); empty at the top.
std::string parentOf(std::string folder, bool windowsPaths);

// That folder is missing and must be made, in words for the prompt or status
// line; saysWhere: with the folder it belongs in.
std::string missingFolderAdvice(const std::string& folder, bool windowsPaths, bool saysWhere);

} // namespace vrex
