#pragma once
// Clipped move-to and line-to on the canvas's current position, segments and
// markers. Clipping is by single points: an off-canvas target does nothing.

#include "plotting/canvas.h"
#include "state/marker_units.h"

#include <string>

namespace vrex {

void MoveToPoint(Canvas& canvas, Integer x, Integer y);
// Sets the pen width only when it differs from the canvas's LastDrawWidth.
void LineToPoint(Canvas& canvas, Integer x, Integer y, Long color, Integer drawWidth);
void DrawSegment(Canvas& canvas, Integer x1, Integer y1, Integer x2, Integer y2, Long color, Integer drawWidth);
// A drawWidth of 0 is drawn as 1, and the caller's variable keeps the 1.
void DrawMarker(Canvas& canvas, const MarkerUnits& units, const std::string& shape, Integer x, Integer y, Long color,
                Single size, Integer& drawWidth);
void DrawSquareMarker(Canvas& canvas, const MarkerUnits& units, Integer x, Integer y, Single size, Integer drawWidth,
                      Long color);

} // namespace vrex
