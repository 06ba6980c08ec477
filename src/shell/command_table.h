#pragma once
// Every command the user can give, one row each: its caption in the command
// menu and in F1's list, its keys and the windows they work in, when it may
// run, whether it may change the drawing, and the function that runs it. The
// keys, the command menu, F1's list, the buttons' tooltips and the driver all
// read this table; adding a command is one row and its function.

#include "shell/command_runner.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vrex {

struct Editor;

using Handler = void (*)(Editor&);

enum class Command {
    Button1,
    Button2,
    Button3,
    Button4,
    Cancel,
    ZoomInBox,
    ZoomOut,
    NewSection,
    Open,
    Save,
    SaveAs,
    WriteWithoutEnding,
    NameLine,
    ExportFeet,
    CopyFeet,
    OpenPicture,
    StepWash,
    RemovePicture,
    SetFrame,
    PickCalibrationPoints,
    ToggleSnapping,
    ToggleMagnifier,
    MagnifierLarger,
    MagnifierSmaller,
    MagnifierPictureFull,
    HoldMagnifier,
    ToggleLargerSection,
    TypePosition,
    CheckRegions,
    ToggleRegionTints,
    NameRegion,
    ModelBottom,
    ExportModel,
    BringBack,
    DropLeftover,
    Undo,
    Redo,
    ShowKeys,
    Quit,
    About,
    WriteAndEnd,
    CommandMenu,
    NudgeLeft,
    NudgeRight,
    NudgeUp,
    NudgeDown,
    NudgeLeftFar,
    NudgeRightFar,
    NudgeUpFar,
    NudgeDownFar,
};
// One past the last: a test walks every command.
inline constexpr int CommandCount = static_cast<int>(Command::NudgeDownFar) + 1;

struct CommandRow {
    Command command{};
    // As the code spells it: how a test or the driver prints the command.
    std::string_view name{};
    // The command menu's and F1's words for it.
    std::string_view caption{};
    bool inMenu = false;
    // The control it is the click of, when it has one.
    std::string_view button{};
    // In QKeySequence's portable text, working in each of windows.
    std::span<const std::string_view> keys{};
    std::span<const std::string_view> windows{};
    CommandRule rule{};
    Handler run = nullptr;
};

// In the order the menu and F1's list show them.
std::span<const CommandRow> commandTable();
const CommandRow& rowOf(Command command);

// The command a click on the control gives, if any.
std::optional<Command> commandClickedBy(std::string_view control);

// Runs the command's function under its row's rule. True when it ran.
bool runCommand(Editor& editor, Command command);
// The same rule around another way of giving the command: the driver's,
// or a dialog's answer given directly (a picture's path, the feet typed).
template <typename Body>
bool runCommand(Editor& editor, Command command, Body&& body)
{
    const CommandRow& row = rowOf(command);
    return runUnderRule(editor, row.rule, row.caption, body);
}

// A command's keys as people read them ("Ctrl+Shift+Z or Ctrl+Y").
std::string keysText(Command command);
// F1's table: the headings, then one row per command with keys: its keys,
// and what it does.
std::vector<std::array<std::string, 2>> keyListRows();

void ShowCommandMenu(Editor& editor);
void ShowKeys(Editor& editor); // F1

inline constexpr const char* KeyListTitle = "Keys of Vrex graphics";

} // namespace vrex
