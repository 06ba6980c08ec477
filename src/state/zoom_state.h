#pragma once
// Whether the next canvas click is a zoom click. The zoom box itself is never
// drawn while armed: the edge labels are all a zoom changes.

namespace vrex {

struct ZoomState {
    bool ZoomArmed = false;
    // The edge labels say a zoom's values, not the frame's, until the feet are set again.
    bool LabelsZoomed = false;

    bool operator==(const ZoomState&) const = default;
};

} // namespace vrex
