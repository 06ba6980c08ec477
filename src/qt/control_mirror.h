#pragma once
// The core's control state copied onto the widgets of the control table's
// rows: after every event, only what changed since the last copy.

#include "qt/bound_control.h"
#include "qt/window_registry.h"
#include "state/control_state.h"

#include <QAbstractButton>

#include <string_view>
#include <vector>

namespace vrex::qt {

class ControlMirror {
public:
    // Finds every row's widget and gives it its tooltip. A row whose widget
    // is missing throws here, at start-up, rather than leaving a control dead.
    explicit ControlMirror(WindowRegistry& windows);

    const std::vector<BoundControl>& bound() const { return bound_; }
    // A row's button; a name that is no button row is a fault (std::logic_error).
    QAbstractButton* button(std::string_view control) const;

    void mirror(const vrex::ControlState& now);

private:
    std::vector<BoundControl> bound_;
    vrex::ControlState shown_;
};

} // namespace vrex::qt
