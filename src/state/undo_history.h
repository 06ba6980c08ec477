#pragma once
// The changes the user can take back and make again. The drawing is small (at
// most 55 vertices on 43 lines, 5,000 on 400 in a larger section), so the
// history keeps a whole copy of it per change: exact, and bounded by the
// number of changes kept.

#include "state/polyline_store.h"
#include "state/section.h"
#include "state/vertex.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace vrex {

// The drawing at one moment: the lines in use, the pool up to its high-water
// mark, the registers, which name lines and vertices of that drawing, and the
// section (picture and frame), which changes with the lines. A line's vertex
// slots are kept apart from it, one after another, so that a copy grows with
// the vertices drawn rather than with the room a line has.
struct DrawingSnapshot {
    struct Line { // a CadLine but its PointIds
        Integer PointCount = 0;
        bool Active = false;
        Integer LineNumber = 0;
        std::string LineType;
        LineLabel Label;
    };
    std::vector<Line> lines;       // lines 1..CadLineCount
    std::vector<Integer> pointIds; // each line's slots in drawing order, line 1's first
    std::vector<CadPoint> points;  // slots 1..CadPointHighWater
    Integer SelectedLine = 0;
    Integer SelectedPoint = 0;
    Integer FoundLine = 0;
    Integer FoundPoint = 0;
    Section section;

    // True when its lines and vertices fit in `limits`.
    bool fits(const DrawingLimits& limits) const;
};

// The overloads without a section are for a drawing that has none (the
// store's own tests): its section stays the default.
DrawingSnapshot takeSnapshot(const PolylineStore& store, const Section& section = {});
// Puts the drawing back exactly, slots included, so the store's invariants
// hold as they held when the snapshot was taken.
void restoreSnapshot(PolylineStore& store, Section& section, const DrawingSnapshot& snapshot);
void restoreSnapshot(PolylineStore& store, const DrawingSnapshot& snapshot);
// The same lines in the same order with their vertices at the same places,
// and the same section; which slots hold the vertices does not matter.
bool sameDrawing(const DrawingSnapshot& snapshot, const PolylineStore& store, const Section& section = {});

class UndoHistory {
public:
    static constexpr std::size_t DefaultCapacity = 1000;

    explicit UndoHistory(std::size_t capacity = DefaultCapacity);

    // A change made within one event. Kept, and what could be redone
    // forgotten, only when the drawing differs from before.
    bool record(DrawingSnapshot before, const PolylineStore& after, const Section& afterSection = {});

    // A change that spans several events (a line being added, a vertex
    // dragged, a line deleted) is bracketed: openChange where it starts,
    // closeChange where it ends. Opening first closes a change still open.
    // It starts from the drawing as it stands, or from `before`, the drawing
    // earlier in the same event.
    void openChange(const PolylineStore& now, const Section& section = {});
    void openChange(const PolylineStore& now, const Section& section, DrawingSnapshot before);
    void openChange(const PolylineStore& now, DrawingSnapshot before) { openChange(now, Section{}, std::move(before)); }
    bool changeOpen() const { return open_.has_value(); }
    // Ends the open change, kept as one change when the drawing differs, and
    // forgets the vertices taken back from the line being added.
    bool closeChange(const PolylineStore& now, const Section& section = {});
    // Puts the drawing back as the open change found it and drops the change;
    // false, and nothing changed, when none is open.
    bool abandonChange(PolylineStore& store, Section& section);
    bool abandonChange(PolylineStore& store);

    // Each returns false, and changes nothing, when there is nothing to do
    // or the drawing it would bring back is beyond the store's limits.
    bool undo(PolylineStore& store, Section& section);
    bool redo(PolylineStore& store, Section& section);
    bool undo(PolylineStore& store);
    bool redo(PolylineStore& store);
    void forgetRedo() { redo_.clear(); }
    // True when the next Undo or Redo would bring back a drawing beyond the
    // store's limits (made in a larger section since turned off); undo and
    // redo then change nothing, and the history waits for larger limits.
    bool undoBeyond(const DrawingLimits& limits) const { return !undo_.empty() && !undo_.back().fits(limits); }
    bool redoBeyond(const DrawingLimits& limits) const { return !redo_.empty() && !redo_.back().fits(limits); }
    std::size_t undoCount() const { return undo_.size(); }
    std::size_t redoCount() const { return redo_.size(); }

    // Vertices taken back from the line being added, the latest last.
    void pushUndoneVertex(Vertex vertex) { undoneVertices_.push_back(vertex); }
    std::optional<Vertex> popUndoneVertex();
    void forgetUndoneVertices() { undoneVertices_.clear(); }

private:
    std::size_t capacity_;
    std::deque<DrawingSnapshot> undo_;  // the drawing before each change, the latest last
    std::vector<DrawingSnapshot> redo_; // the drawing after each undone change, the latest last
    std::optional<DrawingSnapshot> open_;
    std::vector<Vertex> undoneVertices_;
};

} // namespace vrex
