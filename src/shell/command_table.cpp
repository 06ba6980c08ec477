/*
 * Holds the one table of commands. Each row ties a command to its caption, its button, its keys,
 * the windows those keys work in, its rule, and the function it runs. Every path to a command ends
 * in runCommand: a button click is mapped back to its row by commandClickedBy, and the menu runs
 * the row that was chosen. runCommand gives runUnderRule the row's rule and caption, and
 * runUnderRule either refuses the command or runs it, inside the undo bracket when the rule allows
 * changes. The menu's key column and the key list are both written from the rows' keys, so a key
 * added to a row shows in both.
 */
#include "shell/command_table.h"

#include "forms/control_names.h"
#include "shell/calibration_commands.h"
#include "shell/command_buttons.h"
#include "shell/command_line.h"
#include "shell/drawing_files.h"
#include "shell/feet_exports.h"
#include "shell/frame_commands.h"
#include "shell/journal_steps.h"
#include "shell/larger_section.h"
#include "shell/magnifier_commands.h"
#include "shell/picture_commands.h"
#include "shell/precise_editing.h"
#include "shell/program_end.h"
#include "shell/region_commands.h"
#include "shell/section_documents.h"
#include "shell/undo_commands.h"
#include "shell/view_commands.h"
#include "state/editor.h"

#include <stdexcept>
#include <vector>

