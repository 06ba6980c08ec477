#pragma once
// What the user sees of the view: the edge labels, and the zoom that moves
// them ("Zoom In Box", "Zoom Out x2" and the zoom step of the click dispatch).

namespace vrex {

struct Editor;

// "Zoom In Box" pressed: the next canvas click is a zoom click.
void ZoomInBoxPressed(Editor& editor);
// "Zoom Out x2" pressed: no behaviour.
void ZoomOutPressed(Editor& editor);
// A canvas click while the zoom is armed.
void zoomClickStep(Editor& editor);
// The edge labels for the view as it stands.
void showEdgeLabels(Editor& editor);

} // namespace vrex
