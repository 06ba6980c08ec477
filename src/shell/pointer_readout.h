#pragma once
// The pointer's feet beside the canvas, to the precision one pixel resolves;
// after a zoom, also that the edge labels are not the section's feet.

#include "state/frame.h"

#include <string>

namespace vrex {

struct Editor;

void showPointerFeet(Editor& editor, double x, double y);
void PointerLeftCanvas(Editor& editor);
std::string pointerFeetText(const Frame& frame, double x, double y);

inline constexpr const char* ZoomedLabelsNote = "Edge labels zoomed: not these feet";

} // namespace vrex
