#pragma once
// World values (feet) at the four canvas edges, shown in the edge labels. The
// drawing itself stays in pixels.

#include "plotting/canvas.h"
#include "state/view_state.h"

#include <string>

namespace vrex {

// The start-up world values and the zoom box (the middle half of the drawing
// area), then the first recomputation, whose result it returns.
bool SetUpView(ViewState& view, const Canvas::Scale& area);

// Recomputes the four edges from the zoom box. All four are computed before
// any is stored: when one can no longer be rounded to an Integer nothing
// changes and the result is false.
bool RecomputeView(ViewState& view);

// The texts of the four edge labels for the view as it stands.
struct EdgeLabels {
    std::string left;
    std::string right;
    std::string top;
    std::string bottom;
};
EdgeLabels edgeLabels(const ViewState& view);

std::string FormatEdgeValue(Single value);

// The platform's plain text of a Single (at most seven significant digits).
std::string defaultSingleText(Single value);

// Inclusive on all four sides, so the right and bottom bounds lie one pixel
// beyond the last visible column and row.
bool IsInsideCanvas(const Canvas& canvas, Integer x, Integer y);

} // namespace vrex