namespace vrex {

namespace {

using namespace names;

// The windows where a row's keys work. Most rows use the main window only; WriteAndEnd has no keys
// and lists no window.
constexpr std::string_view MainOnly[] = {MainWindow};
// Writing and ending also work beside "Write && End" on the cross-section panel.
constexpr std::string_view MainAndPanel[] = {MainWindow, CrossSectionWindow};

// The digits are the numbers the designed captions give the buttons.
constexpr std::string_view Button1Keys[] = {"1"};
constexpr std::string_view Button2Keys[] = {"2"};
// Return and Enter press the third button as well, so either key works as that button's Done.
constexpr std::string_view Button3Keys[] = {"3", "Return", "Enter"};
// Written in the portable form; keyName turns "Del" into "Delete" wherever keys are shown, so the
// list reads "4 or Delete".
constexpr std::string_view Button4Keys[] = {"4", "Del"};
constexpr std::string_view CancelKeys[] = {"Esc"};
constexpr std::string_view NewSectionKeys[] = {"Ctrl+N"};
constexpr std::string_view OpenKeys[] = {"Ctrl+O"};
constexpr std::string_view SaveKeys[] = {"Ctrl+S"};
constexpr std::string_view SaveAsKeys[] = {"Ctrl+Shift+S"};
constexpr std::string_view WriteKeys[] = {"Ctrl+Shift+W"};
constexpr std::string_view NameLineKeys[] = {"Ctrl+L"};
constexpr std::string_view ExportFeetKeys[] = {"Ctrl+E"};
constexpr std::string_view CopyFeetKeys[] = {"Ctrl+Shift+C"};
constexpr std::string_view CheckRegionsKeys[] = {"F7"};
// Bare letters with no Ctrl (T, S, M, H, P) are settings and helpers of the view or of placing a
// vertex; each has just this one key.
constexpr std::string_view RegionTintsKeys[] = {"T"};
constexpr std::string_view NameRegionKeys[] = {"Ctrl+M"};
constexpr std::string_view ModelBottomKeys[] = {"Ctrl+B"};
constexpr std::string_view ExportModelKeys[] = {"Ctrl+Shift+E"};
constexpr std::string_view OpenPictureKeys[] = {"Ctrl+I"};
constexpr std::string_view StepWashKeys[] = {"Ctrl+H"};
constexpr std::string_view RemovePictureKeys[] = {"Ctrl+Shift+I"};
constexpr std::string_view SetFrameKeys[] = {"Ctrl+K"};
constexpr std::string_view CalibrationKeys[] = {"Ctrl+Shift+K"};
constexpr std::string_view SnappingKeys[] = {"S"};
constexpr std::string_view MagnifierKeys[] = {"M"};
constexpr std::string_view MagnifierLargerKeys[] = {"]"};
constexpr std::string_view MagnifierSmallerKeys[] = {"["};
constexpr std::string_view MagnifierFullKeys[] = {"Shift+M"};
constexpr std::string_view MagnifierHoldKeys[] = {"H"};
constexpr std::string_view TypePositionKeys[] = {"P"};
constexpr std::string_view LargerSectionKeys[] = {"Ctrl+Shift+L"};
constexpr std::string_view BringBackKeys[] = {"Ctrl+R"};
constexpr std::string_view DropLeftoverKeys[] = {"Ctrl+D"};
constexpr std::string_view UndoKeys[] = {"Ctrl+Z"};
// Redo has two keys; keysText shows them as "Ctrl+Shift+Z or Ctrl+Y".
constexpr std::string_view RedoKeys[] = {"Ctrl+Shift+Z", "Ctrl+Y"};
constexpr std::string_view ShowKeysKeys[] = {"F1"};
constexpr std::string_view QuitKeys[] = {"Ctrl+Q"};
// F1 shows the key list; Shift+F1 shows the About box.
constexpr std::string_view AboutKeys[] = {"Shift+F1"};
// The arrows had no meaning in the main window: no control there takes them.
constexpr std::string_view LeftKeys[] = {"Left"};
constexpr std::string_view RightKeys[] = {"Right"};
constexpr std::string_view UpKeys[] = {"Up"};
constexpr std::string_view DownKeys[] = {"Down"};
// With Shift an arrow moves the held vertex ten pixels instead of one, as these rows' captions
// say.
constexpr std::string_view LeftFarKeys[] = {"Shift+Left"};
constexpr std::string_view RightFarKeys[] = {"Shift+Right"};
constexpr std::string_view UpFarKeys[] = {"Shift+Up"};
constexpr std::string_view DownFarKeys[] = {"Shift+Down"};

// With Changes::Nothing, runUnderRule calls the body directly, with no undo bracket around it, and
// Always lets the command run at any time.
constexpr CommandRule anyTime() { return {RunsWhen::Always, Changes::Nothing}; }
// Commands that change the drawing or the section land in no edit under way.
constexpr CommandRule whenIdle() { return {RunsWhen::Idle, Changes::OwnChange}; }
// mayRun lets the command run only while this button's state is Enabled. When it is not,
// sayRefused writes no status text, so the key does nothing, just as a click on a disabled button
// does. The default is WithinEdit, so a button can begin, continue or finish a line or a drag.
constexpr CommandRule whileEnabled(ButtonState ControlState::*button, Changes changes = Changes::WithinEdit)
{
    return {RunsWhen::ButtonEnabled, changes, button};
}
// A nudge needs a held vertex and moves it within the drag's open change, so the whole drag stays
// one undo step.
constexpr CommandRule whileHeld() { return {RunsWhen::VertexHeld, Changes::WithinEdit}; }
// Another section in place of this one: a history of its own, begun afresh.
constexpr CommandRule anotherSection() { return {RunsWhen::Idle, Changes::Nothing}; }

// rowOf and commandClickedBy take the first matching row, and the menu lists inMenu rows in this
// order. The caption also words each refusal: refusedText strips "..." and a trailing parenthesis,
// so a refused NameRegion reads "Name this region works only when no command is under way".
// Button4's OwnChange lets "Delete this Line" first end a drag under way as a change of its own.
// The two rules for another section run with no bracket, because a new section starts its own
// history.
constexpr CommandRow Table[] = {
    {Command::Button1, "Button1", "the first command button (Add a new line, ...)", false, names::Button1, Button1Keys,
     MainOnly, whileEnabled(&ControlState::Button1), &Button1Pressed},
    {Command::Button2, "Button2", "the second command button (Modify a Line, Select this Line)", false, names::Button2,
     Button2Keys, MainOnly, whileEnabled(&ControlState::Button2), &Button2Pressed},
    {Command::Button3, "Button3", "the third command button (Done adding Line, Edit a line point, Done point editing)",
     false, names::Button3, Button3Keys, MainOnly, whileEnabled(&ControlState::Button3), &Button3Pressed},
    {Command::Button4, "Button4", "the fourth command button (Delete this Line)", false, names::Button4, Button4Keys,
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
     anyTime(),
     &ZoomInBoxPressed},
    {Command::ZoomOut, "ZoomOut", "Zoom Out", false, ZoomOutButton, {}, MainOnly, anyTime(), &ZoomOutPressed},
    {Command::NewSection,
     "NewSection",
     "New section",
     true,
     {},
     NewSectionKeys,
     MainOnly,
     anotherSection(),
     &NewSectionPressed},
    {Command::Open, "Open", "Open a section...", true, {}, OpenKeys, MainOnly, anotherSection(), &OpenPressed},
    {Command::Save, "Save", "Save the section", true, {}, SaveKeys, MainAndPanel, anyTime(), &SavePressed},
    {Command::SaveAs,
     "SaveAs",
     "Save the section as...",
     true,
     {},
     SaveAsKeys,
     MainAndPanel,
     anyTime(),
     &SaveAsPressed},
    {Command::WriteWithoutEnding,
     "WriteWithoutEnding",
     "Write the export file",
     true,
     {},
     WriteKeys,
     MainAndPanel,
     anyTime(),
     &WriteWithoutEnding},
    {Command::NameLine,
     "NameLine",
     "Name this line...",
     true,
     {},
     NameLineKeys,
     MainOnly,
     {RunsWhen::LineNamed, Changes::WithinEdit},
     &NameLinePressed},
    {Command::ExportFeet,
     "ExportFeet",
     "Export in feet...",
     true,
     {},
     ExportFeetKeys,
     MainOnly,
     anyTime(),
     &ExportFeetPressed},
    {Command::CopyFeet,
     "CopyFeet",
     "Copy lines in feet",
     true,
     {},
     CopyFeetKeys,
     MainOnly,
     anyTime(),
     &CopyFeetPressed},
    {Command::CheckRegions,
     "CheckRegions",
     "Check the regions",
     true,
     {},
     CheckRegionsKeys,
     MainOnly,
     anyTime(),
     &CheckRegionsPressed},
    {Command::ToggleRegionTints,
     "ToggleRegionTints",
     "Regions tinted (on, off)",
     true,
     {},
     RegionTintsKeys,
     MainOnly,
     anyTime(),
     &ToggleRegionTints},
    {Command::NameRegion,
     "NameRegion",
     "Name this region...",
     true,
     {},
     NameRegionKeys,
     MainOnly,
     whenIdle(),
     &NameRegionPressed},
    {Command::ModelBottom,
     "ModelBottom",
     "The model's bottom...",
     true,
     {},
     ModelBottomKeys,
     MainOnly,
     whenIdle(),
     &ModelBottomPressed},
    {Command::ExportModel,
     "ExportModel",
     "Export for analysis...",
     true,
     {},
     ExportModelKeys,
     MainOnly,
     anyTime(),
     &ExportModelPressed},
    {Command::OpenPicture,
     "OpenPicture",
     "Open a picture to trace...",
     true,
     {},
     OpenPictureKeys,
     MainOnly,
     whenIdle(),
     &OpenPicturePressed},
    {Command::StepWash,
     "StepWash",
     "Wash the picture (washed, full, hidden)",
     true,
     {},
     StepWashKeys,
     MainOnly,
     whenIdle(),
     &StepWash},
    {Command::RemovePicture,
     "RemovePicture",
     "Remove the picture",
     true,
     {},
     RemovePictureKeys,
     MainOnly,
     whenIdle(),
     &RemovePicture},
    {Command::SetFrame,
     "SetFrame",
     "Set the section's feet...",
     true,
     {},
     SetFrameKeys,
     MainOnly,
     whenIdle(),
     &SetFramePressed},
    // The points' clicks are one change when they end, as the four clicks are.
    {Command::PickCalibrationPoints,
     "PickCalibrationPoints",
     "Pick reference points...",
     true,
     {},
     CalibrationKeys,
     MainOnly,
     whenIdle(),
     &PickCalibrationPointsPressed},
    // A setting, not a change: undo leaves it as it is.
    {Command::ToggleSnapping,
     "ToggleSnapping",
     "Snapping to other lines (on, off)",
     true,
     {},
     SnappingKeys,
     MainOnly,
     anyTime(),
     &ToggleSnapping},
    // Settings of the view, not changes: undo leaves them as they are.
    {Command::ToggleMagnifier,
     "ToggleMagnifier",
     "Magnifier (on, off)",
     true,
     {},
     MagnifierKeys,
     MainOnly,
     anyTime(),
     &ToggleMagnifier},
    {Command::MagnifierLarger,
     "MagnifierLarger",
     "Magnifier larger (up to 8x)",
     true,
     {},
     MagnifierLargerKeys,
     MainOnly,
     anyTime(),
     &MagnifierLarger},
    {Command::MagnifierSmaller,
     "MagnifierSmaller",
     "Magnifier smaller (down to 2x)",
     true,
     {},
     MagnifierSmallerKeys,
     MainOnly,
     anyTime(),
     &MagnifierSmaller},
    {Command::MagnifierPictureFull,
     "MagnifierPictureFull",
     "Magnifier shows the picture full or as washed",
     true,
     {},
     MagnifierFullKeys,
     MainOnly,
     anyTime(),
     &ToggleMagnifierPictureFull},
    {Command::HoldMagnifier,
     "HoldMagnifier",
     "Hold the magnifier still for a click in it",
     true,
     {},
     MagnifierHoldKeys,
     MainOnly,
     anyTime(),
     &HoldMagnifier},
    // A setting of the section, not a change: undo leaves it as it is. Never
    // in the middle of an edit, whose limits it would move.
    {Command::ToggleLargerSection,
     "ToggleLargerSection",
     "Larger section on or off",
     true,
     {},
     LargerSectionKeys,
     MainOnly,
     {RunsWhen::Idle, Changes::Nothing},
     &ToggleLargerSection},
    {Command::TypePosition,
     "TypePosition",
     "Type a position...",
     true,
     {},
     TypePositionKeys,
     MainOnly,
     {RunsWhen::PlacingVertex, Changes::WithinEdit},
     &TypePositionPressed},
    {Command::BringBack,
     "BringBack",
     "Bring back the kept drawing",
     true,
     {},
     BringBackKeys,
     MainOnly,
     anotherSection(),
     &BringBackLeftover},
    {Command::DropLeftover,
     "DropLeftover",
     "Drop the kept drawing",
     true,
     {},
     DropLeftoverKeys,
     MainOnly,
     anyTime(),
     &DropLeftover},
    // Undo and Redo step the history themselves: never inside a change.
    {Command::Undo, "Undo", "Undo", true, {}, UndoKeys, MainOnly, anyTime(), &UndoPressed},
    {Command::Redo, "Redo", "Redo", true, {}, RedoKeys, MainOnly, anyTime(), &RedoPressed},
    {Command::ShowKeys, "ShowKeys", "List of keys", true, {}, ShowKeysKeys, MainOnly, anyTime(), &ShowKeys},
    // Ends as END does, from either window that holds a way out.
    {Command::Quit, "Quit", "End, keeping changes not written", true, EndButton, QuitKeys, MainAndPanel, anyTime(),
     &EndPressed},
    {Command::About, "About", "About Vrex graphics", true, {}, AboutKeys, MainOnly, anyTime(), &AboutPressed},
    {Command::WriteAndEnd,
     "WriteAndEnd",
     "Write the export file and end",
     false,
     WriteAndEndButton,
     {},
     {},
     anyTime(),
     &WriteAndEndPressed},
    // The menu runs the chosen command through this table in its turn.
    {Command::CommandMenu,
     "CommandMenu",
     "Commands",
     false,
     CommandMenuButton,
     {},
     MainOnly,
     anyTime(),
     &ShowCommandMenu},
    // Keys that act only on a picked-up vertex: in the list of keys, not the menu.
    {Command::NudgeLeft,
     "NudgeLeft",
     "Move the picked-up vertex 1 pixel left",
     false,
     {},
     LeftKeys,
     MainOnly,
     whileHeld(),
     &NudgeLeft},
    {Command::NudgeRight,
     "NudgeRight",
     "Move the picked-up vertex 1 pixel right",
     false,
     {},
     RightKeys,
     MainOnly,
     whileHeld(),
     &NudgeRight},
    {Command::NudgeUp,
     "NudgeUp",
     "Move the picked-up vertex 1 pixel up",
     false,
     {},
     UpKeys,
     MainOnly,
     whileHeld(),
     &NudgeUp},
    {Command::NudgeDown,
     "NudgeDown",
     "Move the picked-up vertex 1 pixel down",
     false,
     {},
     DownKeys,
     MainOnly,
     whileHeld(),
     &NudgeDown},
    {Command::NudgeLeftFar,
     "NudgeLeftFar",
     "Move the picked-up vertex 10 pixels left",
     false,
     {},
     LeftFarKeys,
     MainOnly,
     whileHeld(),
     &NudgeLeftFar},
    {Command::NudgeRightFar,
     "NudgeRightFar",
     "Move the picked-up vertex 10 pixels right",
     false,
     {},
     RightFarKeys,
     MainOnly,
     whileHeld(),
     &NudgeRightFar},
    {Command::NudgeUpFar,
     "NudgeUpFar",
     "Move the picked-up vertex 10 pixels up",
     false,
     {},
     UpFarKeys,
     MainOnly,
     whileHeld(),
     &NudgeUpFar},
    {Command::NudgeDownFar,
     "NudgeDownFar",
     "Move the picked-up vertex 10 pixels down",
     false,
     {},
     DownFarKeys,
     MainOnly,
     whileHeld(),
     &NudgeDownFar},
};

// The names people read on a keyboard, where Qt's portable text differs.
std::string_view keyName(std::string_view key) { return key == "Del" ? "Delete" : key; }

} // namespace

std::span<const CommandRow> commandTable() { return Table; }

// A linear search that returns the first row for the command. A Command value with no row throws
// std::logic_error, and runCommand and keysText pass it on.
const CommandRow& rowOf(Command command)
{
    for (const CommandRow& row : Table)
        if (row.command == command)
            return row;
    throw std::logic_error("a command without a row");
}

std::optional<Command> commandClickedBy(std::string_view control)
{
    // Rows with no button are skipped, so an empty control name matches nothing. EndButton maps to
    // Quit, the command of the row that names it.
    for (const CommandRow& row : Table)
        if (!row.button.empty() && row.button == control)
            return row.command;
    return std::nullopt;
}

// True when the command ran, false when its rule refused it; the refusal text, if any, is already
// on the status line.
bool runCommand(Editor& editor, Command command)
{
    const CommandRow& row = rowOf(command);
    // The lambda holds row by reference; row refers into the static Table, so it is still valid
    // when the body runs.
    return runUnderRule(editor, row.rule, row.caption, [&] { row.run(editor); });
}

std::string keysText(Command command)
{
    // Joined as in the menu: RedoKeys gives "Ctrl+Shift+Z or Ctrl+Y", and a row with no keys gives
    // "".
    const std::span<const std::string_view> keys = rowOf(command).keys;
    std::string text;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0)
            text += i + 1 == keys.size() ? " or " : ", ";
        text += keyName(keys[i]);
    }
    return text;
}

