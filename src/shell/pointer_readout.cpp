/*
 * Turns a canvas pixel into lateral and elevation feet through the section's frame and shows them
 * beside the canvas. When the edge labels are zoomed it adds the zoomed-labels note. When the
 * pointer leaves the canvas, only that note is left, or nothing.
 */
#include "shell/pointer_readout.h"

#include "state/affine_frame.h"
#include "state/editor.h"

namespace vrex {

std::string pointerFeetText(const Frame& frame, double x, double y)
{
    const FeetPoint feet = feetAt(frame, x, y);
    return "Lateral " + lateralFeetLabel(frame, feet.lateral) + "\nElevation " +
           elevationFeetLabel(frame, feet.elevation);
}

void showPointerFeet(Editor& editor, double x, double y)
{
    editor.controls.PointerFeet = pointerFeetText(editor.section.frame, x, y);
    if (editor.zoom.LabelsZoomed)
        editor.controls.PointerFeet += std::string("\n") + ZoomedLabelsNote;
}

void PointerLeftCanvas(Editor& editor)
{
    editor.controls.PointerFeet = editor.zoom.LabelsZoomed ? ZoomedLabelsNote : "";
}

} // namespace vrex
