#pragma once
// How this system's paths and environment become the core's bytes and back:
// the bytes as given on Linux, where a name need not be valid text; UTF-8 of
// the system's own UTF-16 on Windows, so that any writing system is reached.

#include <QString>

#include <optional>
#include <string>

namespace vrex::qt {

std::string pathBytes(const QString& path);
QString pathText(const std::string& bytes);
// Nothing when the variable is not set.
std::optional<std::string> environmentValue(const std::string& name);

} // namespace vrex::qt
