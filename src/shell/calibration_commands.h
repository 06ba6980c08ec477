#pragma once
// The frame from points with both feet, so that a scan scanned askew is
// taken: "Pick reference points..." and its clicks. The fitting and its
// checks are the core's (state/affine_frame.h).
//
// The flow is this:
//  1. The command needs the editor idle; the points the section was set from
//     come back marked, and while the clicks last the command buttons rest
//     and Cancel and Esc end them, leaving the feet as they were.
//  2. A click away from the marked points asks both feet of a new one; a
//     click on one asks its feet again, and it may be kept, removed or moved
//     to the next click. From the third point on, the prompt line gives the
//     point's residual (the distance in feet from where the map of all the
//     points puts it) and the largest.
//  3. "Add it and set the feet" (or "Keep it and set the feet") sets the
//     frame from the points as one change, or says why the points give none.

#include "state/affine_frame.h"

#include <string>
#include <vector>

namespace vrex {

struct Editor;

// The frame fitted to the points set, the edge labels rewritten, as one
// change; the reason in the prompt line and nothing changed when refused.
bool setFrameFromCalibration(Editor& editor, const std::vector<CalibrationPoint>& points);

void PickCalibrationPointsPressed(Editor& editor);
// A canvas press while the clicks last.
void calibrationClick(Editor& editor, double x, double y);
// Before each pass: the points marked while they are being picked.
void addCalibrationMarks(Editor& editor);

// A residual as the prompt line and the driver give it: to a thousandth of a foot.
std::string residualText(double feet);

inline constexpr const char* CalibrationTitle = "Pick reference points";

} // namespace vrex
