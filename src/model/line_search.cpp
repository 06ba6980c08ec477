#include "model/line_search.h"

#include <algorithm>
#include <climits>

namespace vrex {

Vertex GetVertex(const PolylineStore& store, Integer line, Integer position)
{
    const CadPoint& point = store.CadPoints[store.CadLines[line].PointIds[position]];
    return {point.X, point.Y};
}

bool LineBoxContainsMouse(const PolylineStore& store, Integer line, Vertex mouse)
{
    // Start outside the Integer range, so a vertex at an extreme pixel still
    // narrows the box and a line without vertices never contains anything.
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    const Integer count = store.CadLines[line].PointCount;
    for (Integer k = 1; k <= count; ++k) {
        const Vertex v = GetVertex(store, line, k);
        minX = std::min<int>(minX, v.X);
        maxX = std::max<int>(maxX, v.X);
        minY = std::min<int>(minY, v.Y);
        maxY = std::max<int>(maxY, v.Y);
    }
    const int x = mouse.X;
    const int y = mouse.Y;
    return minX < x && x < maxX && minY < y && y < maxY;
}

Integer FindCandidateLine(const PolylineStore& store, LineSearchState& search, Vertex mouse, bool allLinesCandidates)
{
    FixedArray<Integer, 1, 88> candidates;
    Integer candidateCount = 0;
    const Integer lineCount = store.CadLineCount;
    for (Integer line = 1; line <= lineCount; ++line) {
        if (allLinesCandidates && LineBoxContainsMouse(store, line, mouse)) {
            candidateCount = addInteger(candidateCount, 1);
            candidates[candidateCount] = line;
        }
    }
    if (candidateCount < 1)
        return NoSelection;

    Integer& cycle = search.CandidateCycle;
    cycle = addInteger(cycle, 1);
    if (cycle > candidateCount)
        cycle = 1;
    return candidates[cycle];
}

std::optional<NearestVertex> FindNearestVertex(const PolylineStore& store, Vertex mouse, Integer lineFilter,
                                               bool insertFlag)
{
    const long long mouseX = mouse.X;
    const long long mouseY = mouse.Y;
    const auto squared = [](long long v) { return v * v; };

    long long best = 1000000000;
    std::optional<NearestVertex> nearest;
    for (Integer i = 1; i <= store.CadLineCount; ++i) {
        if (lineFilter != NoSelection && i != lineFilter)
            continue;
        const Integer count = store.CadLines[i].PointCount;
        for (Integer j = 1; j <= count; ++j) {
            const Vertex v = GetVertex(store, i, j);
            const long long d = squared(mouseX - v.X) + squared(mouseY - v.Y);
            // Only a strictly smaller distance wins: ties go to the earlier candidate.
            if (d < best) {
                best = d;
                nearest = NearestVertex{i, j, false};
            }
            if (insertFlag && j < count) {
                const Vertex w = GetVertex(store, i, static_cast<Integer>(j + 1));
                const Single midX = static_cast<Single>(v.X + (w.X - v.X) / 2.0);
                const Single midY = static_cast<Single>(v.Y + (w.Y - v.Y) / 2.0);
                const long long ex = roundToInteger(static_cast<double>(mouseX) - midX);
                const long long ey = roundToInteger(static_cast<double>(mouseY) - midY);
                const long long d2 = squared(ex) + squared(ey);
                if (d2 < best) {
                    best = d2;
                    nearest = NearestVertex{i, j, true}; // the segment's first vertex
                }
            }
        }
    }
    return nearest;
}

} // namespace vrex
