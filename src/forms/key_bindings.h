#pragma once
// The main window's keys: data, not code. Whatever control of the window has
// the focus, a key acts exactly as a click on its button, and only while that
// button is enabled. Undo, Redo and the keys of the drawing files have no
// button. Keys are written in QKeySequence's portable text.

#include <span>
#include <string_view>

namespace vrex {

struct ButtonKeys {
    std::string_view control;
    std::span<const std::string_view> keys;
    std::string_view toolTip;
};

std::span<const ButtonKeys> mainWindowButtonKeys();
std::span<const std::string_view> undoKeys();
std::span<const std::string_view> redoKeys();
// Writing the export file without ending: on the main window and on the
// cross-section panel, whose "Write && End" names the key in its tool tip.
std::span<const std::string_view> writeWithoutEndingKeys();
inline constexpr std::string_view WriteAndEndToolTip = "Writes the file and ends; Ctrl+S writes it and goes on";
// Opening an export file as the drawing, on the main window.
std::span<const std::string_view> openKeys();
// A drawing an earlier run left: bring it back, or drop it; on the main window.
std::span<const std::string_view> bringBackKeys();
std::span<const std::string_view> dropLeftoverKeys();
// About: the version, the licence and where the files go; on the main window.
std::span<const std::string_view> aboutKeys();

} // namespace vrex
