/*
 * Keeps the line table and the shared vertex pool in step as lines are opened, grown at their end,
 * shortened and removed. Lines sit at indices 1..CadLineCount, and the last of them is the one
 * being digitised. AppendPoint and takeBackLastPoint take slots from the pool and give them back
 * through AllocatePoint and ReleasePoint. DeleteSelectedLine closes the gap by shifting each later
 * line down one index, then renumbers the drag registers in PointEditState so they keep naming the
 * same line.
 */
#include "model/line_edit.h"

#include "model/point_pool.h"

namespace vrex {

NewLineOutcome NewLine(PolylineStore& store)
{
    // The limit is read from store.limits and checked before the count grows, so a full table is
    // left exactly as it was.
    if (store.CadLineCount >= store.limits.lines)
        return NewLineOutcome::TableFull;
    store.CadLineCount = addInteger(store.CadLineCount, 1);
    const Integer n = store.CadLineCount;
    CadLine& line = store.CadLines[n];
    line.LineNumber = n;
    line.Active = true;
    line.PointCount = 0;
    // PointCount 0 hides whatever ids the slot's PointIds still hold from an earlier line, so they
    // are not cleared here.
    line.LineType = "UN";
    line.Label = {};
    store.SelectedLine = n;
    return NewLineOutcome::Opened;
}

AppendOutcome AppendPoint(PolylineStore& store, Vertex at)
{
    if (store.CadLineCount < 1)
        return AppendOutcome::NoOpenLine;
    CadLine& line = store.CadLines[store.CadLineCount];
    // The line's limit is checked before the pool, so a line at its limit reports LineFull even
    // when the pool is full too.
    if (line.PointCount >= store.limits.linePoints)
        return AppendOutcome::LineFull;
    const std::optional<Integer> slot = AllocatePoint(store);
    if (!slot)
        return AppendOutcome::PoolFull;
    // The count grows only once a slot is in hand, so PoolFull leaves the line's count and ids
    // untouched.
    line.PointCount = addInteger(line.PointCount, 1);
    line.PointIds[line.PointCount] = *slot;
    CadPoint& point = store.CadPoints[*slot];
    point.X = at.X;
    point.Y = at.Y;
    return AppendOutcome::Appended;
}

std::optional<Vertex> takeBackLastPoint(PolylineStore& store)
{
    if (store.CadLineCount < 1)
        return std::nullopt;
    CadLine& line = store.CadLines[store.CadLineCount];
    if (line.PointCount < 1)
        return std::nullopt;
    const Integer slot = line.PointIds[line.PointCount];
    const CadPoint& point = store.CadPoints[slot];
    const Vertex vertex{point.X, point.Y};
    // The coordinates are copied out before the slot is freed. The line still lists the slot
    // during ReleasePoint, which counts that listing as its one reference.
    ReleasePoint(store, slot);
    line.PointCount = subInteger(line.PointCount, 1);
    return vertex;
}

void DeleteSelectedLine(PolylineStore& store, PointEditState& drag)
{
    // A count below 1 is pinned to 0, so the checks below can rely on a count of at least 1.
    if (store.CadLineCount < 1) {
        store.CadLineCount = 0;
        return;
    }
    const Integer s = store.SelectedLine;
    const Integer n = store.CadLineCount;
    // A register naming no line of the drawing (NoSelection, 0, a stale
    // number) must not release another line's slots.
    if (s < 1 || s > n)
        return;

    CadLine& doomed = store.CadLines[s];
    doomed.Active = false;
    for (int k = 1; k <= doomed.PointCount; ++k)
        ReleasePoint(store, doomed.PointIds[k]);

    for (int j = s + 1; j <= n; ++j) {
        const CadLine& from = store.CadLines[j];
        CadLine& to = store.CadLines[j - 1];
        to.PointCount = from.PointCount;
        to.Label = from.Label;
        for (int k = 1; k <= from.PointCount; ++k)
            to.PointIds[k] = from.PointIds[k];
    }
    store.CadLineCount = subInteger(n, 1);
    store.SelectedLine = NoSelection;
    store.SelectedPoint = NoSelection;

    if (drag.DragLine == s) {
        drag.DragLine = 0;
        drag.DragPoint = 0;
    } else if (drag.DragLine > s) {
        drag.DragLine = subInteger(drag.DragLine, 1);
    }
}

void CancelNewLine(PolylineStore& store, PointEditState& drag)
{
    if (store.SelectedLine == NoSelection)
        return;
    // The line being digitised is always the last, so it is made the selection and removed like
    // any other. With no selection, nothing is discarded.
    store.SelectedLine = store.CadLineCount;
    DeleteSelectedLine(store, drag);
}

} // namespace vrex
