#include "shell/command_table.h"

#include "forms/control_names.h"
#include "shell/command_buttons.h"
#include "shell/command_line.h"
#include "shell/drawing_files.h"
#include "shell/feet_exports.h"
#include "shell/frame_commands.h"
#include "shell/journal_steps.h"
#include "shell/picture_commands.h"
#include "shell/precise_editing.h"
#include "shell/program_end.h"
#include "shell/undo_commands.h"
#include "shell/view_commands.h"
#include "state/editor.h"

#include <stdexcept>
#include <vector>

namespace vrex {

namespace {

using namespace names;

constexpr std::string_view MainOnly[] = {MainWindow};
// Writing and ending also work beside "Write && End" on the cross-section panel.
constexpr std::string_view MainAndPanel[] = {MainWindow, CrossSectionWindow};

// The digits are the numbers the designed captions give the buttons.
constexpr std::string_view Button1Keys[] = {"1"};
constexpr std::string_view Button2Keys[] = {"2"};
constexpr std::string_view Button3Keys[] = {"3", "Return", "Enter"};
constexpr std::string_view Button4Keys[] = {"4", "Del"};
constexpr std::string_view CancelKeys[] = {"Esc"};
constexpr std::string_view OpenKeys[] = {"Ctrl+O"};
constexpr std::string_view WriteKeys[] = {"Ctrl+S"};
constexpr std::string_view ExportFeetKeys[] = {"Ctrl+E"};
constexpr std::string_view CopyFeetKeys[] = {"Ctrl+Shift+C"};
constexpr std::string_view OpenPictureKeys[] = {"Ctrl+I"};
constexpr std::string_view StepWashKeys[] = {"Ctrl+H"};
constexpr std::string_view RemovePictureKeys[] = {"Ctrl+Shift+I"};
constexpr std::string_view SetFrameKeys[] = {"Ctrl+K"};
constexpr std::string_view SnappingKeys[] = {"S"};
constexpr std::string_view TypePositionKeys[] = {"P"};
constexpr std::string_view BringBackKeys[] = {"Ctrl+R"};
constexpr std::string_view DropLeftoverKeys[] = {"Ctrl+D"};
constexpr std::string_view UndoKeys[] = {"Ctrl+Z"};
constexpr std::string_view RedoKeys[] = {"Ctrl+Shift+Z", "Ctrl+Y"};
constexpr std::string_view ShowKeysKeys[] = {"F1"};
constexpr std::string_view QuitKeys[] = {"Ctrl+Q"};
constexpr std::string_view AboutKeys[] = {"Shift+F1"};
// The arrows had no meaning in the main window: no control there takes them.
constexpr std::string_view LeftKeys[] = {"Left"};
constexpr std::string_view RightKeys[] = {"Right"};
constexpr std::string_view UpKeys[] = {"Up"};
constexpr std::string_view DownKeys[] = {"Down"};
constexpr std::string_view LeftFarKeys[] = {"Shift+Left"};
constexpr std::string_view RightFarKeys[] = {"Shift+Right"};
constexpr std::string_view UpFarKeys[] = {"Shift+Up"};
constexpr std::string_view DownFarKeys[] = {"Shift+Down"};

constexpr CommandRule anyTime(std::string_view caption)
{
    return {RunsWhen::Always, Changes::Nothing, nullptr, caption};
}
// Commands that change the drawing or the section land in no edit under way.
constexpr CommandRule whenIdle(std::string_view caption)
{
    return {RunsWhen::Idle, Changes::OwnChange, nullptr, caption};
}
constexpr CommandRule whileEnabled(ButtonState ControlState::*button, Changes changes = Changes::WithinEdit)
{
    return {RunsWhen::ButtonEnabled, changes, button, {}};
}
constexpr CommandRule whileHeld(std::string_view caption)
{
    return {RunsWhen::VertexHeld, Changes::WithinEdit, nullptr, caption};
}

constexpr const char* OpenCaption = "Open a drawing...";
constexpr const char* WriteCaption = "Write the drawing";
constexpr const char* ExportFeetCaption = "Export in feet...";
constexpr const char* CopyFeetCaption = "Copy lines in feet";
constexpr const char* OpenPictureCaption = "Open a picture to trace...";
constexpr const char* StepWashCaption = "Wash the picture (washed, full, hidden)";
constexpr const char* RemovePictureCaption = "Remove the picture";
constexpr const char* SetFrameCaption = "Set the section's feet...";
constexpr const char* SnappingCaption = "Snapping to other lines (on, off)";
constexpr const char* TypePositionCaption = "Type a position...";
constexpr const char* BringBackCaption = "Bring back the kept drawing";
constexpr const char* DropCaption = "Drop the kept drawing";
constexpr const char* ShowKeysCaption = "List of keys";
constexpr const char* QuitCaption = "End, keeping changes not written";
constexpr const char* AboutCaption = "About Vrex graphics";

constexpr CommandRow Table[] = {
    {Command::Button1, "Button1", "the first command button (Add a new line, ...)", false, names::Button1, Button1Keys,
     MainOnly, whileEnabled(&ControlState::Button1), &Button1Pressed},
    {Command::Button2, "Button2", "the second command button (Select a line, Yes, ...)", false, names::Button2,
     Button2Keys, MainOnly, whileEnabled(&ControlState::Button2), &Button2Pressed},
    {Command::Button3, "Button3", "the third command button (Modify a Line, Done, ...)", false, names::Button3,
     Button3Keys, MainOnly, whileEnabled(&ControlState::Button3), &Button3Pressed},
    {Command::Button4, "Button4", "the fourth command button (Delete, No, ...)", false, names::Button4, Button4Keys,
     MainOnly, whileEnabled(&ControlState::Button4, Changes::OwnChange), &Button4Pressed},
    {Command::Cancel, "Cancel", "Cancel", false, CancelButton, CancelKeys, MainOnly,
     whileEnabled(&ControlState::Cancel), &CancelPressed},
    {Command::ZoomInBox,
     "ZoomInBox",
     "Zoom In Box",
     false,
     ZoomInBoxButton,
     {},
     MainOnly,
     anyTime("Zoom In Box"),
     &ZoomInBoxPressed},
    {Command::ZoomOut, "ZoomOut", "Zoom Out", false, ZoomOutButton, {}, MainOnly, anyTime("Zoom Out"), &ZoomOutPressed},
    {Command::Open, "Open", OpenCaption, true, {}, OpenKeys, MainOnly, whenIdle(OpenCaption), &OpenPressed},
    {Command::WriteWithoutEnding,
     "WriteWithoutEnding",
     WriteCaption,
     true,
     {},
     WriteKeys,
     MainAndPanel,
     anyTime(WriteCaption),
     &WriteWithoutEnding},
    {Command::ExportFeet,
     "ExportFeet",
     ExportFeetCaption,
     true,
     {},
     ExportFeetKeys,
     MainOnly,
     anyTime(ExportFeetCaption),
     &ExportFeetPressed},
    {Command::CopyFeet,
     "CopyFeet",
     CopyFeetCaption,
     true,
     {},
     CopyFeetKeys,
     MainOnly,
     anyTime(CopyFeetCaption),
     &CopyFeetPressed},
    {Command::OpenPicture,
     "OpenPicture",
     OpenPictureCaption,
     true,
     {},
     OpenPictureKeys,
     MainOnly,
     whenIdle(OpenPictureCaption),
     &OpenPicturePressed},
    {Command::StepWash,
     "StepWash",
     StepWashCaption,
     true,
     {},
     StepWashKeys,
     MainOnly,
     whenIdle(StepWashCaption),
     &StepWash},
    {Command::RemovePicture,
     "RemovePicture",
     RemovePictureCaption,
     true,
     {},
     RemovePictureKeys,
     MainOnly,
     whenIdle(RemovePictureCaption),
     &RemovePicture},
    {Command::SetFrame,
     "SetFrame",
     SetFrameCaption,
     true,
     {},
     SetFrameKeys,
     MainOnly,
     whenIdle(SetFrameCaption),
     &SetFramePressed},
    // A setting, not a change: undo leaves it as it is.
    {Command::ToggleSnapping,
     "ToggleSnapping",
     SnappingCaption,
     true,
     {},
     SnappingKeys,
     MainOnly,
     anyTime(SnappingCaption),
     &ToggleSnapping},
    {Command::TypePosition,
     "TypePosition",
     TypePositionCaption,
     true,
     {},
     TypePositionKeys,
     MainOnly,
     {RunsWhen::PlacingVertex, Changes::WithinEdit, nullptr, TypePositionCaption},
     &TypePositionPressed},
    {Command::BringBack,
     "BringBack",
     BringBackCaption,
     true,
     {},
     BringBackKeys,
     MainOnly,
     whenIdle(BringBackCaption),
     &BringBackLeftover},
    {Command::DropLeftover,
     "DropLeftover",
     DropCaption,
     true,
     {},
     DropLeftoverKeys,
     MainOnly,
     anyTime(DropCaption),
     &DropLeftover},
    // Undo and Redo step the history themselves: never inside a change.
    {Command::Undo, "Undo", "Undo", true, {}, UndoKeys, MainOnly, anyTime("Undo"), &UndoPressed},
    {Command::Redo, "Redo", "Redo", true, {}, RedoKeys, MainOnly, anyTime("Redo"), &RedoPressed},
    {Command::ShowKeys,
     "ShowKeys",
     ShowKeysCaption,
     true,
     {},
     ShowKeysKeys,
     MainOnly,
     anyTime(ShowKeysCaption),
     &ShowKeys},
    // Ends as END does, from either window that holds a way out.
    {Command::Quit, "Quit", QuitCaption, true, EndButton, QuitKeys, MainAndPanel, anyTime(QuitCaption), &EndPressed},
    {Command::About, "About", AboutCaption, true, {}, AboutKeys, MainOnly, anyTime(AboutCaption), &AboutPressed},
    {Command::WriteAndEnd,
     "WriteAndEnd",
     "Write the export file and end",
     false,
     WriteAndEndButton,
     {},
     {},
     anyTime("Write the export file and end"),
     &WriteAndEndPressed},
    // The menu runs the chosen command through this table in its turn.
    {Command::CommandMenu,
     "CommandMenu",
     "Commands",
     false,
     CommandMenuButton,
     {},
     MainOnly,
     anyTime("Commands"),
     &ShowCommandMenu},
    // Keys that act only on a picked-up vertex: in the list of keys, not the menu.
    {Command::NudgeLeft,
     "NudgeLeft",
     "Move the picked-up vertex 1 pixel left",
     false,
     {},
     LeftKeys,
     MainOnly,
     whileHeld("Move the picked-up vertex 1 pixel left"),
     &NudgeLeft},
    {Command::NudgeRight,
     "NudgeRight",
     "Move the picked-up vertex 1 pixel right",
     false,
     {},
     RightKeys,
     MainOnly,
     whileHeld("Move the picked-up vertex 1 pixel right"),
     &NudgeRight},
    {Command::NudgeUp,
     "NudgeUp",
     "Move the picked-up vertex 1 pixel up",
     false,
     {},
     UpKeys,
     MainOnly,
     whileHeld("Move the picked-up vertex 1 pixel up"),
     &NudgeUp},
    {Command::NudgeDown,
     "NudgeDown",
     "Move the picked-up vertex 1 pixel down",
     false,
     {},
     DownKeys,
     MainOnly,
     whileHeld("Move the picked-up vertex 1 pixel down"),
     &NudgeDown},
    {Command::NudgeLeftFar,
     "NudgeLeftFar",
     "Move the picked-up vertex 10 pixels left",
     false,
     {},
     LeftFarKeys,
     MainOnly,
     whileHeld("Move the picked-up vertex 10 pixels left"),
     &NudgeLeftFar},
    {Command::NudgeRightFar,
     "NudgeRightFar",
     "Move the picked-up vertex 10 pixels right",
     false,
     {},
     RightFarKeys,
     MainOnly,
     whileHeld("Move the picked-up vertex 10 pixels right"),
     &NudgeRightFar},
    {Command::NudgeUpFar,
     "NudgeUpFar",
     "Move the picked-up vertex 10 pixels up",
     false,
     {},
     UpFarKeys,
     MainOnly,
     whileHeld("Move the picked-up vertex 10 pixels up"),
     &NudgeUpFar},
    {Command::NudgeDownFar,
     "NudgeDownFar",
     "Move the picked-up vertex 10 pixels down",
     false,
     {},
     DownFarKeys,
     MainOnly,
     whileHeld("Move the picked-up vertex 10 pixels down"),
     &NudgeDownFar},
};

// The names people read on a keyboard, where Qt's portable text differs.
std::string_view keyName(std::string_view key) { return key == "Del" ? "Delete" : key; }

} // namespace

std::span<const CommandRow> commandTable() { return Table; }

const CommandRow& rowOf(Command command)
{
    for (const CommandRow& row : Table)
        if (row.command == command)
            return row;
    throw std::logic_error("a command without a row");
}

std::optional<Command> commandClickedBy(std::string_view control)
{
    for (const CommandRow& row : Table)
        if (!row.button.empty() && row.button == control)
            return row.command;
    return std::nullopt;
}

bool runCommand(Editor& editor, Command command)
{
    const CommandRow& row = rowOf(command);
    return runUnderRule(editor, row.rule, [&] { row.run(editor); });
}

std::string keysText(Command command)
{
    const std::span<const std::string_view> keys = rowOf(command).keys;
    std::string text;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0)
            text += i + 1 == keys.size() ? " or " : ", ";
        text += keyName(keys[i]);
    }
    return text;
}

std::string keyListText()
{
    std::string text;
    for (const CommandRow& row : Table) {
        if (row.keys.empty())
            continue;
        text += keysText(row.command) + "\t";
        text += row.caption;
        text += "\n";
    }
    return text;
}

void ShowCommandMenu(Editor& editor)
{
    std::vector<std::string> items;
    std::vector<Command> commands;
    for (const CommandRow& row : Table) {
        if (!row.inMenu)
            continue;
        items.push_back(std::string(row.caption) + "\t" + keysText(row.command));
        commands.push_back(row.command);
    }
    const std::optional<std::size_t> chosen = editor.services.chooseCommand(items);
    if (chosen && *chosen < commands.size())
        runCommand(editor, commands[*chosen]);
}

void ShowKeys(Editor& editor) { editor.services.showInformation(KeyListTitle, keyListText()); }

} // namespace vrex
