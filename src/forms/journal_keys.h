#pragma once
// The main window's keys for a drawing an earlier run left: bring it back,
// or drop it. In QKeySequence's portable text; they have no button.

#include <span>
#include <string_view>

namespace vrex {

std::span<const std::string_view> bringBackKeys();
std::span<const std::string_view> dropLeftoverKeys();

} // namespace vrex
