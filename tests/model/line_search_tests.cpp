/*
 * Checks how a click picks a line and a vertex. FindCandidateLine returns one of the lines holding
 * the click, and LineSearchState's CandidateCycle carries the position of the last pick, so
 * repeated clicks step through the candidates and wrap round. LineBoxContainsMouse accepts only
 * the strict inside of a line's vertex box. LineTakesClick also reaches 3 pixels from lines whose
 * box has no inside. FindNearestVertex picks the closest vertex or, with the insert flag set, a
 * segment midpoint, optionally within one line.
 */
#include "model/line_search.h"

#include "drawing_builder.h"

#include <gtest/gtest.h>

namespace vrex {
namespace {

using support::addLine;
using support::at;
using support::Points;

class LineSearch : public ::testing::Test {
protected:
    PolylineStore store;
    LineSearchState search;

    // Always searches with the all-lines flag set; without that flag no line is found.
    Integer searchAt(int x, int y) { return FindCandidateLine(store, search, at(x, y), true); }
};

TEST_F(LineSearch, RepeatedClicksCycleThroughCandidatesAndCarryOverToOtherSpots)
{
    addLine(store, {{600, 600}, {700, 700}});
    addLine(store, {{50, 50}, {150, 150}});
    addLine(store, {{250, 250}, {450, 450}});
    addLine(store, {{280, 280}, {420, 420}});
    addLine(store, {{0, 0}, {500, 500}});

    // (100, 100) lies in lines 2 and 5; (350, 350) in lines 3, 4 and 5.
    EXPECT_EQ(searchAt(100, 100), 2);
    EXPECT_EQ(searchAt(100, 100), 5);
    EXPECT_EQ(searchAt(100, 100), 2);
    EXPECT_EQ(searchAt(100, 100), 5);
    EXPECT_EQ(searchAt(350, 350), 5);
    EXPECT_EQ(search.CandidateCycle, 3);
    EXPECT_EQ(searchAt(350, 350), 3);
    EXPECT_EQ(search.CandidateCycle, 1);
}

// A larger section holds up to 400 lines, and every one of them may take
// the same click: 120 layer boundaries across the whole width.
TEST_F(LineSearch, EveryLineOfALargerSectionMayBeACandidate)
{
    store.limits = LargerLimits;
    for (int i = 0; i < 120; ++i)
        addLine(store, {{0, 100}, {784, 400 - i}});
    for (int i = 1; i <= 120; ++i)
        ASSERT_EQ(searchAt(392, 250), i);
    EXPECT_EQ(searchAt(392, 250), 1); // round again
}

TEST_F(LineSearch, OnlyTheStrictInteriorOfTheVertexBoxHoldsTheClick)
{
    struct Case {
        const char* what;
        Points points;
        int x, y;
        bool inside;
    };
    // A box spans a line's vertices. A click on an edge or a vertex is outside, and a box of no
    // width or no height holds nothing, as for one vertex or a straight vertical or horizontal
    // line.
    const Case cases[] = {
        {"inside", {{10, 10}, {30, 60}, {50, 50}}, 11, 59, true},
        {"on the left edge", {{10, 10}, {30, 60}, {50, 50}}, 10, 30, false},
        {"on the top edge", {{10, 10}, {30, 60}, {50, 50}}, 30, 10, false},
        {"on the bottom vertex", {{10, 10}, {30, 60}, {50, 50}}, 30, 60, false},
        {"outside", {{10, 10}, {30, 60}, {50, 50}}, 51, 30, false},
        {"no vertices", {}, 0, 0, false},
        {"one vertex", {{20, 20}}, 20, 20, false},
        {"vertical line", {{30, 10}, {30, 50}}, 30, 30, false},
        {"horizontal line", {{10, 30}, {50, 30}}, 30, 30, false},
        {"extreme pixels", {{32767, 32767}}, 32100, 32100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PolylineStore s;
        addLine(s, c.points);
        EXPECT_EQ(LineBoxContainsMouse(s, 1, at(c.x, c.y)), c.inside);
    }
}

// A line whose box has no inside is chosen from within 3 pixels of it; any
// other line only from the strict inside of its box.
TEST_F(LineSearch, ABoxWithNoInsideTakesAClickWithinThreePixelsOfTheLine)
{
    struct Case {
        const char* what;
        Points points;
        int x, y;
        bool takes;
    };
    // The reach is not measured axis by axis: 3 and 3 past the end, about 4.2 pixels in a straight
    // line, is out, while 2 and 2, about 2.8, is in.
    const Case cases[] = {
        {"flat, on it", {{10, 30}, {50, 30}, {90, 30}}, 60, 30, true},
        {"flat, 3 below", {{10, 30}, {50, 30}, {90, 30}}, 60, 33, true},
        {"flat, 4 above", {{10, 30}, {50, 30}, {90, 30}}, 60, 26, false},
        {"flat, 3 past its end", {{10, 30}, {50, 30}}, 53, 30, true},
        {"flat, 2 and 2 past its end", {{10, 30}, {50, 30}}, 52, 32, true},
        {"flat, 3 and 3 past its end", {{10, 30}, {50, 30}}, 53, 33, false},
        {"vertical, 3 right", {{30, 10}, {30, 50}}, 33, 20, true},
        {"vertical, 4 left", {{30, 10}, {30, 50}}, 26, 20, false},
        {"one vertex, 3 away", {{20, 20}}, 20, 23, true},
        {"one vertex, on it", {{20, 20}}, 20, 20, true},
        {"no vertices", {}, 0, 0, false},
        {"a box with inside, on its edge", {{10, 10}, {30, 60}, {50, 50}}, 10, 30, false},
        {"a box with inside, inside", {{10, 10}, {30, 60}, {50, 50}}, 11, 59, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PolylineStore s;
        addLine(s, c.points);
        EXPECT_EQ(LineTakesClick(s, 1, at(c.x, c.y)), c.takes);
    }
}

TEST_F(LineSearch, ClickInNoBoxFindsNothingAndKeepsTheCycle)
{
    addLine(store, {{10, 10}, {50, 50}});
    search.CandidateCycle = 4;

    // A miss leaves the cycle where it was, so the next hit carries on from position 4.
    EXPECT_EQ(searchAt(200, 200), NoSelection);
    EXPECT_EQ(search.CandidateCycle, 4);
}

TEST_F(LineSearch, WithoutAllLinesCandidatesNoLineIsFound)
{
    addLine(store, {{10, 10}, {50, 50}});
    search.CandidateCycle = 1;
    EXPECT_EQ(FindCandidateLine(store, search, at(30, 30), false), NoSelection);
    EXPECT_EQ(search.CandidateCycle, 1);
}

TEST_F(LineSearch, NearestVertexRoundsHalvesToEvenAndGivesTiesToTheEarlierCandidate)
{
    // Used as the expected line when nothing is found, because a missing result is compared as
    // this line with point NoSelection.
    constexpr Integer Unchanged = 42;
    struct Case {
        const char* what;
        std::vector<Points> lines;
        int x, y;
        Integer filter;
        bool insert;
        Integer line, point;
        bool segment;
    };
    // The segment (10,0)-(13,100) has its midpoint at (11.5, 50); a vertex of
    // line 1 at a known distance tells how the midpoint offset was rounded.
    const Points slanted{{10, 0}, {13, 100}};
    // Distances compare as squares. At (14, 50) the midpoint offset of 2.5 rounds to 2, giving 4,
    // against 2² + 1² = 5 for the vertex (16, 51). At (15, 50) the offset of 3.5 rounds to 4,
    // giving 16, against 3² + 1² = 10. At (2, 0) the vertex and the midpoint (4, 0) are both 2
    // away, and the vertex wins.
    const Case cases[] = {
        {"row, click at 14: vertex 13 nearest", {{{10, 0}, {13, 0}}}, 14, 0, NoSelection, true, 1, 2, false},
        {"row, click at 15: vertex 13 nearest", {{{10, 0}, {13, 0}}}, 15, 0, NoSelection, true, 1, 2, false},
        {"ex 2.5 rounds to 2: 4 beats 5", {{{16, 51}}, slanted}, 14, 50, NoSelection, true, 2, 1, true},
        {"ex 3.5 rounds to 4: 16 loses to 10", {{{18, 51}}, slanted}, 15, 50, NoSelection, true, 1, 1, false},
        {"ex -2.5 rounds to -2: 4 beats 5", {{{7, 51}}, slanted}, 9, 50, NoSelection, true, 2, 1, true},
        {"vertex and midpoint equally far: vertex", {{{0, 0}, {8, 0}}}, 2, 0, NoSelection, true, 1, 1, false},
        {"midpoint strictly nearer", {{{0, 0}, {8, 0}, {8, 40}}}, 5, 0, NoSelection, true, 1, 1, true},
        {"second segment names its first vertex", {{{0, 0}, {8, 0}, {8, 40}}}, 9, 21, NoSelection, true, 1, 2, true},
        {"midpoints ignored without the insert flag", {{{0, 0}, {8, 0}}}, 3, 0, NoSelection, false, 1, 1, false},
        {"equal distances in two lines: lower line", {{{10, 10}}, {{14, 10}}}, 12, 10, NoSelection, true, 1, 1, false},
        {"the filter keeps to one line", {{{10, 10}}, {{40, 40}}}, 11, 11, 2, true, 2, 1, false},
        {"line without vertices", {{{10, 10}}, {}}, 10, 10, 2, true, Unchanged, NoSelection, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PolylineStore s;
        for (const Points& points : c.lines)
            addLine(s, points);
        const std::optional<NearestVertex> found = FindNearestVertex(s, at(c.x, c.y), c.filter, c.insert);
        EXPECT_EQ(found ? found->FoundLine : Unchanged, c.line);
        EXPECT_EQ(found ? found->FoundPoint : NoSelection, c.point);
        EXPECT_EQ(found && found->NearestIsSegment, c.segment);
    }
}

} // namespace
} // namespace vrex
