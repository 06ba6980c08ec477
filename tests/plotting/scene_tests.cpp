/*
 * Tests BuildScene and DrawScene. BuildScene turns a PolylineStore into display lists of segments
 * and markers coloured from a palette, and DrawScene clears the canvas and plays those lists
 * inside one begin/end pass. The fixture's addLine writes lines and slots straight into the store,
 * so vertex slots run 1, 2, 3 and onward across lines in order. The tests cover counts per line,
 * drawing order, the 55-slot pool, colours in select mode, the marker width written back by
 * drawing, and faults.
 */
#include "recording_canvas.h"

#include "plotting/define_palette.h"
#include "plotting/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace vrex {
namespace {

using Points = std::vector<std::pair<int, int>>;

constexpr Long Black = 0;
constexpr Long NearBlack = RGB(1, 1, 1);
constexpr Long Silver = RGB(192, 192, 192);

class Scene : public ::testing::Test {
protected:
    Scene()
    {
        DefinePalette(palette);
        units.MarkerUnitX = static_cast<Single>(0.01 * canvas.ScaleWidth());
        units.MarkerUnitY = units.MarkerUnitX;
    }

    // Puts a line straight into the store, each vertex in the next free pool slot.
    void addLine(const Points& points)
    {
        // The new line is active and its LineNumber equals its index in CadLines.
        store.CadLineCount = static_cast<Integer>(store.CadLineCount + 1);
        CadLine& line = store.CadLines[store.CadLineCount];
        line.Active = true;
        line.LineNumber = store.CadLineCount;
        for (const auto& [x, y] : points) {
            // Pre-increment makes the first slot 1. Freed slots are never reused here because only
            // the high-water mark is raised.
            const int slot = ++store.CadPointHighWater;
            store.CadPoints[slot] = CadPoint{static_cast<Integer>(x), static_cast<Integer>(y), true};
            line.PointCount = static_cast<Integer>(line.PointCount + 1);
            line.PointIds[line.PointCount] = static_cast<Integer>(slot);
        }
    }

    // Gives n points 10 px apart along row y0, starting at x0.
    static Points row(int n, int x0, int y0)
    {
        Points points;
        for (int k = 0; k < n; ++k)
            points.emplace_back(x0 + 10 * k, y0);
        return points;
    }

    void buildAndDraw()
    {
        // BuildScene must run first: DrawScene reads only the lists, never the store.
        BuildScene(lists, store, palette, selectMode);
        DrawScene(lists, units, canvas);
    }

    bool logged(const std::string& call) const
    {
        return std::find(canvas.calls.begin(), canvas.calls.end(), call) != canvas.calls.end();
    }

