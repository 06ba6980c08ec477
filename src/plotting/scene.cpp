/*
 * Collects what a pass draws into the display lists and then paints them. BuildScene empties the
 * segment and marker counts and the labels. It then adds each store line's segments at width 2 and
 * a small square marker on each of that line's points. AddCross, AddBox, AddSegment, AddMarker and
 * AddLabel append further entries after those. The segment and marker arrays are used from index 1
 * up to their counts, which nextEntry keeps within capacity. DrawScene clears the canvas and draws
 * the entries in list order inside one BeginPass/EndPass bracket.
 */
#include "plotting/scene.h"

#include "plotting/primitives.h"

namespace vrex {

namespace {

// Built once, so a pass copies the shape into each entry's own buffer
// instead of making a string per marker.
const std::string& squareShape()
{
    static const std::string shape = "Square";
    return shape;
}

// Adds one to a list count; past the end of the list the count is held at the
// last entry, which the new item then replaces.
Integer nextEntry(Integer& count, int capacity)
{
    // Example with a capacity of 3: a count of 2 becomes 3 and entry 3 is written; a count of 3
    // becomes 4, is held at 3, and entry 3 is written over.
    count = addInteger(count, 1);
    if (count > capacity)
        count = static_cast<Integer>(capacity);
    return count;
}

} // namespace

void BuildScene(DisplayLists& lists, const PolylineStore& store, const Palette& palette, bool selectMode)
{
    lists.PlotSegmentCount = 0;
    lists.PlotMarkerCount = 0;
    lists.PlotLabels.clear();
    Long color = 0; // black unless select mode colours the lines

    const Integer lineCount = store.CadLineCount;
    // Lines are numbered from 1; a CadLineCount of 0 or less adds nothing.
    for (int l = 1; l <= lineCount; ++l) {
        if (selectMode)
            color = l == store.SelectedLine ? palette.ColorNearBlack : palette.ColorSilver;
        AddLineSegments(lists, store, static_cast<Integer>(l), color, 2);

        const CadLine& line = store.CadLines[l];
        const Integer pointCount = line.PointCount;
        for (int i = 1; i <= pointCount; ++i) {
            // PointIds is read from index 1, each entry the index of a point in CadPoints.
            const CadPoint& p = store.CadPoints[line.PointIds[i]];
            AddMarker(lists, p.X, p.Y, squareShape(), color, 0.5f);
        }
    }
}

void AddLineSegments(DisplayLists& lists, const PolylineStore& store, Integer line, Long color, Integer drawWidth)
{
    const CadLine& l = store.CadLines[line];
    // A line of one point has no segment; a line of n points gives n - 1 segments, each from a
    // point to the next.
    if (l.PointCount == 1)
        return;
    for (int i = 1; i <= l.PointCount - 1; ++i) {
        const CadPoint& from = store.CadPoints[l.PointIds[i]];
        const CadPoint& to = store.CadPoints[l.PointIds[i + 1]];
        PlotSegment& s = lists.PlotSegments[nextEntry(lists.PlotSegmentCount, MaxPlotSegments)];
        s.X1 = from.X;
        s.Y1 = from.Y;
        s.X2 = to.X;
        s.Y2 = to.Y;
        s.Color = color;
        s.DrawWidth = drawWidth;
    }
}

void AddSegment(DisplayLists& lists, Integer x1, Integer y1, Integer x2, Integer y2, Long color, Integer drawWidth)
{
    PlotSegment& s = lists.PlotSegments[nextEntry(lists.PlotSegmentCount, MaxPlotSegments)];
    // Every field of the reused entry is reset before the new values go in, so nothing from an
    // overwritten entry stays.
    s = {};
    s.X1 = x1;
    s.Y1 = y1;
    s.X2 = x2;
    s.Y2 = y2;
    s.Color = color;
    s.DrawWidth = drawWidth;
}

void AddCross(DisplayLists& lists, Integer x, Integer y, Integer half, Long color)
{
    // For x = 10 and half = 3 the horizontal stroke runs from 7 to 13 at y; the vertical one runs
    // likewise through y at x.
    AddSegment(lists, subInteger(x, half), y, addInteger(x, half), y, color, 1);
    AddSegment(lists, x, subInteger(y, half), x, addInteger(y, half), color, 1);
}

void AddBox(DisplayLists& lists, Integer x, Integer y, Integer half, Long color)
{
    const Integer left = subInteger(x, half);
    const Integer right = addInteger(x, half);
    const Integer top = subInteger(y, half);
    const Integer bottom = addInteger(y, half);
    // The four sides are added corner to corner, each starting where the one before ends.
    AddSegment(lists, left, top, right, top, color, 1);
    AddSegment(lists, right, top, right, bottom, color, 1);
    AddSegment(lists, right, bottom, left, bottom, color, 1);
    AddSegment(lists, left, bottom, left, top, color, 1);
}

void AddMarker(DisplayLists& lists, Single x, Single y, const std::string& shape, Long color, Single size)
{
    PlotMarker& m = lists.PlotMarkers[nextEntry(lists.PlotMarkerCount, MaxPlotMarkers)];
    m.X = roundToInteger(x);
    m.Y = roundToInteger(y);
    m.Shape = shape;
    m.Color = color;
    m.Size = size;
    m.DrawWidth = roundToInteger(size); // 0.5 gives 0, drawn as 1
}

void AddLabel(DisplayLists& lists, Integer x, Integer y, const std::string& text, Long color)
{
    lists.PlotLabels.push_back({x, y, text, color});
}

void DrawScene(DisplayLists& lists, const MarkerUnits& units, Canvas& canvas)
{
    canvas.BeginPass();
    try {
        canvas.Cls();
        for (int i = 1; i <= lists.PlotSegmentCount; ++i) {
            const PlotSegment& s = lists.PlotSegments[i];
            DrawSegment(canvas, s.X1, s.Y1, s.X2, s.Y2, s.Color, s.DrawWidth);
        }
        // Markers last, so they lie on top of the segments.
        for (int i = 1; i <= lists.PlotMarkerCount; ++i) {
            // Not const: DrawMarker writes its drawn width back into the entry.
            PlotMarker& m = lists.PlotMarkers[i];
            DrawMarker(canvas, units, m.Shape, m.X, m.Y, m.Color, m.Size, m.DrawWidth);
        }
        for (const PlotLabel& label : lists.PlotLabels)
            canvas.DrawLabel(label.X, label.Y, label.Text, label.Color);
    } catch (...) {
        // The real canvas must still finish its painter and show what was drawn.
        canvas.EndPass();
        throw;
    }
    canvas.EndPass();
}

} // namespace vrex
