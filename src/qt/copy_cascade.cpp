/*
 * Moves a copy's windows diagonally by whole cascade steps and back onto their screens.
 */
#include "qt/copy_cascade.h"

#include "qt/screen_fit.h"

namespace vrex::qt {

QPoint cascadeShift(int otherCopies)
{
    // Nine other copies give 9 % 8 = 1 step, a shift of (32, 32); eight give none, as do zero or
    // fewer.
    const int steps = otherCopies > 0 ? otherCopies % CascadeSteps : 0;
    return {steps * CascadeStep, steps * CascadeStep};
}

void cascadeWindows(const std::vector<QPointer<QWidget>>& windows, int otherCopies)
{
    const QPoint shift = cascadeShift(otherCopies);
    if (shift.isNull())
        return;
    for (const QPointer<QWidget>& w : windows) {
        if (!w)
            continue;
        w->move(w->pos() + shift);
        placeOnScreen(w);
    }
}

} // namespace vrex::qt
