// What the user is told when a drawing limit refuses a command or a click.

#include "editor_fixture.h"

#include "shell/command_table.h"
#include "shell/limit_messages.h"

namespace vrex {
namespace {

using support::row;

class LimitMessages : public support::EditorTest {};

TEST_F(LimitMessages, FortyFourthLineReturnsToIdleWithTheLineLimitMessage)
{
    for (int k = 1; k <= 43; ++k)
        addLine({});
    runCommand(editor, Command::Button1);
    EXPECT_EQ(editor.store.CadLineCount, 43);
    EXPECT_FALSE(editor.modes.AddingLine);
    EXPECT_TRUE(editor.modes.ReadyForCommand);
    EXPECT_EQ(editor.controls.UserMustSee, LineTableFullMessage);
    EXPECT_TRUE(editor.controls.Button1.Enabled);
    EXPECT_FALSE(editor.controls.Cancel.Enabled);
}

TEST_F(LimitMessages, RefusedVertexSaysWhichLimitAndTheLineStaysOpen)
{
    struct Case {
        const char* what;
        std::vector<support::Points> before; // finished lines
        support::Points adding;              // vertices of the open line, then one more click
        const char* message;
    };
    const Case cases[] = {
        {"twenty-first vertex of a line", {}, row(20), LineFullMessage},
        {"fifty-sixth vertex of the drawing", {row(20), row(20, 10, 30), row(15, 10, 50)}, {}, PoolFullMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        support::StartedEditor t;
        for (const support::Points& line : c.before)
            t.addLine(line);
        runCommand(t.editor, Command::Button1);
        for (auto [x, y] : c.adding)
            t.tap(x, y);
        const Integer line = t.editor.store.CadLineCount;
        const Integer count = t.editor.store.CadLines[line].PointCount;
        t.tap(7, 200);
        EXPECT_EQ(t.editor.store.CadLines[line].PointCount, count);
        EXPECT_EQ(t.editor.controls.UserMustSee, c.message);
        EXPECT_TRUE(t.editor.modes.AddingLine);
    }
}

//  line 1:  (100,100)-----(200,150)-----(300,120); the other lines, on rows,
//  fill the pool, so a click near the first segment's middle cannot insert.
TEST_F(LimitMessages, InsertIntoAFullPoolSaysSoAndPicksTheSegmentStartUp)
{
    addLine({{100, 100}, {200, 150}, {300, 120}});
    addLine(row(20, 10, 300));
    addLine(row(20, 10, 320));
    addLine(row(12, 10, 340));
    runCommand(editor, Command::Button2);
    tap(150, 130);
    runCommand(editor, Command::Button2);
    runCommand(editor, Command::Button3);
    tap(150, 125);
    EXPECT_EQ(editor.controls.UserMustSee, PoolFullMessage);
    EXPECT_EQ(lineVertices(1), (support::Points{{100, 100}, {200, 150}, {300, 120}}));
    EXPECT_TRUE(editor.modes.DraggingPoint);
    EXPECT_EQ(editor.store.SelectedPoint, 1);
}

TEST(LimitMessageWords, AreTheDesignedOnesUnderTheDesignedLimitsAndNameALargerSectionsNumbers)
{
    EXPECT_EQ(lineTableFullMessage(DesignedLimits), LineTableFullMessage);
    EXPECT_EQ(lineFullMessage(DesignedLimits), LineFullMessage);
    EXPECT_EQ(poolFullMessage(DesignedLimits), PoolFullMessage);
    EXPECT_EQ(lineTableFullMessage(LargerLimits), "Too many general Lines --- Max allowable is 400");
    EXPECT_EQ(lineFullMessage(LargerLimits), "too many Line points, maximum is  200");
    EXPECT_EQ(poolFullMessage(LargerLimits), "Too many points in the drawing --- Max allowable is 5000");
}

// The larger section's limits refuse as the designed ones do, in the same
// words with its numbers; the drawing up to them is made by the line
// operations, the refused step by the user.
TEST(LimitMessageWords, ALargerSectionRefusesAtItsOwnLimitsInItsOwnWords)
{
    const struct {
        const char* what;
        std::vector<int> before; // finished lines' vertex counts
        int adding;              // vertices of the open line; -1: press "Add a new line" instead
        std::string message;
    } cases[] = {
        {"the 401st line", std::vector<int>(400, 1), -1, lineTableFullMessage(LargerLimits)},
        {"the 201st vertex of a line", {}, 200, lineFullMessage(LargerLimits)},
        {"the 5001st vertex", std::vector<int>(25, 200), 0, poolFullMessage(LargerLimits)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        support::StartedEditor t;
        runCommand(t.editor, Command::ToggleLargerSection);
        ASSERT_EQ(t.editor.store.limits, LargerLimits);
        for (int n : c.before)
            support::addLine(t.editor, row(n, 0, 0));
        if (c.adding < 0) {
            runCommand(t.editor, Command::Button1);
            EXPECT_EQ(t.editor.store.CadLineCount, 400);
            EXPECT_FALSE(t.editor.modes.AddingLine);
        } else {
            runCommand(t.editor, Command::Button1);
            for (int k = 0; k < c.adding; ++k)
                AppendPoint(t.editor.store, support::at(k % 700, 5));
            t.tap(7, 200);
            EXPECT_EQ(t.editor.store.CadLines[t.editor.store.CadLineCount].PointCount, c.adding);
            EXPECT_TRUE(t.editor.modes.AddingLine);
        }
        EXPECT_EQ(t.editor.controls.UserMustSee, c.message);
    }
}

} // namespace
} // namespace vrex
