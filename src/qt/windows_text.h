#pragma once
// For the files that speak to Windows: the core's UTF-8 and the system's
// UTF-16, and the system's own words for an error.

#include <cstddef>
#include <string>

namespace vrex::qt {

std::wstring wide(const std::string& text);
std::string narrow(const wchar_t* text, std::size_t length);
// One line, no final full stop, as the Linux build gives its reasons.
std::string reasonOf(unsigned long error);

} // namespace vrex::qt
