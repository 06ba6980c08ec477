#pragma once
// Holding a drawing to a set of limits: the designed ones, or a larger
// section's. What keeps a drawing out of them is reported, and worded, in
// one place for every caller: turning the larger section off, the export
// file.

#include "state/polyline_store.h"

#include <optional>
#include <string>

namespace vrex {

// Each part is 0 where the drawing keeps to that limit.
struct LimitsExcess {
    int lines = 0;      // the drawing's lines, more than the limit
    int longLine = 0;   // the first line with more vertices than a line may have
    int linePoints = 0; // that line's vertices
    int points = 0;     // the drawing's vertices, more than the limit
};

std::optional<LimitsExcess> limitsExcess(const PolylineStore& store, const DrawingLimits& limits);

// The store held to `limits`: when its drawing fits them, their limits are
// the store's and the vertices are packed below the pool's; otherwise nothing
// changes and what does not fit is returned.
std::optional<LimitsExcess> ChangeLimits(PolylineStore& store, const DrawingLimits& limits);

// "43 lines, 20 vertices a line and 55 in all"
std::string limitsWords(const DrawingLimits& limits);
// "this drawing has 44 lines", "line 3 has 21 vertices", "... and 60 vertices
// in all": every limit that is exceeded.
std::string excessWords(const LimitsExcess& excess);

} // namespace vrex
