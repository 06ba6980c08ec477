#pragma once
// Every command that has a key but no button, findable from one menu: the
// button in the column under END lists them with their keys, and F1 lists
// every key of the main window.

#include "forms/key_bindings.h"

#include <span>
#include <string>
#include <string_view>

namespace vrex {

struct Editor;

struct MenuCommand {
    std::string_view caption;
    KeyCommand command;
};

// In the order the menu shows them.
std::span<const MenuCommand> menuCommands();

// A key command's keys as the menu shows them ("Ctrl+Shift+Z or Ctrl+Y").
std::string keysText(KeyCommand command);
// One line per key of the main window: its keys, then what it does.
std::string keyListText();

void ShowCommandMenu(Editor& editor);
void ShowKeys(Editor& editor); // F1

inline constexpr const char* KeyListTitle = "Keys of Vrex graphics";

} // namespace vrex
