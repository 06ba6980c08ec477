/*
 * Holds the key table as constant data. Each row ties a window's name to a command, names the
 * button for ClickButton rows, and points at one of the key-text arrays above it. keyTable hands
 * out a view of that one static array, so the rows and their key spans live for the whole run and
 * come in table order. A command bound in two windows, as WriteWithoutEnding and Quit are, takes
 * two rows that share one key array.
 */
#include "forms/key_bindings.h"

#include "forms/control_names.h"

namespace vrex {

namespace {

// The digits are the numbers the designed captions give the buttons.
constexpr std::string_view Button1Keys[] = {"1"};
constexpr std::string_view Button2Keys[] = {"2"};
// Return and Enter are both given, so both the main Enter key and the keypad one reach button 3;
// every entry of a row's key span is bound.
constexpr std::string_view Button3Keys[] = {"3", "Return", "Enter"};
// Del is a second key for button 4, matching the Delete in that button's designed caption.
constexpr std::string_view Button4Keys[] = {"4", "Del"};
// Esc clicks the Cancel button rather than running a command of its own; the CancelButton row
// below binds it.
constexpr std::string_view CancelKeys[] = {"Esc"};
constexpr std::string_view UndoKeys[] = {"Ctrl+Z"};
// Two sequences for Redo, so either Ctrl+Shift+Z or Ctrl+Y reaches the same command.
constexpr std::string_view RedoKeys[] = {"Ctrl+Shift+Z", "Ctrl+Y"};
constexpr std::string_view WriteKeys[] = {"Ctrl+S"};
constexpr std::string_view OpenKeys[] = {"Ctrl+O"};
constexpr std::string_view BringBackKeys[] = {"Ctrl+R"};
constexpr std::string_view DropLeftoverKeys[] = {"Ctrl+D"};
constexpr std::string_view QuitKeys[] = {"Ctrl+Q"};
constexpr std::string_view AboutKeys[] = {"Shift+F1"};
constexpr std::string_view OpenPictureKeys[] = {"Ctrl+I"};
constexpr std::string_view StepWashKeys[] = {"Ctrl+H"};
constexpr std::string_view RemovePictureKeys[] = {"Ctrl+Shift+I"};
constexpr std::string_view SetFrameKeys[] = {"Ctrl+K"};
constexpr std::string_view ExportFeetKeys[] = {"Ctrl+E"};
constexpr std::string_view CopyFeetKeys[] = {"Ctrl+Shift+C"};
constexpr std::string_view ShowKeysKeys[] = {"F1"};
constexpr std::string_view SnappingKeys[] = {"S"};
constexpr std::string_view TypePositionKeys[] = {"P"};
// Plain arrows nudge and Shift with an arrow nudges far; each of the eight sequences has its own
// command, so the step size is settled by the handler a command is given, not here.
constexpr std::string_view LeftKeys[] = {"Left"};
constexpr std::string_view RightKeys[] = {"Right"};
constexpr std::string_view UpKeys[] = {"Up"};
constexpr std::string_view DownKeys[] = {"Down"};
constexpr std::string_view LeftFarKeys[] = {"Shift+Left"};
constexpr std::string_view RightFarKeys[] = {"Shift+Right"};
constexpr std::string_view UpFarKeys[] = {"Shift+Up"};
constexpr std::string_view DownFarKeys[] = {"Shift+Down"};

using enum KeyCommand;

// Rows that run a command rather than click a button leave button empty with {}. Each window is
// named through the shared names constants, which lets a row match the window record of the same
// name.
constexpr KeyBinding KeyTable[] = {
    {names::MainWindow, ClickButton, names::Button1, Button1Keys},
    {names::MainWindow, ClickButton, names::Button2, Button2Keys},
    {names::MainWindow, ClickButton, names::Button3, Button3Keys},
    {names::MainWindow, ClickButton, names::Button4, Button4Keys},
    {names::MainWindow, ClickButton, names::CancelButton, CancelKeys},
    {names::MainWindow, Undo, {}, UndoKeys},
    {names::MainWindow, Redo, {}, RedoKeys},
    // Also on the cross-section panel, beside "Write && End".
    {names::MainWindow, WriteWithoutEnding, {}, WriteKeys},
    {names::CrossSectionWindow, WriteWithoutEnding, {}, WriteKeys},
    {names::MainWindow, Open, {}, OpenKeys},
    {names::MainWindow, BringBack, {}, BringBackKeys},
    {names::MainWindow, DropLeftover, {}, DropLeftoverKeys},
    // Ends as END does, from either window that holds a way out.
    {names::MainWindow, Quit, {}, QuitKeys},
    {names::CrossSectionWindow, Quit, {}, QuitKeys},
    {names::MainWindow, About, {}, AboutKeys},
    {names::MainWindow, OpenPicture, {}, OpenPictureKeys},
    {names::MainWindow, StepWash, {}, StepWashKeys},
    {names::MainWindow, RemovePicture, {}, RemovePictureKeys},
    {names::MainWindow, SetFrame, {}, SetFrameKeys},
    {names::MainWindow, ExportFeet, {}, ExportFeetKeys},
    {names::MainWindow, CopyFeet, {}, CopyFeetKeys},
    {names::MainWindow, ShowKeys, {}, ShowKeysKeys},
    {names::MainWindow, ToggleSnapping, {}, SnappingKeys},
    {names::MainWindow, TypePosition, {}, TypePositionKeys},
    // The arrows had no meaning in the main window: no control there takes them.
    {names::MainWindow, NudgeLeft, {}, LeftKeys},
    {names::MainWindow, NudgeRight, {}, RightKeys},
    {names::MainWindow, NudgeUp, {}, UpKeys},
    {names::MainWindow, NudgeDown, {}, DownKeys},
    {names::MainWindow, NudgeLeftFar, {}, LeftFarKeys},
    {names::MainWindow, NudgeRightFar, {}, RightFarKeys},
    {names::MainWindow, NudgeUpFar, {}, UpFarKeys},
    {names::MainWindow, NudgeDownFar, {}, DownFarKeys},
};

} // namespace

// The span views the static array directly, so it stays valid for the program's life and the
// caller needs no copy.
std::span<const KeyBinding> keyTable() { return KeyTable; }

} // namespace vrex
