/*
 * Compacts the vertex pool: each line's vertices are copied, line after line in drawing order,
 * into a list, and each PointIds entry is renumbered to its position there. The slots up to the
 * old mark are then cleared and the list is written back from slot 1.
 */
#include "state/polyline_store.h"

#include <vector>

namespace vrex {

void packPointSlots(PolylineStore& store)
{
    std::vector<CadPoint> packed;
    packed.reserve(static_cast<std::size_t>(store.CadPointHighWater));
    for (int i = 1; i <= store.CadLineCount; ++i) {
        CadLine& line = store.CadLines[i];
        for (int j = 1; j <= line.PointCount; ++j) {
            packed.push_back(store.CadPoints[line.PointIds[j]]);
            line.PointIds[j] = checkedInteger(static_cast<long long>(packed.size()));
        }
    }
    // The old mark is read before the clear because it bounds the clearing loop and can exceed the
    // packed count.
    const int highWater = store.CadPointHighWater;
    for (int slot = 1; slot <= highWater; ++slot)
        store.CadPoints[slot] = {};
    for (std::size_t k = 0; k < packed.size(); ++k)
        store.CadPoints[static_cast<int>(k) + 1] = {packed[k].X, packed[k].Y, true};
    store.CadPointHighWater = checkedInteger(static_cast<long long>(packed.size()));
}

} // namespace vrex
