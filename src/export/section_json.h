#pragma once
// The section's fields as JSON, shared by the section file and the section
// document, so that both spell and check them alike.

#include "state/section.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace vrex {

// picture, wash, frame, references and snapping. folder: as buildSectionJson's.
void writeSectionFields(nlohmann::json& out, const Section& section, const std::string& folder, bool windowsPaths);
// Into section, whose frame holds the canvas's size; why not, naming the field.
std::optional<std::string> readSectionFields(const nlohmann::json& in, const std::string& folder, bool windowsPaths,
                                             Section& section);

} // namespace vrex
