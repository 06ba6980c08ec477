#pragma once
// A user's gestures on the real windows, for the benchmarks that time them
// end to end: a click on a named button, a tap on the canvas.

#include <QPointF>

#include <string_view>

namespace vrex::qt {
class Front;
}

namespace vrex {

void clickButton(qt::Front& front, std::string_view name);
// A left press and release at a drawing-area pixel.
void tapCanvas(qt::Front& front, QPointF at);

} // namespace vrex
