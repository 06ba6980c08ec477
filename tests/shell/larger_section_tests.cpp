// The larger section turned on and off: what the status line says, the
// refusal while the drawing is beyond the designed limits, and Undo across it.

#include "editor_fixture.h"

#include "shell/larger_section.h"

#include <gtest/gtest.h>

namespace vrex {
namespace {

using support::row;

class LargerSection : public support::EditorTest {};

TEST_F(LargerSection, TheKeyTurnsItOnAndOffSayingTheLimitsInForce)
{
    EXPECT_EQ(editor.store.limits, DesignedLimits);
    EXPECT_TRUE(runCommand(editor, Command::ToggleLargerSection));
    EXPECT_EQ(editor.store.limits, LargerLimits);
    EXPECT_EQ(editor.controls.ConcludingInfo,
              "Larger section on: up to 400 lines, 200 vertices a line and 5000 in all (Ctrl+Shift+L turns it off)");
    EXPECT_TRUE(runCommand(editor, Command::ToggleLargerSection));
    EXPECT_EQ(editor.store.limits, DesignedLimits);
    EXPECT_EQ(editor.controls.ConcludingInfo,
              "Larger section off: up to 43 lines, 20 vertices a line and 55 in all (Ctrl+Shift+L turns it on)");
    EXPECT_EQ(rowOf(Command::ToggleLargerSection).keys.front(), "Ctrl+Shift+L");
}

TEST_F(LargerSection, OffIsRefusedWithTheReasonWhileTheDrawingIsBeyondTheDesignedLimits)
{
    SetLargerSection(editor, true);
    addLine(row(20, 10, 10));
    addLine(row(20, 10, 30));
    addLine(row(16, 10, 50));
    const std::string status = editor.controls.ConcludingInfo;
    EXPECT_FALSE(SetLargerSection(editor, false));
    EXPECT_EQ(editor.store.limits, LargerLimits);
    EXPECT_EQ(editor.controls.UserMustSee, "Larger section stays on: a section of the designed size holds at most 43 "
                                           "lines, 20 vertices a line and 55 in all; this drawing has 56 "
                                           "vertices in all");
    EXPECT_EQ(editor.controls.ConcludingInfo, status);
    EXPECT_EQ(lineVertices(3), row(16, 10, 50));

    runCommand(editor, Command::Undo); // the third line goes
    EXPECT_TRUE(SetLargerSection(editor, false));
    EXPECT_EQ(editor.store.limits, DesignedLimits);
}

TEST_F(LargerSection, WaitsForNoCommandUnderWay)
{
    runCommand(editor, Command::Button1);
    tap(10, 10);
    EXPECT_FALSE(runCommand(editor, Command::ToggleLargerSection));
    EXPECT_EQ(editor.store.limits, DesignedLimits);
    EXPECT_EQ(editor.controls.ConcludingInfo, "Larger section on or off works only when no command is under way");
}

//  A line of 30 vertices drawn in a larger section, then taken back to fit the
//  designed limits and the setting turned off: Redo will not bring the long
//  line back into a section that cannot hold it, and says how it can.
TEST_F(LargerSection, RedoSaysWhyItWillNotBringBackALargerDrawingAndGoesOnOnceItIsOnAgain)
{
    SetLargerSection(editor, true);
    addLine(row(30));
    runCommand(editor, Command::Undo);
    ASSERT_EQ(editor.store.CadLineCount, 0);
    runCommand(editor, Command::Redo); // the long line back
    runCommand(editor, Command::Undo);
    ASSERT_TRUE(SetLargerSection(editor, false));

    runCommand(editor, Command::Redo);
    EXPECT_EQ(editor.store.CadLineCount, 0);
    EXPECT_EQ(editor.controls.ConcludingInfo,
              "Redo would bring back a drawing of a larger section, and this one holds at most 43 lines, 20 vertices "
              "a line and 55 in all (Ctrl+Shift+L turns the larger section on)");

    runCommand(editor, Command::ToggleLargerSection);
    runCommand(editor, Command::Redo);
    EXPECT_EQ(lineVertices(1), row(30));
}

} // namespace
} // namespace vrex
