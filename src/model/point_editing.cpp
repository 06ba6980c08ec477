/*
 * Edits single vertices of existing lines through registers the searches fill. FoundLine and
 * FoundPoint name the vertex or segment to change, and PointEditState names the vertex being
 * dragged. Each entry point first checks with namesVertex that its pair still names a live vertex.
 * Insertion and deletion shift a line's PointIds and take or release pool slots. Deleting a line's
 * only vertex hands the work to DeleteSelectedLine, which removes the whole line.
 */
#include "model/point_editing.h"

#include "model/line_edit.h"
#include "model/point_pool.h"

namespace vrex {

bool namesVertex(const PolylineStore& store, Integer line, Integer position)
{
    return line >= 1 && line <= store.CadLineCount && position >= 1 && position <= store.CadLines[line].PointCount;
}

void MoveSelectedPoint(PolylineStore& store, const PointEditState& drag, Vertex to)
{
    // A drag naming no live vertex moves nothing. This includes the 0,0 left behind when its line
    // or vertex was deleted.
    if (!namesVertex(store, drag.DragLine, drag.DragPoint))
        return;
    CadPoint& point = store.CadPoints[store.CadLines[drag.DragLine].PointIds[drag.DragPoint]];
    point.X = to.X;
    point.Y = to.Y;
}

InsertOutcome InsertPointAfterFound(PolylineStore& store, Vertex at)
{
    const Integer f = store.FoundLine;
    const Integer p = store.FoundPoint;
    // Only a segment p..p+1 of an existing line can take a vertex.
    if (!namesVertex(store, f, p) || p >= store.CadLines[f].PointCount)
        return InsertOutcome::Refused;
    CadLine& line = store.CadLines[f];
    const Integer old = line.PointCount;
    // The line's own limit is checked before the pool, so a full line is Refused even when the
    // pool is also full.
    if (old >= store.limits.linePoints)
        return InsertOutcome::Refused; // silently; the click picks vertex p
    const std::optional<Integer> slot = AllocatePoint(store);
    if (!slot)
        return InsertOutcome::PoolFull;
    // Ids shift from the end down, so none is overwritten before it moves. With old=4 and p=2, ids
    // 4 and 3 move to 5 and 4, and the new slot goes in at position 3.
    for (int k = old; k >= p + 1; --k)
        line.PointIds[k + 1] = line.PointIds[k];
    line.PointIds[p + 1] = *slot;
    line.PointCount = addInteger(old, 1);
    CadPoint& point = store.CadPoints[*slot];
    point.X = at.X;
    point.Y = at.Y;
    // FoundPoint and SelectedPoint move to the new vertex, so a following drag or delete acts on
    // it rather than on vertex p.
    store.FoundPoint = addInteger(p, 1);
    store.SelectedPoint = store.FoundPoint;
    return InsertOutcome::Inserted;
}

void DeleteFoundPoint(PolylineStore& store, PointEditState& drag)
{
    const Integer f = store.FoundLine;
    const Integer p = store.FoundPoint;
    if (!namesVertex(store, f, p))
        return;
    CadLine& line = store.CadLines[f];
    // A line left with no vertex is removed whole. Doing this through DeleteSelectedLine frees the
    // slot, fixes the drag registers and overwrites SelectedLine with f.
    if (line.PointCount == 1) {
        store.SelectedLine = f;
        DeleteSelectedLine(store, drag);
        return;
    }
    // The slot is released while the line still lists it, so ReleasePoint counts that listing as
    // its one reference.
    ReleasePoint(store, line.PointIds[p]);
    for (int k = p + 1; k <= line.PointCount; ++k)
        line.PointIds[k - 1] = line.PointIds[k];
    line.PointCount = subInteger(line.PointCount, 1);

    // Editing can be turned on again during a drag; the remembered vertex
    // must keep naming the vertex picked up, or be forgotten with it.
    if (drag.DragLine == f) {
        // Example: deleting vertex 2 turns a drag on vertex 3 into a drag on vertex 2, and forgets
        // a drag on vertex 2.
        if (drag.DragPoint == p) {
            drag.DragLine = 0;
            drag.DragPoint = 0;
        } else if (drag.DragPoint > p) {
            drag.DragPoint = subInteger(drag.DragPoint, 1);
        }
    }
}

} // namespace vrex
