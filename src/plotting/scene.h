#pragma once
// Display lists rebuilt from the store on every pass, then drawn whole.

#include "plotting/canvas.h"
#include "state/display_lists.h"
#include "state/marker_units.h"
#include "state/palette.h"
#include "state/polyline_store.h"

#include <string>

namespace vrex {

// In select mode the selected line is drawn near black and the others silver;
// otherwise every line is black.
void BuildScene(DisplayLists& lists, const PolylineStore& store, const Palette& palette, bool selectMode);
void AddLineSegments(DisplayLists& lists, const PolylineStore& store, Integer line, Long color, Integer drawWidth);
// A cross of two segments centred on (x, y), reaching half pixels each way:
// how a reference point of the frame is marked.
void AddCross(DisplayLists& lists, Integer x, Integer y, Integer half, Long color);
void AddSegment(DisplayLists& lists, Integer x1, Integer y1, Integer x2, Integer y2, Long color, Integer drawWidth);
// The outline of a square centred on (x, y), half pixels each way: what a
// click would take while snapping.
void AddBox(DisplayLists& lists, Integer x, Integer y, Integer half, Long color);
void AddMarker(DisplayLists& lists, Single x, Single y, const std::string& shape, Long color, Single size);
// Text beside the point (x, y), as Canvas::DrawLabel places it.
void AddLabel(DisplayLists& lists, Integer x, Integer y, const std::string& text, Long color);
// Clears the canvas and draws the segments, then the markers, then the labels on top. A
// marker entry's DrawWidth of 0 keeps the 1 it is drawn with.
void DrawScene(DisplayLists& lists, const MarkerUnits& units, Canvas& canvas);

} // namespace vrex
