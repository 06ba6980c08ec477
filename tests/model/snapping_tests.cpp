#include "model/snapping.h"

#include "drawing_builder.h"

#include <gtest/gtest.h>

namespace vrex {
namespace {

using support::addLine;
using support::at;

//  line 1: (100,100)----------(200,100)       line 3: (150,150) alone
//  line 2: (100,130)-----(140,130)-----(200,160)
class Snapping : public ::testing::Test {
protected:
    void SetUp() override
    {
        addLine(store, {{100, 100}, {200, 100}});
        addLine(store, {{100, 130}, {140, 130}, {200, 160}});
        addLine(store, {{150, 150}});
    }
    PolylineStore store;
};

TEST_F(Snapping, TakesAVertexBeforeASegmentAndOnlyWithinSixPixels)
{
    const struct {
        int x, y;
        Integer skip;
        std::optional<SnapTarget> expected;
    } cases[] = {
        // A vertex within reach, the edge of reach included (6 px), wins.
        {203, 104, NoSelection, SnapTarget{at(200, 100), 1, 2, false}},
        {206, 100, NoSelection, SnapTarget{at(200, 100), 1, 2, false}},
        {207, 100, NoSelection, std::nullopt},
        {196, 100, NoSelection, SnapTarget{at(200, 100), 1, 2, false}}, // nearer the vertex than 6 px
        // Else the segment's pixel nearest the pointer.
        {150, 104, NoSelection, SnapTarget{at(150, 100), 1, 1, true}},
        {150, 94, NoSelection, SnapTarget{at(150, 100), 1, 1, true}},
        {150, 107, NoSelection, std::nullopt},
        // On the slanted segment (140,130)-(200,160): the foot of (170,140) is (168,144).
        {170, 140, NoSelection, SnapTarget{at(168, 144), 2, 2, true}},
        // The line skipped (the one being drawn or dragged) is never taken.
        {203, 104, 1, std::nullopt},
        {150, 104, 1, std::nullopt},
        // A line of one vertex has no segment, but its vertex is taken.
        {152, 153, NoSelection, SnapTarget{at(150, 150), 3, 1, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindSnapTarget(store, at(c.x, c.y), c.skip), c.expected) << c.x << "," << c.y << " skip " << c.skip;
}

TEST_F(Snapping, TheNearerOfTwoVerticesWinsAndATieGoesToTheEarlierLine)
{
    addLine(store, {{104, 100}});
    EXPECT_EQ(FindSnapTarget(store, at(103, 100), NoSelection), (SnapTarget{at(104, 100), 4, 1, false}));
    EXPECT_EQ(FindSnapTarget(store, at(102, 100), NoSelection), (SnapTarget{at(100, 100), 1, 1, false}));
}

} // namespace
} // namespace vrex
