/*
 * Keeps the magnifier's state in the editor and reports every change in the prompt line. Each
 * command that alters the state ends in tell, which writes one message for that state. Switching
 * the magnifier on or off always lets go of a hold. Power changes pass through setMagnifierPower,
 * which refuses a value outside LeastMagnifierPower to MostMagnifierPower and names the range.
 */
#include "shell/magnifier_commands.h"

#include "state/editor.h"

#include <string>

namespace vrex {

namespace {

// The checks run in order: off comes before held, and held comes before power, so a held
// magnifier's power is not reported.
void tell(Editor& editor)
{
    const MagnifierState& m = editor.magnifier;
    if (!m.on) {
        editor.controls.ConcludingInfo = "Magnifier off (M turns it on)";
        return;
    }
    if (m.held) {
        editor.controls.ConcludingInfo = "Magnifier held: a click in it takes the place it shows (H lets it go)";
        return;
    }
    editor.controls.ConcludingInfo = "Magnifier " + std::to_string(m.power) + "x" +
                                     (m.pictureFull ? ", the picture full" : "") +
                                     " (M off, [ and ] 2x to 8x, Shift+M full or washed, H holds it)";
}

} // namespace

void setMagnifier(Editor& editor, bool on)
{
    editor.magnifier.on = on;
    // Turning it on or off starts it following again, never held.
    editor.magnifier.held = false;
    tell(editor);
}

bool setMagnifierPower(Editor& editor, int power)
{
    if (power < LeastMagnifierPower || power > MostMagnifierPower) {
        // A refusal leaves the power as it was.
        editor.controls.ConcludingInfo = "The magnifier enlarges " + std::to_string(LeastMagnifierPower) + "x to " +
                                         std::to_string(MostMagnifierPower) + "x, not " + std::to_string(power) + "x";
        return false;
    }
    editor.magnifier.power = power;
    tell(editor);
    return true;
}

void ToggleMagnifier(Editor& editor) { setMagnifier(editor, !editor.magnifier.on); }

void MagnifierLarger(Editor& editor)
{
    // At the top power, ] changes nothing and writes no message, because the range check is never
    // reached.
    if (editor.magnifier.power < MostMagnifierPower)
        setMagnifierPower(editor, editor.magnifier.power + 1);
}

void MagnifierSmaller(Editor& editor)
{
    if (editor.magnifier.power > LeastMagnifierPower)
        setMagnifierPower(editor, editor.magnifier.power - 1);
}

void HoldMagnifier(Editor& editor)
{
    // A hold needs the magnifier on; while it is off, H only explains and leaves held unchanged.
    if (!editor.magnifier.on) {
        editor.controls.ConcludingInfo = "The magnifier is off: M turns it on, then H holds it";
        return;
    }
    editor.magnifier.held = !editor.magnifier.held;
    tell(editor);
}

void ToggleMagnifierPictureFull(Editor& editor)
{
    // The flag flips even while the magnifier is off, though tell then reports only that it is
    // off.
    editor.magnifier.pictureFull = !editor.magnifier.pictureFull;
    tell(editor);
}

} // namespace vrex
