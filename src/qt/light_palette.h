#pragma once
// The light colours the forms were designed beside: their fixed colours (the
// peach panels, the black and silver lines) only read well next to them, so
// they hold whatever the desktop's theme.

#include <QPalette>

namespace vrex::qt {

// Near-black text, white edit fields and canvas, light button faces and
// windows, in every colour group.
QPalette lightPalette();

// Makes lightPalette() the application's palette, tooltips included; the
// desktop's style and fonts stay.
void useLightPalette();

} // namespace vrex::qt
