#pragma once
// The dialogs, menus and clipboard the core asks for through its services.
// What they say is the core's; these only show it and hand back the answer.

#include "state/services.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vrex::qt {

std::optional<std::string> chooseFileToSave(const vrex::FileQuestion& question);
std::optional<vrex::FormAnswer> askForm(const vrex::FormQuestion& question);
// A menu under the pointer.
std::optional<std::size_t> chooseCommand(const std::vector<std::string>& items);
void showInformation(const std::string& title, const std::string& text);
void copyText(const std::string& text);

} // namespace vrex::qt