    support::RecordingCanvas canvas;
    PolylineStore store;
    Palette palette;
    DisplayLists lists;
    MarkerUnits units;
    bool selectMode = false;
};

TEST_F(Scene, NoLinesOnlyClearsTheCanvasInOnePass)
{
    buildAndDraw();
    EXPECT_EQ(lists.PlotSegmentCount, 0);
    EXPECT_EQ(lists.PlotMarkerCount, 0);
    // With an empty store the pass begins before any call and ends after Cls, the single call.
    EXPECT_EQ(canvas.calls, std::vector<std::string>{"Cls"});
    EXPECT_EQ(canvas.passesBegun, 1);
    EXPECT_EQ(canvas.passesEnded, 1);
    EXPECT_EQ(canvas.callsAtPassBegin, 0u);
    EXPECT_EQ(canvas.callsAtPassEnd, 1u);
}

TEST_F(Scene, LineOfNVerticesGivesNMinusOneSegmentsAndNMarkers)
{
    for (int n : {0, 1, 2, 5, 20}) {
        SCOPED_TRACE(std::to_string(n) + " vertices");
        // The store is reset so slots start at 1 again. The lists are not reset, so BuildScene
        // must replace the counts left by the previous case.
        store = PolylineStore{};
        const Points points = row(n, 100, 50);
        addLine(points);
        BuildScene(lists, store, palette, selectMode);

        // Both lists are indexed from 1. A line of n vertices yields segment i from vertex i to
        // vertex i + 1, with black colour and width 2, and one black Square marker of size 0.5 per
        // vertex.
        ASSERT_EQ(lists.PlotSegmentCount, std::max(n - 1, 0));
        ASSERT_EQ(lists.PlotMarkerCount, n);
        for (int i = 1; i < n; ++i) {
            const PlotSegment& s = lists.PlotSegments[i];
            EXPECT_EQ(std::make_pair(int{s.X1}, int{s.Y1}), points[i - 1]);
            EXPECT_EQ(std::make_pair(int{s.X2}, int{s.Y2}), points[i]);
            EXPECT_EQ(s.Color, Black);
            EXPECT_EQ(s.DrawWidth, 2);
        }
        for (int i = 1; i <= n; ++i) {
            const PlotMarker& m = lists.PlotMarkers[i];
            EXPECT_EQ(std::make_pair(int{m.X}, int{m.Y}), points[i - 1]);
            EXPECT_EQ(m.Shape, "Square");
            EXPECT_EQ(m.Color, Black);
            EXPECT_EQ(m.Size, 0.5f);
        }
    }
}

TEST_F(Scene, SegmentsAreDrawnFirstThenMarkersOnTop)
{
    //  (100,50)----(110,50)----(120,50)
    addLine(row(3, 100, 50));
    buildAndDraw();
    // The first segment's start is set with the pen still at width 1, before DrawWidth 2 is
    // written. Each later segment sets its own start first. Markers follow after all segments,
    // each one 4 px around its centre (100 - 4 = 96, 50 - 4 = 46).
    const std::vector<std::string> expected{
        "Cls",
        "PSet 100,50 w1",
        "DrawWidth 2",
        "Line 100,50-110,50 c0 w2",
        "PSet 110,50 w2",
        "Line 110,50-120,50 c0 w2",
        "DrawWidth 1",
        "PSet 96,46 w1",
        "DrawWidth 1",
        "Line 96,46-104,46 c0 w1",
        "Line 104,46-104,54 c0 w1",
        "Line 104,54-96,54 c0 w1",
        "Line 96,54-96,46 c0 w1",
        "PSet 100,50 w1",
    };
    ASSERT_GE(canvas.calls.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(canvas.calls.begin(), canvas.calls.begin() + expected.size()), expected);
    EXPECT_EQ(canvas.calls.back(), "PSet 120,50 w1");
    // The pass ends after the last call, the PSet at the third marker's centre.
    EXPECT_EQ(canvas.callsAtPassEnd, canvas.calls.size());
}

TEST_F(Scene, EveryVertexKeepsItsMarkerBeyondThirty)
{
    addLine(row(20, 20, 40));
    addLine(row(20, 20, 80));
    BuildScene(lists, store, palette, selectMode);
    ASSERT_EQ(lists.PlotMarkerCount, 40);
    DrawScene(lists, units, canvas);
    for (int k = 0; k < 20; ++k) {
        for (int y : {40, 80}) {
            const std::string centre = "PSet " + std::to_string(20 + 10 * k) + "," + std::to_string(y) + " w1";
            EXPECT_TRUE(logged(centre)) << centre;
        }
    }
    EXPECT_EQ(lists.PlotMarkers[31].X, 120); // line 2, vertex 11
    EXPECT_EQ(lists.PlotMarkers[31].Y, 80);
    EXPECT_EQ(lists.PlotMarkers[40].X, 210);
}

TEST_F(Scene, FullPoolGivesFiftyFiveMarkers)
{
    addLine(row(20, 20, 40));
    addLine(row(20, 20, 80));
    addLine(row(15, 20, 120));
    BuildScene(lists, store, palette, selectMode);
    EXPECT_EQ(lists.PlotMarkerCount, MaxPoolPoints);
    EXPECT_EQ(lists.PlotSegmentCount, 19 + 19 + 14);
    EXPECT_EQ(lists.PlotMarkers[55].X, 160);
    EXPECT_EQ(lists.PlotMarkers[55].Y, 120);
}

TEST_F(Scene, LineColourFollowsSelectModeAndTheSelectedLine)
{
    const struct {
        const char* name;
        bool selectMode;
        Integer selectedLine;
        Long colours[3];
    } cases[] = {
        {"select mode, line 2 chosen", true, 2, {Silver, NearBlack, Silver}},
        {"outside select mode", false, 2, {Black, Black, Black}},
        {"select mode, nothing selected", true, NoSelection, {Silver, Silver, Silver}},
        {"select mode, never selected", true, 0, {Silver, Silver, Silver}},
    };
    addLine(row(3, 20, 40));
    addLine(row(2, 20, 80));
    addLine(row(4, 20, 120));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        selectMode = c.selectMode;
        store.SelectedLine = c.selectedLine;
        BuildScene(lists, store, palette, selectMode);
        // Segments and markers come in line order: 2 + 1 + 3 segments, 3 + 2 + 4 markers.
        const int segmentLine[] = {0, 0, 1, 2, 2, 2};
        const int markerLine[] = {0, 0, 0, 1, 1, 2, 2, 2, 2};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(lists.PlotSegments[i + 1].Color, c.colours[segmentLine[i]]) << "segment " << i + 1;
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(lists.PlotMarkers[i + 1].Color, c.colours[markerLine[i]]) << "marker " << i + 1;
    }
}

TEST_F(Scene, MarkerPenWidthIsZeroAfterBuildAndOneAfterDraw)
{
    addLine(row(3, 20, 40));
    BuildScene(lists, store, palette, selectMode);
    // BuildScene leaves marker widths at 0. DrawScene writes back the 1 it draws with, as
    // DrawMarker does through its width reference.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(lists.PlotMarkers[i].DrawWidth, 0);
    DrawScene(lists, units, canvas);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(lists.PlotMarkers[i].DrawWidth, 1);
}

TEST_F(Scene, VertexNamingNoPoolSlotFaultsInsteadOfReadingOutsideThePool)
{
    // Slot 0, one past PoolSlots and a negative slot each make BuildScene throw RuntimeFault.
    for (Integer bad : {Integer{0}, Integer{PoolSlots + 1}, Integer{-1}}) {
        SCOPED_TRACE("slot " + std::to_string(bad));
        store = PolylineStore{};
        addLine(row(2, 20, 40));
        store.CadLines[1].PointIds[2] = bad;
        EXPECT_THROW(BuildScene(lists, store, palette, selectMode), RuntimeFault);
    }
}

TEST_F(Scene, PassIsClosedEvenWhenDrawingFaults)
{
    // A marker whose half-width passes the Integer range cannot be drawn.
    lists.PlotMarkerCount = 1;
    // The list is filled by hand without BuildScene. Size 1e6 × 7.85 gives a half-width past the
    // Integer range.
    lists.PlotMarkers[1] = PlotMarker{100, 100, "Square", Black, 1e6f, 0};
    EXPECT_THROW(DrawScene(lists, units, canvas), RuntimeFault);
    // The fault escapes DrawScene, but the pass is still ended, so begins and ends stay paired.
    EXPECT_EQ(canvas.passesBegun, 1);
    EXPECT_EQ(canvas.passesEnded, 1);
}

} // namespace
} // namespace vrex
