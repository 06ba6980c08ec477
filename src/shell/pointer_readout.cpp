#include "shell/pointer_readout.h"

#include "state/editor.h"

namespace vrex {

std::string pointerFeetText(const Frame& frame, double x, double y)
{
    return "Lateral " + lateralFeetLabel(frame, lateralFeet(frame, x)) + "\nElevation " +
           elevationFeetLabel(frame, elevationFeet(frame, y));
}

void showPointerFeet(Editor& editor, double x, double y)
{
    editor.controls.PointerFeet = pointerFeetText(editor.section.frame, x, y);
}

void PointerLeftCanvas(Editor& editor) { editor.controls.PointerFeet.clear(); }

} // namespace vrex
