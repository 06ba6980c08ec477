#pragma once
// The regions as the user sees them: tinted on the canvas or not, the
// check's list in its window with a mark on the canvas for each fault, and
// whether the next click on the canvas names the region under it. A view,
// not part of the section: nothing here is kept or undone.

#include <string>
#include <vector>

namespace vrex {

struct RegionMark {
    double x = 0; // canvas pixels
    double y = 0;
};

struct RegionView {
    bool tinted = false;
    bool naming = false;
    // The check's window is open; its list and marks follow every change.
    bool checkShown = false;
    std::vector<std::string> checkLines;
    std::vector<RegionMark> marks;
};

} // namespace vrex
