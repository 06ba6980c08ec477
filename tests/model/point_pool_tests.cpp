/*
 * Checks the point pool's slot handling. AllocatePoint hands out the lowest free slot from 1
 * upward, and raises CadPointHighWater only when no slot at or below it is free. ReleasePoint
 * clears InUse unless two vertex references still name the slot. Once all MaxPoolPoints slots are
 * taken, AllocatePoint returns nothing and changes no state.
 */
#include "model/point_pool.h"

#include <gtest/gtest.h>

namespace vrex {
namespace {

Integer allocate(PolylineStore& store)
{
    // A refused allocation fails the test here, so callers that ignore the slot still report it.
    const std::optional<Integer> slot = AllocatePoint(store);
    EXPECT_TRUE(slot);
    // Slots are handed out from 1, so the 0 returned after a refusal never matches a real slot.
    return slot.value_or(0);
}

TEST(PointPool, FirstAllocationsAreSlotsOneAndTwo)
{
    PolylineStore store;
    EXPECT_EQ(allocate(store), 1);
    EXPECT_EQ(store.CadPointHighWater, 1);
    EXPECT_EQ(allocate(store), 2);
    EXPECT_EQ(store.CadPointHighWater, 2);
    EXPECT_TRUE(store.CadPoints[1].InUse);
    EXPECT_TRUE(store.CadPoints[2].InUse);
}

TEST(PointPool, FreedSlotIsHandedOutBeforeTheHighWaterMarkGrows)
{
    PolylineStore store;
    for (int k = 1; k <= 5; ++k)
        allocate(store);
    ReleasePoint(store, 3);
    EXPECT_FALSE(store.CadPoints[3].InUse);
    EXPECT_EQ(allocate(store), 3);
    // Slot 3 fills the gap without moving the mark. Only the next call, which finds no free slot
    // at or below 5, raises the mark to 6.
    EXPECT_EQ(store.CadPointHighWater, 5);
    EXPECT_EQ(allocate(store), 6);
    EXPECT_EQ(store.CadPointHighWater, 6);
}

TEST(PointPool, ReleasingEverySlotKeepsTheHighWaterMarkAndRestartsAtOne)
{
    PolylineStore store;
    for (int k = 1; k <= 7; ++k)
        allocate(store);
    store.CadPoints[4].X = 123;
    for (Integer s = 1; s <= 7; ++s)
        ReleasePoint(store, s);
    EXPECT_EQ(store.CadPointHighWater, 7);
    // Release only clears InUse and leaves X as it was, so a reused slot must have its coordinates
    // written again by its new owner.
    EXPECT_EQ(store.CadPoints[4].X, 123); // coordinates stay until reused
    EXPECT_EQ(allocate(store), 1);
    EXPECT_EQ(allocate(store), 2);
    EXPECT_EQ(allocate(store), 3);
    EXPECT_EQ(store.CadPointHighWater, 7);
}

TEST(PointPool, ReleaseFreesASlotUnlessTwoVerticesReferToIt)
{
    struct Case {
        int references;
        bool freed;
    };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.references);
        PolylineStore store;
        allocate(store);
        const Integer slot = allocate(store);
        store.CadLineCount = 2;
        store.CadLines[1].PointIds[1] = 1;
        store.CadLines[1].PointCount = 1;
        for (int r = 0; r < c.references; ++r) {
            CadLine& line = store.CadLines[2];
            line.PointCount = addInteger(line.PointCount, 1);
            line.PointIds[line.PointCount] = slot;
        }
        ReleasePoint(store, slot);
        EXPECT_EQ(store.CadPoints[slot].InUse, !c.freed);
        EXPECT_TRUE(store.CadPoints[1].InUse);
    }
}

TEST(PointPool, FullPoolRefusesAndChangesNothing)
{
    PolylineStore store;
    for (int k = 1; k <= MaxPoolPoints; ++k)
        EXPECT_EQ(allocate(store), k);
    EXPECT_EQ(AllocatePoint(store), std::nullopt);
    // The refusal leaves the mark at 55, the pool's size. Releasing slot 40 then makes it the only
    // free slot, so it is the one handed back.
    EXPECT_EQ(store.CadPointHighWater, 55);
    ReleasePoint(store, 40);
    EXPECT_EQ(allocate(store), 40);
}

} // namespace
} // namespace vrex
