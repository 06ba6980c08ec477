#pragma once
// Drawings up to the limits, built through the line operations as a user
// would build them, deletions included, so that pool slots are reused and
// come out of order.

#include "drawing_builder.h"
#include "model/line_edit.h"

#include <algorithm>
#include <random>

namespace vrex::support {

// Any Integer, but mostly canvas-sized numbers, where most drawings live.
template <typename Random>
Integer randomCoordinate(Random& random)
{
    std::uniform_int_distribution<int> pick(0, 9);
    if (pick(random) == 0)
        return static_cast<Integer>(std::uniform_int_distribution<int>(IntegerMin, IntegerMax)(random));
    return static_cast<Integer>(std::uniform_int_distribution<int>(-50, 1000)(random));
}

template <typename Random>
PolylineStore randomDrawing(Random& random)
{
    const auto upTo = [&random](int n) { return std::uniform_int_distribution<int>(0, n)(random); };
    PolylineStore store;
    PointEditState drag;
    const int lines = upTo(3) == 0 ? MaxLines : upTo(MaxLines);
    int budget = MaxPoolPoints;
    for (int i = 1; i <= lines; ++i) {
        NewLine(store);
        const int most = std::min(MaxLinePoints, budget);
        const int n = upTo(3) == 0 ? most : upTo(most);
        for (int k = 0; k < n; ++k)
            AppendPoint(store, {randomCoordinate(random), randomCoordinate(random)});
        budget -= n;
        // Now and then a line is deleted again and its slots freed.
        if (upTo(5) == 0) {
            store.SelectedLine = static_cast<Integer>(1 + upTo(store.CadLineCount - 1));
            DeleteSelectedLine(store, drag);
            budget = MaxPoolPoints;
            for (int j = 1; j <= store.CadLineCount; ++j)
                budget -= store.CadLines[j].PointCount;
        }
    }
    return store;
}

} // namespace vrex::support
