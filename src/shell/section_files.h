#pragma once
// What the previous version kept of the section beside the lines, still
// read: the section file NAME.section.json beside the export file, and the
// journal's section record after the export text. Neither is written now:
// the section document holds the section whole.

#include "state/section.h"

#include <optional>
#include <string>
#include <string_view>

namespace vrex {

struct Editor;

// The section beside the export file at exportPath: nothing when there is no
// section file, and what the user should know of it (a damaged file, a
// missing picture, which is then left out) in problem.
struct SectionRead {
    std::optional<Section> section;
    std::string problem;
};
SectionRead readSectionBeside(Editor& editor, const std::string& exportPath);

// An old journal's text parted; a text without the record is all export text.
struct JournalParts {
    std::string_view exportText;
    std::optional<std::string_view> sectionJson;
};
JournalParts splitSectionRecord(std::string_view content);
// The section a journal's record holds, checked as a section file's is.
SectionRead readSectionRecord(Editor& editor, std::string_view json);

// The section's picture loaded for the canvas; one that cannot be is left
// out of section, and what to tell the user of it returned (empty when all
// is well).
std::string leaveOutUnreadablePicture(Editor& editor, Section& section);

inline constexpr std::string_view SectionRecordPrefix = "SectionJson ";

} // namespace vrex
