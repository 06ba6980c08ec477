#pragma once
// The drawing: a pool of vertices shared by all lines, the line table, the
// (never filled) group table and the selection registers. Coordinates are
// canvas pixels.

#include "state/line_kind.h"
#include "state/numbers.h"

#include <string>

namespace vrex {

inline constexpr Integer NoSelection = -5435;
// The designed limits: what the export file holds, and what a drawing holds
// unless its section is a larger one.
inline constexpr int MaxPoolPoints = 55;
inline constexpr int MaxLines = 43;
inline constexpr int MaxLinePoints = 20;

// How much a drawing may hold: the designed limits, or a larger section's
// when the user asks for one.
struct DrawingLimits {
    int lines = MaxLines;
    int linePoints = MaxLinePoints;
    int points = MaxPoolPoints;
    bool operator==(const DrawingLimits&) const = default;
};
inline constexpr DrawingLimits DesignedLimits{};
inline constexpr DrawingLimits LargerLimits{400, 200, 5000};

// The tables have room for the larger section; store.limits says how much of
// them a drawing may use.
inline constexpr int PoolSlots = LargerLimits.points;
inline constexpr int LineSlots = LargerLimits.lines;
inline constexpr int LinePointSlots = LargerLimits.linePoints;

struct CadPoint {
    Integer X = 0;
    Integer Y = 0;
    bool InUse = false;
};

struct CadLine {
    FixedArray<Integer, 1, LinePointSlots> PointIds; // pool slots, drawing order; stale above PointCount
    Integer PointCount = 0;
    bool Active = false;
    Integer LineNumber = 0;
    std::string LineType = "  "; // always exactly two characters
    // Follows its line when a deletion moves the line down the table.
    LineLabel Label;
};

struct TrendGroup {
    std::string GroupName;
    std::string GroupSuffix;
    FixedArray<Integer, 1, 11> TrendLines;
    Integer TrendCount = 0;
    Integer ExtraLine1 = 0;
    Integer ExtraLine2 = 0;
    Long GroupSpare = 0;
};

struct PolylineStore {
    FixedArray<CadPoint, 1, PoolSlots> CadPoints;
    Integer CadPointHighWater = 0;
    FixedArray<CadLine, 1, LineSlots> CadLines;
    Integer CadLineCount = 0;
    FixedArray<TrendGroup, 0, 9> TrendGroups;
    Integer TrendGroupCount = 0;
    Integer CurrentGroup = 0;

    Integer SelectedLine = 0;
    Integer SelectedPoint = 0;
    Integer FoundLine = 0;
    Integer FoundPoint = 0;

    // A setting of the section, kept in its document; undo leaves it as it is.
    DrawingLimits limits;
};

// Moves the vertices to slots 1..n, line after line in drawing order, so that
// the high-water mark is the number of vertices: a drawing that fits smaller
// limits then fits their pool too. Which slot holds a vertex is never seen.
void packPointSlots(PolylineStore& store);

} // namespace vrex
