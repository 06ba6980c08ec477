/*
 * Tests DrawSegment, DrawMarker and MoveToPoint against a RecordingCanvas that logs each call as
 * text. A line is logged as "Line x1,y1-x2,y2 cCOLOUR wWIDTH" and a point as "PSet x,y wWIDTH".
 * The fixture sets both marker units to one hundredth of the 785 px scale width, 7.85, so a size
 * of 0.5 gives corners 4 px from the centre. The tests pin clipping at the inclusive canvas
 * bounds, where the pen stands after clipping, behaviour near the Integer limits, the pen width
 * cached in LastDrawWidth, and which shape names draw.
 */
#include "recording_canvas.h"

#include "plotting/primitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vrex {
namespace {

using Log = std::vector<std::string>;

constexpr Long Blue = 16711680;

// The real drawing area, 785 x 442, with the start-up marker units (7.85).
class Primitives : public ::testing::Test {
protected:
    Primitives()
    {
        // MarkerUnitY copies X, so a square marker spans the same pixel count both ways.
        units.MarkerUnitX = static_cast<Single>(0.01 * canvas.ScaleWidth());
        units.MarkerUnitY = units.MarkerUnitX;
    }

    // Counts exact matches only, so a call logged with another width or colour is not counted.
    long countOf(const std::string& call) const { return std::count(canvas.calls.begin(), canvas.calls.end(), call); }

