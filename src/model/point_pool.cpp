#include "model/point_pool.h"

namespace vrex {

std::optional<Integer> AllocatePoint(PolylineStore& store)
{
    // Reuse the lowest free slot before growing the high-water mark.
    for (int s = 1; s <= store.CadPointHighWater; ++s) {
        if (!store.CadPoints[s].InUse) {
            store.CadPoints[s].InUse = true;
            return static_cast<Integer>(s);
        }
    }
    if (store.CadPointHighWater >= store.limits.points)
        return std::nullopt;
    store.CadPointHighWater = addInteger(store.CadPointHighWater, 1);
    store.CadPoints[store.CadPointHighWater].InUse = true;
    return store.CadPointHighWater;
}

void ReleasePoint(PolylineStore& store, Integer slot)
{
    // The line whose vertices are being released is still in the table and
    // counts as the one reference.
    int references = 0;
    for (int i = 1; i <= store.CadLineCount; ++i) {
        const CadLine& line = store.CadLines[i];
        for (int j = 1; j <= line.PointCount; ++j) {
            if (line.PointIds[j] == slot)
                ++references;
        }
    }
    if (references > 1)
        return;
    store.CadPoints[slot].InUse = false;
}

} // namespace vrex
