// Snapping, the arrow keys on a picked-up vertex and a typed position, as a
// user meets them on a started editor.

#include "editor_fixture.h"

#include "model/store_invariants.h"
#include "shell/command_table.h"
#include "shell/frame_commands.h"
#include "shell/pointer_readout.h"
#include "shell/precise_editing.h"
#include "shell/undo_commands.h"

#include <gtest/gtest.h>

namespace vrex {
namespace {

using support::Points;

// Runs the editor through commands and taps as a user would, and every test ends with the store
// invariants reporting nothing.
class PreciseEditing : public support::EditorTest {
protected:
    void TearDown() override { EXPECT_EQ(checkStoreInvariants(editor.store), ""); }

    // Chooses the line whose box holds (x, y), starts point editing and picks
    // up the vertex nearest (px, py), which is inside the box too.
    void pickUp(double x, double y, double px, double py)
    {
        runCommand(editor, Command::Button2);
        tap(x, y);
        runCommand(editor, Command::Button2);
        runCommand(editor, Command::Button3);
        tap(px, py);
        // An ASSERT inside a helper returns only from pickUp: the test goes on running, already
        // marked failed.
        ASSERT_TRUE(editor.modes.DraggingPoint);
    }
    // A move far enough in time from the last to be drawn.
    void pacedMove(double x, double y)
    {
        clock += 1;
        move(x, y);
    }
    bool marked(Integer x1, Integer y1, Integer x2, Integer y2) const
    {
        const DisplayLists& s = editor.scene;
        // Plot segments are numbered from 1 up to PlotSegmentCount.
        for (int i = 1; i <= s.PlotSegmentCount; ++i) {
            const PlotSegment& p = s.PlotSegments[i];
            // A match needs the mark colour and exactly these endpoints. A vertex's mark is
            // checked by one edge of its box, for example (294,94)-(306,94) for the vertex at
            // (300,100), which is 6 pixels out on each side.
            if (p.Color == 0x00FF00FF && p.X1 == x1 && p.Y1 == y1 && p.X2 == x2 && p.Y2 == y2)
                return true;
        }
        return false;
    }
    // The status line the tests read is the ConcludingInfo text.
    const std::string& status() const { return editor.controls.ConcludingInfo; }
};

//  line 1: (100,100)------------------(300,100)
TEST_F(PreciseEditing, SnappingTakesAnotherLinesVertexThenItsSegmentAndNeverTheLineItself)
{
    addLine({{100, 100}, {300, 100}});
    SetSnapping(editor, true);
    EXPECT_EQ(status(),
              "Snapping on: a click takes a vertex or a segment of another line within 6 pixels (S turns it off)");
    addLine({{303, 104}, {200, 96}, {250, 200}, {253, 203}});
    EXPECT_EQ(lineVertices(2), (Points{{300, 100}, {200, 100}, {250, 200}, {253, 203}}));

    runCommand(editor, Command::ToggleSnapping);
    EXPECT_EQ(status(), "Snapping off (S turns it on)");
    EXPECT_FALSE(editor.section.snapping);
    // With snapping off, the same positions stay exactly as given.
    addLine({{303, 104}, {200, 96}});
    EXPECT_EQ(lineVertices(3), (Points{{303, 104}, {200, 96}}));
}

TEST_F(PreciseEditing, WhatAClickWouldTakeIsMarkedWhileThePointerHovers)
{
    addLine({{100, 100}, {300, 100}});
    runCommand(editor, Command::Button1);
    pacedMove(303, 104);
    EXPECT_FALSE(marked(294, 94, 306, 94)) << "nothing marked while snapping is off";

    SetSnapping(editor, true);
    pacedMove(303, 104);
    // The pointer at (303,104) is within 6 pixels of (300,100), so that vertex gets the box mark.
    EXPECT_TRUE(marked(294, 94, 306, 94)) << "a box around the vertex";
    pacedMove(200, 96);
    EXPECT_TRUE(marked(100, 100, 300, 100)) << "the segment";
    EXPECT_TRUE(marked(194, 94, 206, 94)) << "and a box on its pixel";
    // (200,150) is 50 pixels from the segment, far outside 6, so the segment mark is gone.
    pacedMove(200, 150);
    EXPECT_FALSE(marked(100, 100, 300, 100));
}

//  line 1: (100,100)-----(200,150)      line 2: (150,300)---------(350,300)
TEST_F(PreciseEditing, ArrowKeysMoveThePickedUpVertexAndTheDropAndMovesKeepWhatTheyDid)
{
    addLine({{100, 100}, {200, 150}});
    // Picks up (200,150), the vertex nearest (199,149).
    pickUp(150, 120, 199, 149);
    runCommand(editor, Command::NudgeRight);
    runCommand(editor, Command::NudgeRight);
    runCommand(editor, Command::NudgeUpFar);
    // Two NudgeRight steps of 1 pixel and one NudgeUpFar step of 10 (up lowers y) take (200,150)
    // to (202,140).
    EXPECT_EQ(lineVertices(1)[1], (std::pair{202, 140}));
    EXPECT_EQ(editor.controls.PointerFeet, pointerFeetText(editor.section.frame, 202, 140));
    EXPECT_EQ(status(), "Moved the vertex to pixel 202, 140");

    // The vertex keeps its nudged offset from the pointer: the pointer (249,159) plus (3,-9) gives
    // (252,150).
    pacedMove(249, 159); // the pointer 50 right, 10 down: so is the vertex
    EXPECT_EQ(lineVertices(1)[1], (std::pair{252, 150}));
    // The drop keeps the dragged position and does not jump to the tap's pixel.
    tap(249, 159);
    EXPECT_EQ(lineVertices(1)[1], (std::pair{252, 150}));
    EXPECT_FALSE(editor.modes.DraggingPoint);

    // One undo takes back the whole pickup, with its nudges and its drag.
    runCommand(editor, Command::Undo);
    EXPECT_EQ(lineVertices(1), (Points{{100, 100}, {200, 150}}));
}

TEST_F(PreciseEditing, UndoWhileHeldPutsANudgedVertexBackAndKeysDoNothingWithoutOne)
{
    addLine({{100, 100}, {200, 150}});
    // With no vertex picked up, a nudge leaves the drawing unchanged.
    runCommand(editor, Command::NudgeLeft);
    EXPECT_EQ(lineVertices(1), (Points{{100, 100}, {200, 150}}));

    pickUp(150, 120, 101, 101);
    runCommand(editor, Command::NudgeLeftFar);
    runCommand(editor, Command::NudgeDown);
    // From (100,100), NudgeLeftFar gives x 90 and NudgeDown gives y 101.
    EXPECT_EQ(lineVertices(1)[0], (std::pair{90, 101}));
    // Undo while the vertex is still held puts it back, ends the drag and leaves point editing on.
    runCommand(editor, Command::Undo);
    EXPECT_EQ(lineVertices(1), (Points{{100, 100}, {200, 150}}));
    EXPECT_FALSE(editor.modes.DraggingPoint);
    EXPECT_TRUE(editor.modes.PointEditing);
}

TEST_F(PreciseEditing, AVertexNudgedStopsAtTheCanvasEdge)
{
    addLine({{3, 440}, {50, 400}});
    pickUp(20, 420, 4, 439);
    runCommand(editor, Command::NudgeLeftFar);
    runCommand(editor, Command::NudgeDownFar);
    // The canvas is 442 pixels tall: 3 - 10 is held at 0, and 440 + 10 is held at 441, the last
    // row.
    EXPECT_EQ(lineVertices(1)[0], (std::pair{0, 441}));
    runCommand(editor, Command::NudgeLeft);
    // Once the vertex is at the edge, a further nudge is refused with a status and does not move
    // it.
    EXPECT_EQ(status(), "The vertex is at the canvas's edge");
    EXPECT_EQ(lineVertices(1)[0], (std::pair{0, 441}));
}

//  line 1: (100,100)------(300,100) ; line 2's vertex (200,320) dragged near it
TEST_F(PreciseEditing, TheDropOfAPickedUpVertexSnapsOntoAnotherLinesSegment)
{
    addLine({{100, 100}, {300, 100}});
    addLine({{150, 300}, {200, 320}});
    SetSnapping(editor, true);
    pickUp(175, 310, 199, 319);
    pacedMove(221, 104);
    tap(221, 104);
    EXPECT_EQ(lineVertices(2), (Points{{150, 300}, {221, 100}}));
}

// A frame of one foot a pixel: lateral 0 at the left, elevation 442 at the top.
class TypedPosition : public PreciseEditing {
protected:
    // As the dialog's OK gives them: under the command's own rule.
    bool typed(const std::string& lateral, const std::string& elevation)
    {
        bool placed = false;
        // runCommand runs the lambda under the command's own rule, so placed stays false if the
        // command does not run it.
        runCommand(editor, Command::TypePosition, [&] { placed = placeAtTypedFeet(editor, lateral, elevation); });
        return placed;
    }
    void SetUp() override { ASSERT_TRUE(setFrameFromEdgeTexts(editor, {"0", "785", "442", "0"})); }
};

TEST_F(TypedPosition, PutsTheVertexOnTheNearestPixelAndSaysWhereWhenItDiffers)
{
    runCommand(editor, Command::Button1);
    // Elevation 342 is pixel row 442 - 342 = 100, so the vertex goes to (100,100).
    EXPECT_TRUE(typed("100", "342"));
    EXPECT_EQ(status(), "Put the vertex at lateral 100 ft, elevation 342 ft");
    // 200.4 rounds to lateral 200 and 341.6 to elevation 342, which gives (200,100); because that
    // differs from what was typed, the status names the pixel.
    EXPECT_TRUE(typed("200.4 ft", "341.6"));
    EXPECT_EQ(status(), "The vertex stands at lateral 200 ft, elevation 342 ft, the pixel nearest the position typed");
    // The edges are inside: their feet stand for the last pixel.
    EXPECT_TRUE(typed("785", "0"));
    // Lateral 785 and elevation 0 give (784,441), the last column and the last row.
    EXPECT_EQ(lineVertices(1), (Points{{100, 100}, {200, 100}, {784, 441}}));

    const struct {
        const char* lateral;
        const char* elevation;
        const char* reason;
    } refused[] = {
        {"-1", "100",
         "Could not place the vertex at lateral -1 ft, elevation 100 ft: outside the canvas, which runs from lateral 0 "
         "to "
         "785 ft and from elevation 442 to 0 ft"},
        {"10", "442.6",
         "Could not place the vertex at lateral 10 ft, elevation 442.6 ft: outside the canvas, which runs from lateral "
         "0 to 785 ft and from elevation 442 to 0 ft"},
        {"ten", "100", "Could not place the vertex: \"ten\" is not a number of feet"},
        {"10", "", "Could not place the vertex: \"\" is not a number of feet"},
    };
    for (const auto& r : refused) {
        EXPECT_FALSE(typed(r.lateral, r.elevation));
        EXPECT_EQ(editor.controls.UserMustSee, r.reason);
    }
    // No refused entry added a vertex: the three come from the three accepted entries.
    EXPECT_EQ(lineVertices(1).size(), 3u);

    // Undo removes only the last typed vertex, (784,441).
    runCommand(editor, Command::Undo); // each typed vertex is one step, as a click is
    EXPECT_EQ(lineVertices(1), (Points{{100, 100}, {200, 100}}));
}

TEST_F(TypedPosition, DropsAPickedUpVertexThereAsOneChangeAndNeedsSomethingToPlace)
{
    // With no line being added and no vertex picked up, nothing is placed and the status says why.
    EXPECT_FALSE(typed("1", "1"));
    EXPECT_EQ(editor.controls.ConcludingInfo,
              "Type a position works only while adding a line or with a vertex picked up");

    addLine({{100, 100}, {200, 150}});
    pickUp(150, 120, 199, 149);
    // Elevation 42 is row 442 - 42 = 400, so the carried vertex drops at (400,400) as a single
    // step that one undo reverses.
    EXPECT_TRUE(typed("400", "42"));
    EXPECT_EQ(lineVertices(1), (Points{{100, 100}, {400, 400}}));
    EXPECT_FALSE(editor.modes.DraggingPoint);
    EXPECT_TRUE(editor.modes.PointEditing);
    runCommand(editor, Command::Undo);
    EXPECT_EQ(lineVertices(1), (Points{{100, 100}, {200, 150}}));
}

} // namespace
} // namespace vrex
