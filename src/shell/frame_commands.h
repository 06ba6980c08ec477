#pragma once
// The frame that puts the canvas in feet, as the user sets it: typed at the
// four edges, or from four reference clicks. The frame's arithmetic and its
// checks are the core's (state/frame.h); here are the dialogs, the clicks and
// the edge labels.
//
// The flow of the four reference clicks is this:
//  1. Ctrl+K asks for the feet at the four edges, or offers the clicks; the
//     clicks need the editor idle, and while they last the command buttons
//     rest, Cancel and Esc end them, and the prompt line says which is next.
//  2. Each canvas click marks a point and asks its feet; the first two are
//     lateral distances, the last two elevations.
//  3. The fourth sets the frame (setFrameFromReferences) as one change, or is
//     refused with the reason and the clicks begin again.

#include "state/frame.h"

#include <array>
#include <string>

namespace vrex {

struct Editor;

// Before each pass: the reference points marked.
void addReferenceMarks(Editor& editor);

// At start-up, after the view: the frame is what the edge labels say, over
// the drawing area as the canvas has it.
void initialiseFrame(Editor& editor);

// The frame set, the edge labels rewritten to its values, as one change. The
// reason in the prompt line and nothing changed when it is refused.
bool applyFrame(Editor& editor, const Frame& frame);
// The feet typed for the left, right, top and bottom edges.
bool setFrameFromEdgeTexts(Editor& editor, const std::array<std::string, 4>& texts);
// Two lateral references, then two elevation references.
bool setFrameFromReferences(Editor& editor, const std::array<ReferencePoint, 4>& points);
// The edge labels from the frame, formatted as the designed labels are.
void showFrameOnEdges(Editor& editor);

void SetFramePressed(Editor& editor); // Ctrl+K
// A canvas press while the reference clicks last.
void frameClick(Editor& editor, double x, double y);

inline constexpr const char* FrameDialogTitle = "Set the section's feet";

} // namespace vrex
