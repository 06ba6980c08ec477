/*
 * Checks the store's numbered invariants in order and returns the message of the first one that
 * fails, or an empty string. Bounds on the counts and on the high-water mark come first, so the
 * later loops index only inside the tables. One pass over every vertex then counts each slot's
 * owners, and the last check reuses that count to find slots in use that no vertex names.
 */
#include "model/store_invariants.h"

#include <vector>

namespace vrex {

std::string checkStoreInvariants(const PolylineStore& store)
{
    const auto count = [](int n) { return std::to_string(n); };
    const DrawingLimits& limits = store.limits;

    // This is checked first because the later checks compare against these limits and index the
    // tables by them.
    if (limits.lines > LineSlots || limits.linePoints > LinePointSlots || limits.points > PoolSlots)
        return "invariant 0: limits beyond the tables";
    if (store.CadLineCount < 0 || store.CadLineCount > limits.lines)
        return "invariant 1: CadLineCount " + count(store.CadLineCount) + " outside 0.." + count(limits.lines);
    // This must hold before owners is sized from the high-water mark.
    if (store.CadPointHighWater < 0 || store.CadPointHighWater > limits.points)
        return "invariant 5: CadPointHighWater " + count(store.CadPointHighWater) + " outside 0.." +
               count(limits.points);

    for (int i = 1; i <= store.CadLineCount; ++i) {
        const int n = store.CadLines[i].PointCount;
        if (n < 0 || n > limits.linePoints)
            return "invariant 2: line " + count(i) + " has " + count(n) + " vertices";
    }

    // owners[s] counts the vertices naming slot s; index 0 stays unused.
    std::vector<int> owners(static_cast<std::size_t>(store.CadPointHighWater) + 1);
    int vertices = 0;
    for (int i = 1; i <= store.CadLineCount; ++i) {
        const CadLine& line = store.CadLines[i];
        for (int j = 1; j <= line.PointCount; ++j) {
            const int slot = line.PointIds[j];
            const std::string where = "line " + count(i) + " vertex " + count(j);
            if (slot < 1 || slot > store.CadPointHighWater)
                return "invariant 3: " + where + " names slot " + count(slot) + " outside 1.." +
                       count(store.CadPointHighWater);
            if (!store.CadPoints[slot].InUse)
                return "invariant 3: " + where + " names free slot " + count(slot);
            // When two vertices share a slot, the message names the second one reached.
            if (++owners[static_cast<std::size_t>(slot)] > 1)
                return "invariant 4: slot " + count(slot) + " shared, again by " + where;
            ++vertices;
        }
    }

    // The scan runs to PoolSlots rather than the pool's limit, so a slot in use past the limit but
    // inside the table is still caught.
    for (int s = store.CadPointHighWater + 1; s <= PoolSlots; ++s) {
        if (store.CadPoints[s].InUse)
            return "invariant 5: slot " + count(s) + " in use above the high-water mark " +
                   count(store.CadPointHighWater);
    }

    if (vertices > limits.points)
        return "invariant 6: " + count(vertices) + " vertices in all";
    // Every taken slot is some vertex: a slot taken by no vertex is lost to the drawing.
    for (int s = 1; s <= store.CadPointHighWater; ++s) {
        if (store.CadPoints[s].InUse && owners[static_cast<std::size_t>(s)] == 0)
            return "invariant 6: slot " + count(s) + " taken but no vertex uses it";
    }
    // An empty string means every invariant holds.
    return {};
}

} // namespace vrex
