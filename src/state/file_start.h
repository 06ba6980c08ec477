#pragma once
// The start of a file read: its bytes, or why it could not be read.

#include <optional>
#include <string>

namespace vrex {

struct FileStart {
    std::optional<std::string> bytes;
    std::string failure;
    bool missing = false; // there is no such file
};

} // namespace vrex
