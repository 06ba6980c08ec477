#pragma once
// Mouse events of the canvas and of the main window's bare surface.
//
// The flow is this:
//  1. a canvas move records the pointer and runs the paced update, which at
//     most once per 0.12 s moves a dragged vertex and redraws the whole scene;
//  2. a canvas press (unless another press is still unanswered) runs the click
//     dispatch: zoom, append, line search, point edit, drop, then a redraw;
//  3. a release only records the pointer;
//  4. the first window-surface move after the canvas that changes both
//     coordinates is the leaving move: one more paced update.

#include "state/numbers.h"

namespace vrex {

struct Editor;

// button: 1 left, 2 right, 4 middle (for a move, the buttons held); x, y:
// drawing-area pixels of the canvas, or of the window's client area for
// Form_MouseMove. The keyboard's modifiers play no part in any of them.
void CAD8pic_mousedown(Editor& editor, Integer button, Single x, Single y);
void CAD8pic_mousemove(Editor& editor, Integer button, Single x, Single y);
void CAD8pic_mouseup(Editor& editor, Integer button, Single x, Single y);
void Form_MouseMove(Editor& editor, Integer button, Single x, Single y);

void PacedMouseUpdate(Editor& editor);
void DispatchCanvasClick(Editor& editor);

inline constexpr double RedrawInterval = 0.12; // seconds between paced updates

} // namespace vrex
