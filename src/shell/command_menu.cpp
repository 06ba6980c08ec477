/*
 * Builds the command menu and the key list from two fixed caption tables and the shared key table.
 * MenuTable gives the menu's items in order. KeyOnlyTable holds captions for nudge keys that are
 * not in the menu, so the key list can still name them. ShowCommandMenu pairs each caption with
 * its keys and runs the handler of the chosen entry; keyListText writes one tab-separated line per
 * main-window binding.
 */
#include "shell/command_menu.h"

#include "forms/control_names.h"
#include "shell/control_table.h"
#include "state/editor.h"

#include <vector>

namespace vrex {

namespace {

using enum KeyCommand;

constexpr MenuCommand MenuTable[] = {
    {"Open a drawing...", Open},
    {"Write the drawing", WriteWithoutEnding},
    {"Export in feet...", ExportFeet},
    {"Copy lines in feet", CopyFeet},
    {"Open a picture to trace...", OpenPicture},
    {"Wash the picture (washed, full, hidden)", StepWash},
    {"Remove the picture", RemovePicture},
    {"Set the section's feet...", SetFrame},
    {"Snapping to other lines (on, off)", ToggleSnapping},
    {"Type a position...", TypePosition},
    {"Bring back the kept drawing", BringBack},
    {"Drop the kept drawing", DropLeftover},
    {"Undo", Undo},
    {"Redo", Redo},
    {"List of keys", ShowKeys},
    {"End, keeping changes not written", Quit},
    {"About Vrex graphics", About},
};

// Keys that act only on a picked-up vertex: in the list of keys, not the menu.
constexpr MenuCommand KeyOnlyTable[] = {
    {"Move the picked-up vertex 1 pixel left", NudgeLeft},
    {"Move the picked-up vertex 1 pixel right", NudgeRight},
    {"Move the picked-up vertex 1 pixel up", NudgeUp},
    {"Move the picked-up vertex 1 pixel down", NudgeDown},
    {"Move the picked-up vertex 10 pixels left", NudgeLeftFar},
    {"Move the picked-up vertex 10 pixels right", NudgeRightFar},
    {"Move the picked-up vertex 10 pixels up", NudgeUpFar},
    {"Move the picked-up vertex 10 pixels down", NudgeDownFar},
};

// Looks in the menu first, then in the key-only captions. A command in neither gets an empty
// caption, so its key-list line shows only its keys.
std::string_view captionOf(KeyCommand command)
{
    for (const MenuCommand& m : MenuTable)
        if (m.command == command)
            return m.caption;
    for (const MenuCommand& m : KeyOnlyTable)
        if (m.command == command)
            return m.caption;
    return {};
}

// Commas between keys, "or" before the last: {"A"} gives "A", {"A","B"} gives "A or B",
// {"A","B","C"} gives "A, B or C"; an empty span gives "".
std::string joinedKeys(std::span<const std::string_view> keys)
{
    std::string text;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0)
            text += i + 1 == keys.size() ? " or " : ", ";
        text += keys[i];
    }
    return text;
}

// What a button's key does, told by the button's designed caption.
std::string_view buttonMeaning(std::string_view button)
{
    if (button == names::Button1)
        return "the first command button (Add a new line, ...)";
    if (button == names::Button2)
        return "the second command button (Select a line, Yes, ...)";
    if (button == names::Button3)
        return "the third command button (Modify a Line, Done, ...)";
    if (button == names::Button4)
        return "the fourth command button (Delete, No, ...)";
    // Any button name not matched above, including an empty one, is described as Cancel.
    return "Cancel";
}

} // namespace

std::span<const MenuCommand> menuCommands() { return MenuTable; }

// Only the first main-window row for the command counts. A command bound only in other windows, or
// not bound at all, gives "", so its menu item ends in a bare tab.
std::string keysText(KeyCommand command)
{
    for (const KeyBinding& row : keyTable())
        if (row.command == command && row.window == names::MainWindow)
            return joinedKeys(row.keys);
    return {};
}

std::string keyListText()
{
    std::string text;
    for (const KeyBinding& row : keyTable()) {
        if (row.window != names::MainWindow)
            continue;
        text += joinedKeys(row.keys) + "\t";
        // Every button key shares the one command ClickButton, so these lines are told apart by
        // the button their row names.
        if (row.command == ClickButton) {
            text += buttonMeaning(row.button);
        } else {
            text += captionOf(row.command);
        }
        text += "\n";
    }
    return text;
}

void ShowCommandMenu(Editor& editor)
{
    std::vector<std::string> items;
    for (const MenuCommand& m : MenuTable)
        items.push_back(std::string(m.caption) + "\t" + keysText(m.command));
    const std::optional<std::size_t> chosen = editor.services.chooseCommand(items);
    // A dismissed menu gives no choice, and an index beyond the items runs nothing, so MenuTable
    // is never read past its end.
    if (!chosen || *chosen >= items.size())
        return;
    // An entry whose command has no handler does nothing when chosen.
    if (const Handler handler = keyCommandHandler(MenuTable[*chosen].command))
        handler(editor);
}

void ShowKeys(Editor& editor) { editor.services.showInformation(KeyListTitle, keyListText()); }

} // namespace vrex
