/*
 * Switches the drawing between the designed limits and the larger ones. The setting is the store's
 * limits themselves, so largerSectionOn compares them with LargerLimits. ChangeLimits returns an
 * excess when the drawing does not fit the limits asked for, and the setting is then refused.
 */
#include "shell/larger_section.h"

#include "model/drawing_limits.h"
#include "state/editor.h"

namespace vrex {

namespace {

constexpr const char* LargerKey = "Ctrl+Shift+L";

} // namespace

bool largerSectionOn(const Editor& editor) { return editor.store.limits == LargerLimits; }

bool SetLargerSection(Editor& editor, bool on)
{
    ControlState& c = editor.controls;
    const DrawingLimits& limits = on ? LargerLimits : DesignedLimits;
    // On refusal the prompt names the limits asked for and the excess ChangeLimits reports, and
    // false is returned.
    if (const std::optional<LimitsExcess> excess = ChangeLimits(editor.store, limits)) {
        c.UserMustSee = "Larger section stays on: a section of the designed size holds at most " + limitsWords(limits) +
                        "; " + excessWords(*excess);
        return false;
    }
    // The status line names the limits now in force and the key that turns them back.
    c.ConcludingInfo = std::string(on ? "Larger section on" : "Larger section off") + ": up to " + limitsWords(limits) +
                       " (" + LargerKey + (on ? " turns it off)" : " turns it on)");
    return true;
}

void ToggleLargerSection(Editor& editor) { SetLargerSection(editor, !largerSectionOn(editor)); }

// For example, a step "Undo" gives "Undo would bring back a drawing of a larger section…" with the
// current limits.
std::string beyondLimitsText(const Editor& editor, const char* step)
{
    return std::string(step) + " would bring back a drawing of a larger section, and this one holds at most " +
           limitsWords(editor.store.limits) + " (" + LargerKey + " turns the larger section on)";
}

} // namespace vrex
