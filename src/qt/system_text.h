#pragma once
// How this system's paths, environment and errors become the core's bytes
// and back: the bytes as given on Linux, where a name need not be valid text;
// UTF-8 of the system's own UTF-16 on Windows, so that any writing system is
// reached. One source file per system.

#include <QString>

#include <cstddef>
#include <optional>
#include <string>

namespace vrex::qt {

std::string pathBytes(const QString& path);
QString pathText(const std::string& bytes);
// Nothing when the variable is not set.
std::optional<std::string> environmentValue(const std::string& name);

// The system's own words for an error, errno on Linux and GetLastError() on
// Windows: one line, no final full stop, on both alike.
#ifdef _WIN32
using SystemError = unsigned long;
#else
using SystemError = int;
#endif
std::string reasonOf(SystemError error);

#ifdef _WIN32
// The core's UTF-8 and the system's UTF-16, for the files that call Windows.
std::wstring wide(const std::string& text);
std::string narrow(const wchar_t* text, std::size_t length);
#endif

} // namespace vrex::qt
