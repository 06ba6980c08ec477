// Every transition of the edit modes, with the prompt and the five buttons
// the user then sees.

#include "editor_fixture.h"

#include <cctype>
#include <functional>
#include <string>

namespace vrex {
namespace {

using support::EditorTest;
using support::StartedEditor;

// The modes overlap in their flags; the more specific one names the state.
std::string modeOf(const Editor& e)
{
    // Flags are tested in this order, so EditOrDeletePending names the state whatever else is set,
    // and ReadyForCommand counts only when no edit flag matched first.
    const ModeFlags& m = e.modes;
    if (m.EditOrDeletePending)
        return "Edit-or-delete";
    // A held vertex counts as Dragging only while PointEditing is clear; with both flags set the
    // state reads as Point editing.
    if (m.DraggingPoint && !m.PointEditing)
        return "Dragging";
    if (m.PointEditing)
        return "Point editing";
    if (m.AddingLine)
        return "Adding";
    // A chosen line is "on offer" only while Button2 is also enabled; LineChosen alone still reads
    // as plain Selecting.
    if (m.SelectingLine)
        return m.LineChosen && e.controls.Button2.Enabled ? "Selecting, line on offer" : "Selecting";
    if (m.ReadyForCommand)
        return "Idle";
    // No known flag set gives "?", which no row expects, so such a state always fails its row.
    return "?";
}

// Joins the four command buttons and Cancel, in that order, each as "on " or "off " followed by
// its caption exactly as stored, trailing spaces included, separated by " | ".
std::string buttonsOf(const ControlState& c)
{
    std::string out;
    // The separator goes only before the second and later entries, because out is empty only
    // before the first.
    for (const ButtonState* b : {&c.Button1, &c.Button2, &c.Button3, &c.Button4, &c.Cancel})
        out += (out.empty() ? "" : " | ") + std::string(b->Enabled ? "on " : "off ") + b->Caption;
    return out;
}

//  line 1:  (100,100)-----(200,150)-----(300,120); a click at (150,130) is
//  inside its box and nearest the middle of its first segment.
struct Transition {
    // Shown as the failing row's label by PrintTo, and turned into the test's name by rowName.
    const char* name;
    std::function<void(StartedEditor&)> reach; // from the started editor to the mode under test
    // The one step under test, run after reach; only the state it leaves is checked.
    std::function<void(StartedEditor&)> event;
    // Compared with modeOf's answer for the editor after event.
    const char* mode;
    // Compared exactly with the prompt in UserMustSee.
    const char* prompt;
    // Compared exactly with buttonsOf's answer, so captions and spacing must match to the
    // character.
    const char* buttons;
};

// Idle after a line exists: Button2 is on and reads "Modify a Line", unlike the start-up caption
// "2) Select_Un/Assign_Yes".
const char* const Idle1 =
    "on Add a new line | on Modify a Line | off Done adding Line | off 4)  Delete_Right_No | off Cancel ";

void withLine(StartedEditor& t) { t.addLine({{100, 100}, {200, 150}, {300, 120}}); }
// Each helper builds on the one before it, so reaching a mode replays the whole path from start-up
// on a fresh editor.
void selecting(StartedEditor& t)
{
    withLine(t);
    Button2Pressed(t.editor);
}
void onOffer(StartedEditor& t)
{
    selecting(t);
    t.tap(150, 130);
}
void editOrDelete(StartedEditor& t)
{
    onOffer(t);
    // Button2 with a line on offer moves on to edit-or-delete.
    Button2Pressed(t.editor);
}
void pointEditing(StartedEditor& t)
{
    editOrDelete(t);
    // Button3 in edit-or-delete starts point editing.
    Button3Pressed(t.editor);
}
void dragging(StartedEditor& t)
{
    pointEditing(t);
    // The same tap, now near the first segment, picks a vertex up.
    t.tap(150, 130);
}
// Lets a row run a free button function on the fixture's editor.
void press(void (*button)(Editor&), StartedEditor& t) { button(t.editor); }

// Compare cancelling an add with finishing one: cancel leaves no line, so Button2 stays off with
// its start-up caption, while Button3 keeps even an empty line and turns Button2 on as "Modify a
// Line".
const Transition Transitions[] = {
    {"idle, button 1 starts adding", [](StartedEditor&) {}, [](StartedEditor& t) { press(Button1Pressed, t); },
     "Adding", "Generating a new Line - click to add line points --> To finalize push 'Done adding Line`",
     "off Add a new line | off 2) Select_Un/Assign_Yes | on Done adding Line | off 4)  Delete_Right_No | on Cancel "},
    {"idle, button 2 starts selecting", withLine, [](StartedEditor& t) { press(Button2Pressed, t); }, "Selecting",
     "Click repeatedly in line area to find Line --> to finalize push `Select This line` button",
     "off Add a new line | off Select This Line | off Done adding Line | off 4)  Delete_Right_No | on Cancel "},
    {"adding, a click appends and stays", [](StartedEditor& t) { press(Button1Pressed, t); },
     [](StartedEditor& t) { t.tap(10, 10, 4); }, "Adding",
     "Generating a new Line - click to add line points --> To finalize push 'Done adding Line`",
     "off Add a new line | off 2) Select_Un/Assign_Yes | on Done adding Line | off 4)  Delete_Right_No | on Cancel "},
    {"adding, button 3 finishes", [](StartedEditor& t) { press(Button1Pressed, t); },
     [](StartedEditor& t) { press(Button3Pressed, t); }, "Idle", "waiting for your next activity",
     "on Add a new line | on Modify a Line | off Done adding Line | off 4)  Delete_Right_No | off Cancel "},
    {"adding, cancel discards", [](StartedEditor& t) { press(Button1Pressed, t); },
     [](StartedEditor& t) { press(CancelPressed, t); }, "Idle", "waiting for your next activity",
     "on Add a new line | off 2) Select_Un/Assign_Yes | off Done adding Line | off 4)  Delete_Right_No | off Cancel "},
    {"selecting, a click inside a line offers it", selecting, [](StartedEditor& t) { t.tap(150, 130); },
     "Selecting, line on offer",
     "Click repeatedly in line area to find Line --> to finalize push `Select This line` button",
     "off Add a new line | on Select this Line | off Done adding Line | off 4)  Delete_Right_No | on Cancel "},
    {"selecting, a click outside every line finds none", selecting, [](StartedEditor& t) { t.tap(500, 400); },
     "Selecting", "Click repeatedly in line area to find Line --> to finalize push `Select This line` button",
     "off Add a new line | off  -- --- -- | off Done adding Line | off 4)  Delete_Right_No | on Cancel "},
    {"line on offer, button 2 offers edit or delete", onOffer, [](StartedEditor& t) { press(Button2Pressed, t); },
     "Edit-or-delete", "Push `Edit a Point` button   OR  `Delete this Line` button",
     "off Add a new line | off Select this Line | on Edit a line point | on Delete this Line | on Cancel "},
    {"edit or delete, button 3 starts point editing", editOrDelete, [](StartedEditor& t) { press(Button3Pressed, t); },
     "Point editing",
     "Move Pt: LEFT_CLICK, release, move, reclick ---- New Pt: LEFT_CLICK Between pts ---- Delete Pt: RIGHT_CLICK "
     "----- and  `done`",
     "off Add a new line | off Select this Line | on Done point editing | off Delete this Line | on Cancel "},
    {"edit or delete, button 4 deletes the line", editOrDelete, [](StartedEditor& t) { press(Button4Pressed, t); },
     "Idle", "Done Deleting a Line",
     "on Add a new line | off Select this Line | off Edit a line point | off Delete this Line | off Cancel "},
    {"edit or delete, a click withdraws the choice", editOrDelete, [](StartedEditor& t) { t.tap(150, 130); },
     "Selecting, line on offer", "Push `Edit a Point` button   OR  `Delete this Line` button",
     "off Add a new line | on Select this Line | on Edit a line point | on Delete this Line | on Cancel "},
    {"point editing, a left click picks a vertex up", pointEditing, [](StartedEditor& t) { t.tap(150, 130); },
     "Dragging",
     "Move Pt: LEFT_CLICK, release, move, reclick ---- New Pt: LEFT_CLICK Between pts ---- Delete Pt: RIGHT_CLICK "
     "----- and  `done`",
     "off Add a new line | on Select this Line | on Done point editing | off Delete this Line | on Cancel "},
    {"point editing, button 3 ends it", pointEditing, [](StartedEditor& t) { press(Button3Pressed, t); }, "Idle",
     "Done with Pointing Editing",
     "on Add a new line | on Modify a Line | off Done point editing | off Delete this Line | off Cancel "},
    {"point editing, a click away from the line changes nothing", pointEditing,
     [](StartedEditor& t) { t.tap(500, 400); }, "Point editing",
     "Move Pt: LEFT_CLICK, release, move, reclick ---- New Pt: LEFT_CLICK Between pts ---- Delete Pt: RIGHT_CLICK "
     "----- and  `done`",
     "off Add a new line | off Select this Line | on Done point editing | off Delete this Line | on Cancel "},
    {"point editing, button 2 offers the line found by the last click",
     [](StartedEditor& t) {
         pointEditing(t);
         t.tap(150, 130, 2);
     },
     [](StartedEditor& t) { press(Button2Pressed, t); }, "Edit-or-delete",
     "Push `Edit a Point` button   OR  `Delete this Line` button",
     "off Add a new line | off Select this Line | on Edit a line point | on Delete this Line | on Cancel "},
    {"dragging, a click drops the vertex", dragging, [](StartedEditor& t) { t.tap(160, 130); }, "Point editing",
     "Move Pt: LEFT_CLICK, release, move, reclick ---- New Pt: LEFT_CLICK Between pts ---- Delete Pt: RIGHT_CLICK "
     "----- and  `done`",
     "off Add a new line | on Select this Line | on Done point editing | off Delete this Line | on Cancel "},
    {"dragging, button 3 does nothing", dragging, [](StartedEditor& t) { press(Button3Pressed, t); }, "Dragging",
     "Move Pt: LEFT_CLICK, release, move, reclick ---- New Pt: LEFT_CLICK Between pts ---- Delete Pt: RIGHT_CLICK "
     "----- and  `done`",
     "off Add a new line | on Select this Line | on Done point editing | off Delete this Line | on Cancel "},
    {"selecting, cancel returns to idle", selecting, [](StartedEditor& t) { press(CancelPressed, t); }, "Idle",
     "waiting for your next activity", Idle1},
    {"edit or delete, cancel returns to idle", editOrDelete, [](StartedEditor& t) { press(CancelPressed, t); }, "Idle",
     "waiting for your next activity",
     "on Add a new line | on Modify a Line | off Edit a line point | off Delete this Line | off Cancel "},
    {"dragging, cancel returns to idle and ends the drag", dragging, [](StartedEditor& t) { press(CancelPressed, t); },
     "Idle", "waiting for your next activity",
     "on Add a new line | on Modify a Line | off Done point editing | off Delete this Line | off Cancel "},
};

// A failing row names itself rather than printing its bytes.
void PrintTo(const Transition& row, std::ostream* os) { *os << row.name; }

// Runs TransitionShowsItsPromptAndButtons once for each row of Transitions.
class EditModes : public ::testing::TestWithParam<Transition> {};

TEST_P(EditModes, TransitionShowsItsPromptAndButtons)
{
    const Transition& row = GetParam();
    // A new editor per row, so no row depends on another row's leftovers.
    StartedEditor t;
    // Only what the editor shows after event is checked; the states passed through on the way are
    // not.
    row.reach(t);
    row.event(t);
    EXPECT_EQ(modeOf(t.editor), row.mode);
    EXPECT_EQ(t.editor.controls.UserMustSee, row.prompt);
    EXPECT_EQ(buttonsOf(t.editor.controls), row.buttons);
}

// "idle, button 1 starts adding" runs as EditModes/IdleButton1StartsAdding.
std::string rowName(const ::testing::TestParamInfo<Transition>& info)
{
    // Keeps letters and digits, capitalising each one that follows a run of other characters, and
    // drops the rest; "edit or delete, button 3 starts point editing" becomes
    // EditOrDeleteButton3StartsPointEditing.
    std::string name;
    bool capital = true;
    for (const char* c = info.param.name; *c; ++c) {
        // Characters are cast to unsigned char, as isalnum and toupper require for values outside
        // the ASCII range.
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            capital = false;
        } else {
            capital = true;
        }
    }
    return name;
}

// The empty prefix leaves names as EditModes/<row name>; googletest requires each row's name to be
// distinct and to contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EditModes, ::testing::ValuesIn(Transitions), rowName);

// Uses EditorTest's editor, addLine, tap and lineVertices directly.
class CommandButtons : public EditorTest {};

TEST_F(CommandButtons, StartUpLeavesTheDesignedCaptionsOfTheIdleButtons)
{
    // Before any edit, Button2 and Button3 show their designed captions, not the ones the idle
    // state sets after an edit.
    EXPECT_EQ(buttonsOf(editor.controls),
              "on Add a new line | off 2) Select_Un/Assign_Yes | off 3)    Edit_Done | off 4)  Delete_Right_No | "
              "off Cancel ");
    EXPECT_EQ(editor.controls.UserMustSee, "waiting for your next activity");
    EXPECT_EQ(editor.controls.ConcludingInfo, "Concluding info  for user...");
    EXPECT_EQ(editor.controls.Label21, "Label21");
    // At start the marker units are equal in both directions.
    EXPECT_EQ(editor.markerUnits.MarkerUnitY, editor.markerUnits.MarkerUnitX);
}

TEST_F(CommandButtons, FinishingALineReportsItInTheStatusLine)
{
    // No vertices at all, and the line still finishes and is reported.
    addLine({});
    EXPECT_EQ(editor.controls.ConcludingInfo, "Action completed... Done with creating a new Line");
    EXPECT_EQ(editor.store.CadLineCount, 1); // a line without vertices stays
}

TEST_F(CommandButtons, ReturnToIdleEndsPointEditingSoLaterClicksEditNothing)
{
    addLine({{100, 100}, {200, 150}, {300, 120}});
    Button2Pressed(editor);
    tap(150, 130);
    Button2Pressed(editor);
    Button3Pressed(editor);
    CancelPressed(editor);
    Button1Pressed(editor);
    tap(210, 140, 2); // a right click would have deleted a vertex of line 1
    EXPECT_EQ(lineVertices(1), (std::vector<std::pair<int, int>>{{100, 100}, {200, 150}, {300, 120}}));
    EXPECT_EQ(lineVertices(2), (std::vector<std::pair<int, int>>{{210, 140}}));
}

} // namespace
} // namespace vrex
