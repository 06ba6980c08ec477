/*
 * Checks the editing of a PolylineStore's line table and vertex pool under its default limits,
 * which these tests show to be 43 lines, 20 vertices a line and 55 in all. The edits covered are
 * opening lines, appending and taking back vertices, deleting the selected line and cancelling the
 * line being drawn. Lines and slots are numbered from 1, and an append reuses the lowest free
 * slot. Every test runs on the fixture's store, which is checked for consistency afterwards, so a
 * refused or ignored edit must also leave the store consistent.
 */
#include "model/line_edit.h"

#include "drawing_builder.h"
#include "model/store_invariants.h"

#include <gtest/gtest.h>

namespace vrex {
namespace {

using support::addLine;
using support::at;
using support::Points;
using support::row;
using support::vertices;

class LineEdit : public ::testing::Test {
protected:
    PolylineStore store;
    PointEditState drag;

    void TearDown() override { EXPECT_EQ(checkStoreInvariants(store), ""); }
};

TEST_F(LineEdit, NewLineOpensAnEmptySelectedLineAtTheEnd)
{
    addLine(store, row(2));
    NewLine(store);
    EXPECT_EQ(store.CadLineCount, 2);
    EXPECT_EQ(store.SelectedLine, 2);
    const CadLine& line = store.CadLines[2];
    EXPECT_EQ(line.PointCount, 0);
    EXPECT_EQ(line.LineType, "UN");
    EXPECT_EQ(line.LineNumber, 2);
    EXPECT_TRUE(line.Active);
}

TEST_F(LineEdit, FortyFourthLineIsRefusedAndChangesNothing)
{
    for (int k = 1; k <= 43; ++k)
        EXPECT_EQ(NewLine(store), NewLineOutcome::Opened);
    EXPECT_EQ(store.CadLineCount, 43);
    EXPECT_EQ(store.SelectedLine, 43);

    store.SelectedLine = 7;
    EXPECT_EQ(NewLine(store), NewLineOutcome::TableFull);
    EXPECT_EQ(store.CadLineCount, 43);
    EXPECT_EQ(store.SelectedLine, 7);
}

TEST_F(LineEdit, TwentyFirstVertexIsRefusedWithoutTakingASlot)
{
    addLine(store, row(20));
    EXPECT_EQ(store.CadLines[1].PointCount, 20);
    // Two clicks past the limit: neither takes a slot, so the high-water mark stays at the line's
    // 20.
    for (int click = 0; click < 2; ++click) {
        EXPECT_EQ(AppendPoint(store, at(500, 500)), AppendOutcome::LineFull);
        EXPECT_EQ(store.CadLines[1].PointCount, 20);
        EXPECT_EQ(store.CadPointHighWater, 20);
    }
    EXPECT_EQ(vertices(store, 1), row(20));
}

TEST_F(LineEdit, FullPoolRefusesTheVertexAndKeepsTheLine)
{
    addLine(store, row(20));
    addLine(store, row(20, 10, 30));
    addLine(store, row(15, 10, 50));
    NewLine(store);
    EXPECT_EQ(AppendPoint(store, at(7, 70)), AppendOutcome::PoolFull);
    EXPECT_EQ(store.CadLines[4].PointCount, 0);
    EXPECT_EQ(store.CadPointHighWater, 55);
    for (int line = 1; line <= 3; ++line)
        EXPECT_EQ(vertices(store, line).size(), line == 3 ? 15u : 20u);
}

// The vertex taken back frees its slot, and appending it again puts it back
// where it was, in the same slot.
TEST_F(LineEdit, TakingBackTheLastVertexFreesItsSlotForTheNextAppend)
{
    addLine(store, row(2));
    addLine(store, {{50, 60}, {70, 80}});
    EXPECT_EQ(takeBackLastPoint(store), (Vertex{70, 80}));
    EXPECT_EQ(vertices(store, 2), (Points{{50, 60}}));
    EXPECT_FALSE(store.CadPoints[4].InUse);
    EXPECT_EQ(AppendPoint(store, at(70, 80)), AppendOutcome::Appended);
    EXPECT_EQ(store.CadLines[2].PointIds[2], 4);

    EXPECT_EQ(takeBackLastPoint(store), (Vertex{70, 80}));
    EXPECT_EQ(takeBackLastPoint(store), (Vertex{50, 60}));
    EXPECT_EQ(takeBackLastPoint(store), std::nullopt) << "the line has no vertex left";
    EXPECT_EQ(vertices(store, 1), row(2));
    PolylineStore noLine;
    EXPECT_EQ(takeBackLastPoint(noLine), std::nullopt);
}

TEST_F(LineEdit, DeletingAMiddleLineMovesTheLaterLinesDown)
{
    const Points a = row(3, 10, 10), b = row(5, 10, 20), c = row(2, 10, 30), d = row(4, 10, 40);
    addLine(store, a);
    addLine(store, b);
    addLine(store, c);
    addLine(store, d);
    const CadLine deleted = store.CadLines[2];

    store.SelectedLine = 2;
    store.SelectedPoint = 1;
    DeleteSelectedLine(store, drag);

    EXPECT_EQ(store.CadLineCount, 3);
    EXPECT_EQ(vertices(store, 1), a);
    EXPECT_EQ(vertices(store, 2), c);
    EXPECT_EQ(vertices(store, 3), d);
    for (int k = 1; k <= 5; ++k)
        EXPECT_FALSE(store.CadPoints[deleted.PointIds[k]].InUse);
    // a, c and d keep their 3 + 2 + 4 slots.
    EXPECT_EQ(support::slotsInUse(store), 9);
    EXPECT_EQ(store.SelectedLine, NoSelection);
    EXPECT_EQ(store.SelectedPoint, NoSelection);

    // The lowest free slot is one the deletion freed.
    addLine(store, {{99, 99}});
    // b held slots 4 to 8, just after a's 1 to 3, so slot 4 is the lowest one freed.
    EXPECT_EQ(store.CadLines[4].PointIds[1], 4);
}

TEST_F(LineEdit, DeletingTheLastLineFreesItsSlotsAndMovesNothing)
{
    addLine(store, row(3));
    addLine(store, row(2, 10, 50));
    store.SelectedLine = 2;
    DeleteSelectedLine(store, drag);
    EXPECT_EQ(store.CadLineCount, 1);
    EXPECT_EQ(vertices(store, 1), row(3));
    EXPECT_FALSE(store.CadPoints[4].InUse);
    EXPECT_FALSE(store.CadPoints[5].InUse);
    EXPECT_EQ(support::slotsInUse(store), 3);
}

TEST_F(LineEdit, DeleteWithoutAnExistingSelectedLineChangesNothing)
{
    // Covers no selection, zero, one past the last line and a negative number; each must leave the
    // lines, the slots and both selections untouched.
    for (const Integer selected : {NoSelection, Integer{0}, Integer{3}, Integer{-1}}) {
        SCOPED_TRACE(selected);
        PolylineStore s;
        addLine(s, row(3));
        addLine(s, row(2, 10, 50));
        s.SelectedLine = selected;
        s.SelectedPoint = 2;
        DeleteSelectedLine(s, drag);
        EXPECT_EQ(s.CadLineCount, 2);
        EXPECT_EQ(support::slotsInUse(s), 5);
        EXPECT_EQ(s.SelectedLine, selected);
        EXPECT_EQ(s.SelectedPoint, 2);
    }
}

TEST_F(LineEdit, DeleteOnAnEmptyTableDoesNothing)
{
    // With no lines, a selection of 1 is out of range, so nothing changes and the selection stays
    // as it was.
    store.SelectedLine = 1;
    DeleteSelectedLine(store, drag);
    EXPECT_EQ(store.CadLineCount, 0);
    EXPECT_EQ(store.SelectedLine, 1);
}

TEST_F(LineEdit, CancelRemovesTheLineBeingDigitisedAndFreesItsSlots)
{
    addLine(store, row(2));
    addLine(store, row(4, 10, 50));
    EXPECT_EQ(support::slotsInUse(store), 6);
    CancelNewLine(store, drag);
    EXPECT_EQ(store.CadLineCount, 1);
    EXPECT_EQ(support::slotsInUse(store), 2);
    EXPECT_EQ(vertices(store, 1), row(2));
    EXPECT_EQ(store.SelectedLine, NoSelection);

    // Cancel with nothing selected keeps the line.
    CancelNewLine(store, drag);
    EXPECT_EQ(store.CadLineCount, 1);
}

} // namespace
} // namespace vrex
