#pragma once
// Whether the next canvas click is a zoom click. The zoom box itself is never
// drawn while armed: the edge labels are all a zoom changes.

namespace vrex {

struct ZoomState {
    bool ZoomArmed = false;

    bool operator==(const ZoomState&) const = default;
};

} // namespace vrex
