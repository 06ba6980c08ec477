#pragma once
// A failed write's message in the prompt line, and the prompt it replaced:
// the next write that succeeds puts that prompt back, since the failure it
// told of is no longer true.

#include <string>

namespace vrex {

struct FileMessages {
    std::string failureShown; // empty: none shown
    std::string promptBefore;
};

} // namespace vrex