    support::RecordingCanvas canvas;
    MarkerUnits units;
};

TEST_F(Primitives, SegmentEndingOnTheFarBoundIsDrawnOnePixelFurtherIsSkipped)
{
    const struct {
        int x2, y2;
        bool drawn;
    } cases[] = {
        {785, 100, true}, {786, 100, false}, {100, 442, true}, {100, 443, false}, {785, 442, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("end (" + std::to_string(c.x2) + ", " + std::to_string(c.y2) + ")");
        // Setting both the pen and the cached width to 2 before clearing the log keeps any
        // DrawWidth call out of the cases. The expected log then holds only the PSet and the Line.
        canvas.SetDrawWidth(2);
        canvas.LastDrawWidth = 2;
        canvas.clearLog();
        DrawSegment(canvas, 10, 10, static_cast<Integer>(c.x2), static_cast<Integer>(c.y2), Blue, 2);
        // The start pixel is always set. The Line follows only when the end stays within 785 × 442
        // inclusive, and otherwise the pen stays at x = 10.
        Log expected{"PSet 10,10 w2"};
        if (c.drawn)
            expected.push_back("Line 10,10-" + std::to_string(c.x2) + "," + std::to_string(c.y2) + " c16711680 w2");
        EXPECT_EQ(canvas.calls, expected);
        EXPECT_EQ(canvas.currentX, c.drawn ? c.x2 : 10);
    }
}

TEST_F(Primitives, OffCanvasStartDrawsFromWhereThePreviousDrawingEnded)
{
    canvas.Cls();
    DrawSegment(canvas, -5, 10, 50, 60, Blue, 2);  // first after the clear: from the top-left corner
    DrawSegment(canvas, 10, 500, 70, 80, Blue, 2); // from the end of the one before
    // An off-canvas start gets no PSet. The pen width is written once and is not repeated for the
    // second segment.
    EXPECT_EQ(canvas.calls,
              (Log{"Cls", "DrawWidth 2", "Line 0,0-50,60 c16711680 w2", "Line 50,60-70,80 c16711680 w2"}));
}

TEST_F(Primitives, SquareMarkerOfSizeHalfHasCornersFourPixelsFromTheCentre)
{
    // 7.85 x 0.5 = 3.925 rounds to 4.
    //   (96,96) ---> (104,96)
    //      ^            |
    //      |   (100,100)v
    //   (96,104) <-- (104,104)
    Integer width = 1;
    DrawMarker(canvas, units, "Square", 100, 100, Blue, 0.5f, width);
    // Each DrawWidth call is logged even when unchanged. The corner is set first, then the four
    // edges run round from the top-left corner and return to it, and a final PSet at the centre
    // leaves the pen there.
    EXPECT_EQ(canvas.calls, (Log{"DrawWidth 1", "PSet 96,96 w1", "DrawWidth 1", "Line 96,96-104,96 c16711680 w1",
                                 "Line 104,96-104,104 c16711680 w1", "Line 104,104-96,104 c16711680 w1",
                                 "Line 96,104-96,96 c16711680 w1", "PSet 100,100 w1"}));
    EXPECT_EQ(canvas.currentX, 100);
    EXPECT_EQ(canvas.currentY, 100);
}

// A marker over the canvas's edge is cut at the edge; no edge of it starts
// where the pen last stood (the end of the segment before, at 50,60), which
// drew a stray line across the section.
TEST_F(Primitives, SquareMarkerOverTheCanvasEdgeIsCutAtTheEdge)
{
    DrawSegment(canvas, 10, 10, 50, 60, Blue, 2);
    canvas.clearLog();
    Integer width = 1;
    // Centre column 2 minus 4 puts the left corners at -2, so they are moved to column 0 while the
    // right side stays at 6.
    DrawMarker(canvas, units, "Square", 2, 100, Blue, 0.5f, width); // left corners at column -2
    EXPECT_EQ(canvas.calls, (Log{"DrawWidth 1", "PSet 0,96 w1", "DrawWidth 1", "Line 0,96-6,96 c16711680 w1",
                                 "Line 6,96-6,104 c16711680 w1", "Line 6,104-0,104 c16711680 w1",
                                 "Line 0,104-0,96 c16711680 w1", "PSet 2,100 w1"}));
}

TEST_F(Primitives, MarkerAtTheIntegerLimitIsClippedInsteadOfOverflowing)
{
    // Corners at 32771 and -32772 lie past the Integer range: off the canvas.
    const struct {
        Integer x, y;
    } centres[] = {{32767, 100}, {100, 32767}, {-32768, 100}, {32767, -32768}};
    // Each centre plus or minus 4 passes the Integer range, for example 32767 + 4 = 32771. Only
    // the width is written, and the pen stays at the previous segment's end, 50,60.
    for (const auto& c : centres) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        DrawSegment(canvas, 10, 10, 50, 60, Blue, 2);
        canvas.clearLog();
        Integer width = 1;
        EXPECT_NO_THROW(DrawMarker(canvas, units, "Square", c.x, c.y, Blue, 0.5f, width));
        EXPECT_EQ(canvas.calls, Log{"DrawWidth 1"}); // nothing drawn
        EXPECT_EQ(canvas.currentX, 50);
    }
}

TEST_F(Primitives, MarkerWidthZeroIsDrawnWithOneAndTheEntryKeepsOne)
{
    Integer width = 0;
    // The width goes in by reference. Zero is replaced by 1 both for drawing and in the caller's
    // variable.
    DrawMarker(canvas, units, "SQUARE", 100, 100, Blue, 0.5f, width);
    EXPECT_EQ(width, 1);
    EXPECT_EQ(canvas.calls.front(), "DrawWidth 1");
    EXPECT_EQ(canvas.calls.back(), "PSet 100,100 w1");
    EXPECT_EQ(countOf("Line 96,96-104,96 c16711680 w1"), 1);
}

// Only the spellings "Square" and "SQUARE" draw. Other cases, trailing spaces, other shapes and
// the empty name log no Line or PSet.
TEST_F(Primitives, OnlyTheExactSquareNamesAreDrawn)
{
    const struct {
        const char* shape;
        bool drawn;
    } cases[] = {{"Square", true},   {"SQUARE", true},  {"square", false}, {"sQUARE", false},
                 {"Square ", false}, {"CIRCLE", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("shape \"") + c.shape + "\"");
        canvas.clearLog();
        Integer width = 1;
        DrawMarker(canvas, units, c.shape, 100, 100, Blue, 0.5f, width);
        const bool anyDrawing = std::any_of(canvas.calls.begin(), canvas.calls.end(), [](const std::string& call) {
            return call.rfind("Line", 0) == 0 || call.rfind("PSet", 0) == 0;
        });
        EXPECT_EQ(anyDrawing, c.drawn);
    }
}

TEST_F(Primitives, LineToWritesThePenWidthOnlyWhenItChanges)
{
    DrawSegment(canvas, 10, 10, 20, 20, Blue, 2);
    DrawSegment(canvas, 20, 20, 30, 30, Blue, 2);
    DrawSegment(canvas, 30, 30, 40, 40, Blue, 2);
    // Three segments at width 2 write DrawWidth once, because a width equal to LastDrawWidth is
    // not written again.
    EXPECT_EQ(countOf("DrawWidth 2"), 1);
    DrawSegment(canvas, 40, 40, 50, 50, Blue, 3);
    DrawSegment(canvas, 50, 50, 60, 60, Blue, 3);
    EXPECT_EQ(countOf("DrawWidth 3"), 1);
    EXPECT_EQ(canvas.LastDrawWidth, 3);
    EXPECT_EQ(canvas.calls.back(), "Line 50,50-60,60 c16711680 w3");
}

TEST_F(Primitives, SegmentAfterAWhollyClippedMarkerStillGetsItsOwnPenWidth)
{
    DrawSegment(canvas, 10, 10, 20, 20, Blue, 2);
    Integer width = 1;
    // Although nothing is drawn, the marker moves the pen width to 1. The next segment must
    // therefore write 2 again and cannot trust the width cached before the marker.
    DrawMarker(canvas, units, "Square", -50, -50, Blue, 0.5f, width); // sets the pen to 1, draws nothing
    DrawSegment(canvas, 20, 20, 30, 30, Blue, 2);
    EXPECT_EQ(canvas.calls.back(), "Line 20,20-30,30 c16711680 w2");
}

TEST_F(Primitives, OffCanvasMoveLeavesTheCurrentPosition)
{
    DrawSegment(canvas, 10, 10, 20, 20, Blue, 2);
    canvas.clearLog();
    // Both targets lie one pixel outside the canvas, 786 past the right bound and -1 above the
    // top. Neither move logs a call or changes the position.
    MoveToPoint(canvas, 786, 20);
    MoveToPoint(canvas, 20, -1);
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_EQ(canvas.currentX, 20);
    EXPECT_EQ(canvas.currentY, 20);
}

} // namespace
} // namespace vrex
