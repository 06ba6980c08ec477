#pragma once
// The order the Tab key visits a window's controls in: rows top to bottom,
// within a row left to right, by the designed positions, whatever order the
// table lists them in.

#include "forms/layout.h"

#include <span>
#include <vector>

namespace vrex {

// Command buttons, text and combo boxes, list boxes, check boxes and option
// buttons; labels, pictures and drawn shapes never hold the focus.
bool takesFocus(ControlKind kind);

// The controls that take the focus, in reading order. A control shares a
// row with the row's first (topmost) control when its vertical middle lies
// within that control's height.
std::vector<const ControlLayout*> readingOrder(std::span<const ControlLayout> controls);

} // namespace vrex
