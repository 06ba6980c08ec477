#include "plotting/primitives.h"

#include "plotting/view.h"

#include <algorithm>
#include <cmath>

namespace vrex {

void MoveToPoint(Canvas& canvas, Integer x, Integer y)
{
    // No colour: the fore colour and the current pen width apply.
    if (IsInsideCanvas(canvas, x, y))
        canvas.PSet(x, y);
}

void LineToPoint(Canvas& canvas, Integer x, Integer y, Long color, Integer drawWidth)
{
    if (!IsInsideCanvas(canvas, x, y))
        return;
    // DrawMarker sets the pen without touching the cache; when none of a
    // marker's edges was drawn the cache is stale, so the canvas is asked too.
    Integer& last = canvas.LastDrawWidth;
    if (last != drawWidth || canvas.DrawWidth() != drawWidth) {
        canvas.SetDrawWidth(drawWidth);
        last = drawWidth;
    }
    canvas.LineTo(x, y, color);
}

void DrawSegment(Canvas& canvas, Integer x1, Integer y1, Integer x2, Integer y2, Long color, Integer drawWidth)
{
    MoveToPoint(canvas, x1, y1);
    LineToPoint(canvas, x2, y2, color, drawWidth);
}

void DrawMarker(Canvas& canvas, const MarkerUnits& units, const std::string& shape, Integer x, Integer y, Long color,
                Single size, Integer& drawWidth)
{
    if (drawWidth == 0)
        drawWidth = 1;
    canvas.SetDrawWidth(drawWidth);
    // Exact names only; the scene builder uses "Square", nothing else is drawn.
    if (shape == "SQUARE" || shape == "Square")
        DrawSquareMarker(canvas, units, x, y, size, drawWidth, color);
}

void DrawSquareMarker(Canvas& canvas, const MarkerUnits& units, Integer x, Integer y, Single size, Integer drawWidth,
                      Long color)
{
    const Integer hw = roundToInteger(static_cast<double>(units.MarkerUnitX) * size);
    const Integer hh = roundToInteger(static_cast<double>(units.MarkerUnitY) * size);
    // Corners in wider arithmetic: a vertex near the Integer limit has corners
    // beyond it, which lie off the canvas and are clipped like any other.
    int left = x - hw;
    int right = x + hw;
    int top = y - hh;
    int bottom = y + hh;
    // A marker over the canvas's edge is drawn cut at the edge: a corner off
    // the canvas moves no pen, and an edge from it would start wherever the
    // pen last stood.
    const Canvas::Scale area = canvas.ScaleArea();
    const auto low = [](double edge) { return static_cast<int>(std::ceil(edge)); };
    const auto high = [](double edge) { return static_cast<int>(std::floor(edge)); };
    const int areaLeft = low(area.left);
    const int areaRight = high(area.left + area.width);
    const int areaTop = low(area.top);
    const int areaBottom = high(area.top + area.height);
    if (right < areaLeft || left > areaRight || bottom < areaTop || top > areaBottom)
        return;
    left = std::max(left, areaLeft);
    right = std::min(right, areaRight);
    top = std::max(top, areaTop);
    bottom = std::min(bottom, areaBottom);
    const auto fits = [](int v) { return v >= IntegerMin && v <= IntegerMax; };
    const auto moveTo = [&](int cx, int cy) {
        if (fits(cx) && fits(cy))
            MoveToPoint(canvas, static_cast<Integer>(cx), static_cast<Integer>(cy));
    };
    const auto lineTo = [&](int cx, int cy) {
        if (fits(cx) && fits(cy))
            LineToPoint(canvas, static_cast<Integer>(cx), static_cast<Integer>(cy), color, drawWidth);
    };

    // Top-left corner, then clockwise on the screen (rows grow downward).
    moveTo(left, top);
    lineTo(right, top);
    lineTo(right, bottom);
    lineTo(left, bottom);
    lineTo(left, top);
    // The centre point is left as the current position.
    MoveToPoint(canvas, x, y);
}

} // namespace vrex
