#include "plotting/zoom_box.h"

#include "plotting/view.h"

namespace vrex {

ZoomOutcome ApplyOrCancelZoom(ZoomState& zoom, ViewState& view, Integer mouseButton)
{
    if (!zoom.ZoomArmed)
        return ZoomOutcome::NotArmed;
    switch (mouseButton) {
    case 1: {
        // The edges grow with every zoom until they leave the Integer range;
        // then the view stays as it is.
        const bool moved = RecomputeView(view);
        zoom.ZoomArmed = false;
        return moved ? ZoomOutcome::Applied : ZoomOutcome::OutOfRange;
    }
    case 2: zoom.ZoomArmed = false; return ZoomOutcome::Disarmed;
    default: return ZoomOutcome::StillArmed;
    }
}

} // namespace vrex
