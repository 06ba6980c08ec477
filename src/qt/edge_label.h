#pragma once
// The four edge labels beside the canvas show world values that grow longer
// with every zoom. Their designed boxes are too narrow for some, and a label
// that cuts a number shows a wrong value, so each one is refitted to its
// text: widened on one line, held at the side next to the canvas corner it
// stands at, and, where the window's edge stops it, with the unit wrapped
// below the whole number.

#include <QLabel>

namespace vrex::qt {

// The side of an edge label that stays where it was designed: the one next
// to the canvas corner the label marks.
enum class EdgeSide { Left, Right };

// Refits label, one of the main window's edge labels, to its current text.
void fitEdgeLabel(QLabel& label, EdgeSide keep);

} // namespace vrex::qt
