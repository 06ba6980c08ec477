/*
 * Keeps undo and redo for the drawing and its section as whole snapshots. takeSnapshot copies the
 * lines, their slot lists and the pool slots up to the high-water mark, and restoreSnapshot writes
 * one back. sameDrawing tells whether anything compared has changed. UndoHistory opens a change
 * with the state before it and closes it afterwards; a closed change is recorded only when the
 * drawing differs, and recording clears redo. Undo and redo each push the present state onto the
 * other list before restoring.
 */
#include "state/undo_history.h"

#include <algorithm>
#include <utility>

namespace vrex {

// The slot ids of all lines are concatenated in line order into pointIds. points holds slots 1 to
// the high-water mark as they stand, so slot k is points[k-1].
DrawingSnapshot takeSnapshot(const PolylineStore& store, const Section& section)
{
    DrawingSnapshot s;
    s.lines.reserve(static_cast<std::size_t>(store.CadLineCount));
    s.pointIds.reserve(static_cast<std::size_t>(store.CadPointHighWater)); // no more vertices than slots
    for (int i = 1; i <= store.CadLineCount; ++i) {
        const CadLine& line = store.CadLines[i];
        s.lines.push_back({line.PointCount, line.Active, line.LineNumber, line.LineType, line.Label});
        for (int j = 1; j <= line.PointCount; ++j)
            s.pointIds.push_back(line.PointIds[j]);
    }
    s.points.reserve(static_cast<std::size_t>(store.CadPointHighWater));
    for (int slot = 1; slot <= store.CadPointHighWater; ++slot)
        s.points.push_back(store.CadPoints[slot]);
    s.SelectedLine = store.SelectedLine;
    s.SelectedPoint = store.SelectedPoint;
    s.FoundLine = store.FoundLine;
    s.FoundPoint = store.FoundPoint;
    s.section = section;
    return s;
}

// pointIds, the vertices lines use, is counted against limits.points rather than the pool's mark.
// For example, 30 vertices spread over a mark of 60 still fit a pool of 55.
bool DrawingSnapshot::fits(const DrawingLimits& limits) const
{
    if (static_cast<int>(lines.size()) > limits.lines || static_cast<int>(pointIds.size()) > limits.points)
        return false;
    return std::ranges::all_of(lines, [&](const Line& line) { return line.PointCount <= limits.linePoints; });
}

void restoreSnapshot(PolylineStore& store, const DrawingSnapshot& snapshot)
{
    // For callers that have only a store: the snapshot's section is written into a throwaway.
    Section ignored;
    restoreSnapshot(store, ignored, snapshot);
}

void restoreSnapshot(PolylineStore& store, Section& section, const DrawingSnapshot& snapshot)
{
    // Snapping is how the user works, not part of the drawing: undo leaves it be.
    const bool snapping = section.snapping;
    section = snapshot.section;
    section.snapping = snapping;
    // This is read before the mark is overwritten because slots used now but above the snapshot's
    // mark must be freed.
    const int wasHighWater = store.CadPointHighWater;
    const int lines = static_cast<int>(snapshot.lines.size());
    const int highWater = static_cast<int>(snapshot.points.size());
    // id walks pointIds in the order takeSnapshot wrote them; at() throws if a line's count runs
    // past the list.
    std::size_t id = 0;
    for (int i = 1; i <= lines; ++i) {
        const DrawingSnapshot::Line& was = snapshot.lines[static_cast<std::size_t>(i - 1)];
        CadLine& line = store.CadLines[i];
        line.PointCount = was.PointCount;
        line.Active = was.Active;
        line.LineNumber = was.LineNumber;
        line.LineType = was.LineType;
        line.Label = was.Label;
        for (int j = 1; j <= was.PointCount; ++j)
            line.PointIds[j] = snapshot.pointIds.at(id++);
    }
    // Table entries above the snapshot's line count are left as they are, beyond CadLineCount.
    store.CadLineCount = checkedInteger(lines);
    for (int slot = 1; slot <= highWater; ++slot)
        store.CadPoints[slot] = snapshot.points[static_cast<std::size_t>(slot - 1)];
    // Slots above the snapshot's high-water mark had never been handed out then.
    for (int slot = highWater + 1; slot <= std::max(wasHighWater, store.limits.points); ++slot)
        store.CadPoints[slot].InUse = false;
    store.CadPointHighWater = checkedInteger(highWater);
    store.SelectedLine = snapshot.SelectedLine;
    store.SelectedPoint = snapshot.SelectedPoint;
    store.FoundLine = snapshot.FoundLine;
    store.FoundPoint = snapshot.FoundPoint;
    // Made in a larger section since turned off: the vertices fit, their slots need not.
    if (store.CadPointHighWater > store.limits.points)
        packPointSlots(store);
}

// Compares only what is seen: the section apart from snapping, the line count, and each line's
// point count, label and vertex coordinates, not its slots. Active, LineNumber, LineType and the
// selection are not compared, so a change to them alone records nothing.
bool sameDrawing(const DrawingSnapshot& snapshot, const PolylineStore& store, const Section& section)
{
    Section was = snapshot.section;
    was.snapping = section.snapping;
    if (!(was == section))
        return false;
    if (static_cast<int>(snapshot.lines.size()) != store.CadLineCount)
        return false;
    std::size_t id = 0;
    for (int i = 1; i <= store.CadLineCount; ++i) {
        const DrawingSnapshot::Line& was = snapshot.lines[static_cast<std::size_t>(i - 1)];
        const CadLine& now = store.CadLines[i];
        if (was.PointCount != now.PointCount || !(was.Label == now.Label))
            return false;
        for (int j = 1; j <= now.PointCount; ++j) {
            // A slot list shorter than the store's, or a slot outside points, counts as a
            // difference rather than being read out of range.
            const int wasSlot = id < snapshot.pointIds.size() ? snapshot.pointIds[id++] : 0;
            if (wasSlot < 1 || wasSlot > static_cast<int>(snapshot.points.size()))
                return false;
            const CadPoint& a = snapshot.points[static_cast<std::size_t>(wasSlot - 1)];
            const CadPoint& b = store.CadPoints[now.PointIds[j]];
            if (a.X != b.X || a.Y != b.Y)
                return false;
        }
    }
    return true;
}

// A capacity of 0 becomes 1, so the latest change can always be undone.
UndoHistory::UndoHistory(std::size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}

bool UndoHistory::record(DrawingSnapshot before, const PolylineStore& after, const Section& afterSection)
{
    if (sameDrawing(before, after, afterSection))
        return false;
    // At capacity the oldest change is dropped to make room.
    if (undo_.size() >= capacity_)
        undo_.pop_front();
    undo_.push_back(std::move(before));
    // A new change makes the undone states unreachable.
    redo_.clear();
    return true;
}

void UndoHistory::openChange(const PolylineStore& now, const Section& section)
{
    openChange(now, section, takeSnapshot(now, section));
}

void UndoHistory::openChange(const PolylineStore& now, const Section& section, DrawingSnapshot before)
{
    // Any change still open is recorded first, before the new one begins.
    closeChange(now, section);
    open_ = std::move(before);
}

bool UndoHistory::closeChange(const PolylineStore& now, const Section& section)
{
    // Emptied on every close, whether or not a change was open.
    undoneVertices_.clear();
    if (!open_)
        return false;
    DrawingSnapshot before = std::move(*open_);
    open_.reset();
    return record(std::move(before), now, section);
}

bool UndoHistory::abandonChange(PolylineStore& store)
{
    Section ignored;
    return abandonChange(store, ignored);
}

bool UndoHistory::abandonChange(PolylineStore& store, Section& section)
{
    if (!open_)
        return false;
    // Puts the store back to the state the change opened with; nothing is recorded.
    restoreSnapshot(store, section, *open_);
    open_.reset();
    return true;
}

bool UndoHistory::undo(PolylineStore& store)
{
    Section ignored;
    return undo(store, ignored);
}

bool UndoHistory::redo(PolylineStore& store)
{
    Section ignored;
    return redo(store, ignored);
}

bool UndoHistory::undo(PolylineStore& store, Section& section)
{
    // Nothing is taken or restored when the list is empty or undoBeyond refuses for the current
    // limits.
    if (undo_.empty() || undoBeyond(store.limits))
        return false;
    // The present state goes onto redo before the restore overwrites it.
    redo_.push_back(takeSnapshot(store, section));
    restoreSnapshot(store, section, undo_.back());
    undo_.pop_back();
    return true;
}

bool UndoHistory::redo(PolylineStore& store, Section& section)
{
    if (redo_.empty() || redoBeyond(store.limits))
        return false;
    // Mirrors undo: the present state goes onto undo before the redo state is restored.
    undo_.push_back(takeSnapshot(store, section));
    restoreSnapshot(store, section, redo_.back());
    redo_.pop_back();
    return true;
}

// Last in, first out; gives nothing once the list is empty.
std::optional<Vertex> UndoHistory::popUndoneVertex()
{
    if (undoneVertices_.empty())
        return std::nullopt;
    const Vertex vertex = undoneVertices_.back();
    undoneVertices_.pop_back();
    return vertex;
}

} // namespace vrex
