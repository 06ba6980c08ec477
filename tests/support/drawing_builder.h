/*
 * Test drawings are built and read back through the store's own operations. A line is begun with
 * NewLine and filled point by point with AppendPoint. Its vertices are read back by following the
 * line's PointIds into CadPoints. clickAt only stores a position and a button in the editor's
 * mouse fields and raises no event.
 */
#pragma once
// Builds drawings through the real line operations, as clicks would.

#include "model/line_edit.h"
#include "state/editor.h"

#include <utility>
#include <vector>

namespace vrex::support {

using Points = std::vector<std::pair<int, int>>;

inline void clickAt(Editor& editor, int x, int y, int button = 1)
{
    editor.mouse.MouseX = static_cast<Integer>(x);
    editor.mouse.MouseY = static_cast<Integer>(y);
    editor.mouse.MouseButton = static_cast<Integer>(button);
}

inline Vertex at(int x, int y) { return {static_cast<Integer>(x), static_cast<Integer>(y)}; }

inline void addLine(PolylineStore& store, const Points& points)
{
    NewLine(store);
    for (const auto& [x, y] : points)
        AppendPoint(store, at(x, y));
}

inline void addLine(Editor& editor, const Points& points) { addLine(editor.store, points); }

// n vertices on a row, 10 pixels apart, starting at (x0, y0).
inline Points row(int n, int x0 = 10, int y0 = 10)
{
    Points points;
    // With n = 3 and the defaults this gives (10,10), (20,10), (30,10).
    for (int k = 0; k < n; ++k)
        points.emplace_back(x0 + 10 * k, y0);
    return points;
}

inline Points vertices(const PolylineStore& store, int line)
{
    Points points;
    const CadLine& l = store.CadLines[line];
    // Vertex indices run from 1 to PointCount, not from 0.
    for (int k = 1; k <= l.PointCount; ++k) {
        const CadPoint& p = store.CadPoints[l.PointIds[k]];
        points.emplace_back(p.X, p.Y);
    }
    return points;
}

inline Points vertices(const Editor& editor, int line) { return vertices(editor.store, line); }

inline int slotsInUse(const PolylineStore& store)
{
    int n = 0;
    for (int s = 1; s <= PoolSlots; ++s)
        n += store.CadPoints[s].InUse ? 1 : 0;
    return n;
}

} // namespace vrex::support
