/*
 * Answers which line and which vertex a click at a pixel means. GetVertex follows a line's
 * PointIds into the shared point pool, and the box tests build each line's bounding box from those
 * vertices. LineTakesClick falls back to a distance test for lines whose box is flat in one
 * direction. FindCandidateLine gathers every line that takes the click and steps through them on
 * repeated clicks, using the cycle kept in LineSearchState. FindNearestVertex scans vertices, and
 * optionally segment midpoints, for the smallest squared distance.
 */
#include "model/line_search.h"

#include <algorithm>
#include <climits>

namespace vrex {

Vertex GetVertex(const PolylineStore& store, Integer line, Integer position)
{
    // Two lookups: the line's position gives a pool slot, and that slot gives the coordinates.
    // Neither index is checked here.
    const CadPoint& point = store.CadPoints[store.CadLines[line].PointIds[position]];
    return {point.X, point.Y};
}

namespace {

struct Box {
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
};

Box lineBox(const PolylineStore& store, Integer line)
{
    // Start outside the Integer range, so a vertex at an extreme pixel still
    // narrows the box and a line without vertices never contains anything.
    Box box;
    const Integer count = store.CadLines[line].PointCount;
    for (Integer k = 1; k <= count; ++k) {
        const Vertex v = GetVertex(store, line, k);
        box.minX = std::min<int>(box.minX, v.X);
        box.maxX = std::max<int>(box.maxX, v.X);
        box.minY = std::min<int>(box.minY, v.Y);
        box.maxY = std::max<int>(box.maxY, v.Y);
    }
    return box;
}

} // namespace

bool NearLineBox(const PolylineStore& store, Integer line, Vertex mouse)
{
    const Box box = lineBox(store, line);
    const int x = mouse.X;
    const int y = mouse.Y;
    // Edges count here, unlike in LineBoxContainsMouse. With a box from x 10 to 20 and a reach of
    // 3, any x from 7 to 23 passes.
    return box.minX - FlatLineReach <= x && x <= box.maxX + FlatLineReach && box.minY - FlatLineReach <= y &&
           y <= box.maxY + FlatLineReach;
}

bool LineBoxContainsMouse(const PolylineStore& store, Integer line, Vertex mouse)
{
    const Box box = lineBox(store, line);
    const int x = mouse.X;
    const int y = mouse.Y;
    // The comparisons are strict, so a click on the box edge is outside. A box with minX equal to
    // maxX holds no click at all.
    return box.minX < x && x < box.maxX && box.minY < y && y < box.maxY;
}

namespace {

// Squared distance from p to the segment a-b, in whole pixels squared or less.
double squaredDistanceToSegment(Vertex p, Vertex a, Vertex b)
{
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double length = dx * dx + dy * dy;
    // t is where the foot of the perpendicular from p falls along a-b, clamped to the segment's
    // ends; a zero-length segment measures to a itself. Example: a=(0,0), b=(10,0), p=(15,3) gives
    // t=1.5, clamped to 1, so the squared distance is 25+9=34.
    const double t = length > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length, 0.0, 1.0) : 0.0;
    const double ex = a.X + t * dx - p.X;
    const double ey = a.Y + t * dy - p.Y;
    return ex * ex + ey * ey;
}

} // namespace

bool LineTakesClick(const PolylineStore& store, Integer line, Vertex mouse)
{
    const Integer count = store.CadLines[line].PointCount;
    if (count < 1)
        return false;
    if (LineBoxContainsMouse(store, line, mouse))
        return true;
    // A box with no inside: every vertex on one row or one column.
    const Box box = lineBox(store, line);
    // Only a box flat in x or in y gets the distance test. A line whose box has an inside, and
    // which the click missed, is not chosen.
    if (box.minX != box.maxX && box.minY != box.maxY)
        return false;
    const Vertex first = GetVertex(store, line, 1);
    // Distances are compared squared, so a reach of 3 pixels becomes 9 and no square root is
    // needed.
    constexpr double reach = static_cast<double>(FlatLineReach) * FlatLineReach;
    if (count == 1)
        return squaredDistanceToSegment(mouse, first, first) <= reach;
    for (Integer k = 1; k < count; ++k)
        if (squaredDistanceToSegment(mouse, GetVertex(store, line, k), GetVertex(store, line, addInteger(k, 1))) <=
            reach)
            return true;
    return false;
}

Integer FindCandidateLine(const PolylineStore& store, LineSearchState& search, Vertex mouse, bool allLinesCandidates)
{
    // Room for every line a larger section may hold: each may take the click.
    FixedArray<Integer, 1, LineSlots> candidates;
    Integer candidateCount = 0;
    const Integer lineCount = store.CadLineCount;
    for (Integer line = 1; line <= lineCount; ++line) {
        // With allLinesCandidates false no line qualifies, and the search returns NoSelection
        // without moving the cycle.
        if (allLinesCandidates && LineTakesClick(store, line, mouse)) {
            candidateCount = addInteger(candidateCount, 1);
            candidates[candidateCount] = line;
        }
    }
    if (candidateCount < 1)
        return NoSelection;

    // The cycle lives in the search state, so repeated clicks where two lines overlap give the
    // first, then the second, then the first again. It wraps to 1 once it passes the count, which
    // also covers a count that shrank between clicks.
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

    // This is the starting squared distance, so a vertex farther away than that is never reported.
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
                // The midpoint is kept in Single precision, and the offset to it is rounded to
                // whole pixels before squaring. Midpoint distances therefore compare on the same
                // integer scale as vertex distances.
                const Single midX = static_cast<Single>(v.X + (w.X - v.X) / 2.0);
                const Single midY = static_cast<Single>(v.Y + (w.Y - v.Y) / 2.0);
                const long long ex = roundToInteger(static_cast<double>(mouseX) - midX);
                const long long ey = roundToInteger(static_cast<double>(mouseY) - midY);
                const long long d2 = squared(ex) + squared(ey);
                // A midpoint wins only when strictly nearer than everything seen so far. A later
                // vertex or midpoint that is strictly nearer replaces it again.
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
