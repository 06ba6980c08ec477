#pragma once
// A copy started while others run opens its windows a step right of and
// below where the copy before it opened them, as Windows cascades windows,
// so that none lies exactly over another and the user sees there are two.

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace vrex::qt {

// About a title bar's height, so that the windows beneath stay findable by
// their titles.
inline constexpr int CascadeStep = 32;
// After this many steps the cascade starts over at the designed places.
inline constexpr int CascadeSteps = 8;

QPoint cascadeShift(int otherCopies);

// Moves each window by the shift, then back inside its screen's work area
// where the shift took it out.
void cascadeWindows(const std::vector<QPointer<QWidget>>& windows, int otherCopies);

} // namespace vrex::qt
