// A drawing held to the designed limits or a larger section's: what each
// limit refuses, what keeps a drawing from smaller limits, and the vertices
// packed when the limits shrink.

#include "drawing_builder.h"

#include "model/drawing_limits.h"
#include "model/line_edit.h"
#include "model/store_invariants.h"

#include <gtest/gtest.h>

namespace vrex {
namespace {

using support::addLine;
using support::row;

// Gives an empty store held to LargerLimits, so drawings beyond the designed limits can be built
// and then checked or shrunk.
PolylineStore larger()
{
    PolylineStore store;
    store.limits = LargerLimits;
    return store;
}

TEST(DrawingLimits, EachLimitRefusesOneBeyondItAsTheStoreSetsIt)
{
    const struct {
        const char* what;
        DrawingLimits limits;
    } cases[] = {{"designed", DesignedLimits}, {"larger", LargerLimits}};
    // Each limit is filled in its own fresh store, so a refusal can only come from the limit being
    // filled and not from another one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PolylineStore lines;
        lines.limits = c.limits;
        for (int k = 1; k <= c.limits.lines; ++k)
            ASSERT_EQ(NewLine(lines), NewLineOutcome::Opened);
        EXPECT_EQ(NewLine(lines), NewLineOutcome::TableFull);
        EXPECT_EQ(lines.CadLineCount, c.limits.lines);

        PolylineStore line;
        line.limits = c.limits;
        NewLine(line);
        for (int k = 1; k <= c.limits.linePoints; ++k)
            ASSERT_EQ(AppendPoint(line, support::at(k, 5)), AppendOutcome::Appended);
        // The line holds linePoints vertices and is the store's only line, so the refusal can only
        // come from the per-line limit.
        EXPECT_EQ(AppendPoint(line, support::at(0, 0)), AppendOutcome::LineFull);

        PolylineStore pool;
        pool.limits = c.limits;
        for (int k = 0; k < c.limits.points; ++k) {
            // A new line is opened every linePoints vertices, so no line goes past its own limit
            // before the pool fills; with the designed limits the 55 vertices fall as 20, 20 and
            // 15.
            if (k % c.limits.linePoints == 0)
                NewLine(pool);
            ASSERT_EQ(AppendPoint(pool, support::at(k % 700, k / 700)), AppendOutcome::Appended);
        }
        // A fresh, empty line, so the refused vertex can only be refused by the full pool.
        NewLine(pool);
        EXPECT_EQ(AppendPoint(pool, support::at(0, 0)), AppendOutcome::PoolFull);
        EXPECT_EQ(checkStoreInvariants(pool), "");
    }
}

TEST(DrawingLimits, SaysEveryDesignedLimitALargerDrawingExceeds)
{
    const struct {
        const char* what;
        std::vector<int> lineVertices;
        const char* words; // empty: it fits
    } cases[] = {
        {"the designed most", {20, 20, 15}, ""},
        {"one vertex too many", {20, 20, 16}, "this drawing has 56 vertices in all"},
        {"a long line", {21}, "line 1 has 21 vertices"},
        {"the second of two long lines named",
         {3, 25, 30},
         "line 2 has 25 vertices and this drawing has 58 vertices in all"},
        {"44 lines", std::vector<int>(44, 1), "this drawing has 44 lines"},
        {"all three",
         [] {
             std::vector<int> v(44, 1);
             v[6] = 22;
             return v;
         }(),
         "this drawing has 44 lines, line 7 has 22 vertices and 65 vertices in all"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PolylineStore store = larger();
        for (int n : c.lineVertices)
            addLine(store, row(n));
        const std::optional<LimitsExcess> excess = limitsExcess(store, DesignedLimits);
        EXPECT_EQ(excess ? excessWords(*excess) : "", c.words);
        // Every case, however far it is past the designed limits, fits the larger ones.
        EXPECT_EQ(limitsExcess(store, LargerLimits), std::nullopt);
    }
    EXPECT_EQ(limitsWords(DesignedLimits), "43 lines, 20 vertices a line and 55 in all");
}

TEST(DrawingLimits, ShrinkingIsRefusedWhileTheDrawingDoesNotFitAndChangesNothing)
{
    PolylineStore store = larger();
    addLine(store, row(21));
    const std::optional<LimitsExcess> excess = ChangeLimits(store, DesignedLimits);
    ASSERT_TRUE(excess);
    EXPECT_EQ(excess->longLine, 1);
    EXPECT_EQ(store.limits, LargerLimits);
    EXPECT_EQ(support::vertices(store, 1), row(21));
}

//  60 vertices drawn in a larger section, the first line's 20 deleted and a
//  line of 10 drawn: 50 left, but in slots up to 60. Made designed, the 50 move to slots 1..50 and
//  five more vertices fit, as in any designed drawing of 50.
TEST(DrawingLimits, ShrinkingPacksTheVerticesIntoTheSmallerPool)
{
    PolylineStore store = larger();
    addLine(store, row(20, 10, 10));
    addLine(store, row(20, 10, 30));
    addLine(store, row(20, 10, 50));
    PointEditState drag;
    store.SelectedLine = 1;
    DeleteSelectedLine(store, drag);
    addLine(store, row(10, 10, 70));
    ASSERT_EQ(store.CadPointHighWater, 60); // the new line took the lowest free slots
    const support::Points before[] = {support::vertices(store, 1), support::vertices(store, 2),
                                      support::vertices(store, 3)};

    EXPECT_EQ(ChangeLimits(store, DesignedLimits), std::nullopt);
    EXPECT_EQ(store.limits, DesignedLimits);
    // High water equal to the 50 in use means the vertices now fill slots 1..50 with no gaps.
    EXPECT_EQ(store.CadPointHighWater, 50);
    EXPECT_EQ(checkStoreInvariants(store), "");
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(support::vertices(store, i), before[i - 1]);
    addLine(store, row(5, 10, 90));
    EXPECT_EQ(store.CadLines[4].PointCount, 5);
    EXPECT_EQ(AppendPoint(store, support::at(1, 1)), AppendOutcome::PoolFull);
}

} // namespace
} // namespace vrex
