/*
 * Serves the main window's keys for bringing back or dropping a leftover drawing, as spans over
 * constant tables.
 */
#include "forms/journal_keys.h"

namespace vrex {

namespace {

constexpr std::string_view BringBackKeyTable[] = {"Ctrl+R"};
constexpr std::string_view DropLeftoverKeyTable[] = {"Ctrl+D"};

} // namespace

std::span<const std::string_view> bringBackKeys() { return BringBackKeyTable; }
std::span<const std::string_view> dropLeftoverKeys() { return DropLeftoverKeyTable; }

} // namespace vrex