std::vector<std::array<std::string, 2>> keyListRows()
{
    // The first row is the header. Rows without keys, such as the zoom buttons, WriteAndEnd and
    // CommandMenu, are left out. Keyed rows appear whatever window their keys work in, so the
    // nudges are listed too.
    std::vector<std::array<std::string, 2>> rows{{"Key", "What it does"}};
    for (const CommandRow& row : Table)
        if (!row.keys.empty())
            rows.push_back({keysText(row.command), std::string(row.caption)});
    return rows;
}

void ShowCommandMenu(Editor& editor)
{
    std::vector<std::string> items;
    // Kept parallel to items, so the index the menu returns maps straight back to its command.
    std::vector<Command> commands;
    for (const CommandRow& row : Table) {
        if (!row.inMenu)
            continue;
        items.push_back(std::string(row.caption) + "\t" + keysText(row.command));
        commands.push_back(row.command);
    }
    const std::optional<std::size_t> chosen = editor.services.chooseCommand(items);
    // A dismissed menu, or an index beyond the list, runs nothing. A chosen command still has to
    // pass its own rule, so the menu refuses it exactly as its key would.
    if (chosen && *chosen < commands.size())
        runCommand(editor, commands[*chosen]);
}

// Shows the key list as a two-column table titled KeyListTitle.
void ShowKeys(Editor& editor) { editor.services.showTable(KeyListTitle, keyListRows()); }

} // namespace vrex
