#pragma once
// The magnifier over the canvas: whether it shows, how much it enlarges the
// picture's own pixels, and whether it shows the picture full while the
// canvas shows it washed. Settings, not changes: undo leaves them alone.

namespace vrex {

inline constexpr int LeastMagnifierPower = 2;
inline constexpr int MostMagnifierPower = 8;

struct MagnifierState {
    bool on = false;
    // Screen pixels to one pixel of the picture (or of the canvas, where
    // the picture's pixels are larger than the canvas's).
    int power = 4;
    bool pictureFull = false;
    // Held still where it stands, for one click inside it that lands on the
    // place it shows, to a fraction of a canvas pixel.
    bool held = false;
    bool operator==(const MagnifierState&) const = default;
};

} // namespace vrex
