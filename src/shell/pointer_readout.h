#pragma once
// The pointer's feet beside the canvas, to the precision one pixel resolves.

#include "state/frame.h"

#include <string>

namespace vrex {

struct Editor;

void showPointerFeet(Editor& editor, double x, double y);
void PointerLeftCanvas(Editor& editor);
std::string pointerFeetText(const Frame& frame, double x, double y);

} // namespace vrex
