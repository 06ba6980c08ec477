#pragma once
// The section kept with the drawing: in the section file beside the export
// file, and in the journal, where it follows the export text as one more
// record that only the journal's reader takes off.

#include "state/section.h"

#include <optional>
#include <string>
#include <string_view>

namespace vrex {

struct Editor;

// Beside the export file at exportPath; the reason when it cannot be written.
std::optional<std::string> writeSectionFile(Editor& editor, const std::string& exportPath);

// The section beside the export file at exportPath: nothing when there is no
// section file, and what the user should know of it (a damaged file, a
// missing picture, which is then left out) in problem.
struct SectionRead {
    std::optional<Section> section;
    std::string problem;
};
SectionRead readSectionBeside(Editor& editor, const std::string& exportPath);

// The journal's text: the export text, and the section's record after it
// when the section is not the one the program started with, so that the
// journal of a drawing without one is its export text alone.
std::string withSectionRecord(std::string exportText, const Editor& editor);
// The same with the section given in place of the editor's.
std::string withSectionRecord(std::string exportText, const Editor& editor, const Section& section);
// A journal's text parted again; a text without the record is all export text.
struct JournalParts {
    std::string_view exportText;
    std::optional<std::string_view> sectionJson;
};
JournalParts splitSectionRecord(std::string_view content);
// The section a journal's record holds, checked as a section file's is.
SectionRead readSectionRecord(Editor& editor, std::string_view json);

inline constexpr std::string_view SectionRecordPrefix = "SectionJson ";

} // namespace vrex
