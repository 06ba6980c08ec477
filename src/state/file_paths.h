#pragma once
// Paths as the core sees them: UTF-8 (bytes on Linux), "/" as the separator,
// or "\" as well where the system is Windows.

#include <string>
#include <string_view>

namespace vrex {

// The folder holding path, with its separator at the end; empty for a bare name.
std::string folderOfPath(const std::string& path, bool windowsPaths);
// The name after the last separator.
std::string fileNameOf(const std::string& path, bool windowsPaths);
// Whether text ends with ending, whatever the case of text's letters; ending
// is given in lower case.
bool endsWithNoCase(std::string_view text, std::string_view ending);
// Whether two paths as typed name one file: byte for byte on Linux, any case
// and either slash on Windows. Links are not followed.
bool samePath(std::string_view a, std::string_view b, bool windowsPaths);

} // namespace vrex
