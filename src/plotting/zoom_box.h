#pragma once
// The canvas click that "Zoom In Box" armed: applying the zoom box to the view.

#include "state/view_state.h"
#include "state/zoom_state.h"

namespace vrex {

enum class ZoomOutcome {
    NotArmed,
    Applied,    // the view moved; its edge labels are to be rewritten
    OutOfRange, // an edge would leave the Integer range: the view stays, disarmed
    Disarmed,   // a right click
    StillArmed, // any other button
};

// Left click applies the zoom box, right click disarms, any other keeps it armed.
ZoomOutcome ApplyOrCancelZoom(ZoomState& zoom, ViewState& view, Integer mouseButton);

} // namespace vrex
