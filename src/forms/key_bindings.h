#pragma once
// The keys: data, not code, one row per button or command. A key of a button
// acts exactly as a click on it, whatever control of the window has the
// focus, and only while the button is enabled. The commands that have no
// button (Undo, Redo, the drawing files, the journal's leftovers, About) are named
// here and given their handler by the shell's control table. Keys are written
// in QKeySequence's portable text.

#include <span>
#include <string_view>

namespace vrex {

enum class KeyCommand {
    ClickButton, // a click on the row's button
    Undo,
    Redo,
    WriteWithoutEnding,
    Open,
    BringBack,
    DropLeftover,
    Quit,
    About,
    OpenPicture,
    StepWash,
    RemovePicture,
    SetFrame,
    ExportFeet,
    CopyFeet,
    ShowKeys,
    ToggleSnapping,
    TypePosition,
    NudgeLeft,
    NudgeRight,
    NudgeUp,
    NudgeDown,
    NudgeLeftFar,
    NudgeRightFar,
    NudgeUpFar,
    NudgeDownFar,
};

struct KeyBinding {
    std::string_view window; // whose keys these are
    KeyCommand command = KeyCommand::ClickButton;
    std::string_view button; // for ClickButton
    std::span<const std::string_view> keys;
};

std::span<const KeyBinding> keyTable();

} // namespace vrex
