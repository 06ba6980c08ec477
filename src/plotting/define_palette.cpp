#include "plotting/define_palette.h"

namespace vrex {

void DefinePalette(Palette& palette)
{
    // One unit off black, so the chosen line differs from a line drawn outside select mode.
    palette.ColorNearBlack = RGB(1, 1, 1);
    palette.ColorSilver = RGB(192, 192, 192);
    palette.ColorRed = RGB(255, 0, 0);
}

} // namespace vrex
