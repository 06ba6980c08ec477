#pragma once
// The section file NAME.section.json beside the export file: the picture's
// path, its wash and the frame, so that the export file itself need not
// change by a byte. Versioned JSON, read and written with nlohmann-json.

#include "state/section.h"

#include <string>
#include <string_view>
#include <variant>

namespace vrex {

inline constexpr int SectionFormatVersion = 1;

// folder: the section file's folder with its separator at the end; a picture
// inside it is kept relative to it, so that the two can move together. An
// empty folder keeps every path as it is.
std::string buildSectionJson(const Section& section, const std::string& folder, bool windowsPaths);

// The section the text holds, on the frame's canvas size given, or why it
// cannot be read. A relative picture path is made whole with folder.
std::variant<Section, std::string> readSectionJson(std::string_view text, const std::string& folder, bool windowsPaths,
                                                   const Frame& canvas);

// Beside the export file: its name without ".csv", then ".section.json".
std::string sectionFilePath(const std::string& exportPath);

// No section file is larger: a path and a few numbers.
inline constexpr std::size_t MaxSectionFileBytes = 64 * 1024;

} // namespace vrex
