#pragma once
// A failure in the prompt line, and the prompt it replaced: the success that
// answers it puts that prompt back, since the failure is no longer true.

#include <string>

namespace vrex {

struct PromptFailure {
    std::string shown; // empty: none shown
    std::string promptBefore;
};

} // namespace vrex
