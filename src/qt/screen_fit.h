#pragma once
// Where a top-level window opens: its designed place when its frame fits the
// screen's available area, else moved the least distance that makes it fit;
// and the scale the windows are shown at, the system's unless they do not fit
// its work area at it.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <span>
#include <vector>

class QWidget;

namespace vrex::qt {

// The shift that brings frame inside area, nothing when it is inside. Along
// an axis where the frame is larger than the area, it starts at the area's
// left or top edge.
QPoint fitShift(const QRect& frame, const QRect& area);

// Moves window so that its frame fits the available area of the screen it
// stands on. estimate: the frame margins to assume while the window manager
// has not framed the window yet.
void placeOnScreen(QWidget* window, const QMargins& estimate = {});

// The frame assumed around a window before the window manager has framed
// one, in pixels at 100%: a title bar and thin borders, as desktops draw them.
inline constexpr QMargins AssumedFrame{8, 31, 8, 8};

// The scale the windows are shown at. systemScale when every one of clients
// (designed client areas, pixels at 100%), framed as assumed, fits workArea
// (device pixels) at it; else the largest scale at which all fit, in
// hundredths, never below 1 (the designed size), and never above systemScale.
double fittingScale(std::span<const QSize> clients, QSize workArea, double systemScale);

// The client areas of the windows shown at start, as their layouts design them.
std::vector<QSize> designedWindowSizes();

// The factor Qt's QT_SCALE_FACTOR must hold so that the windows fit the work
// area of the primary screen, or nothing when they fit at the system's scale.
// Asked once the application object exists; no window may exist yet.
std::optional<double> scaleFactorToFit();

} // namespace vrex::qt
