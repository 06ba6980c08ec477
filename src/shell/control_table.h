#pragma once
// The one table of the controls the core drives: each control's window and
// name, its place in the control state, how it shows a text, and its tooltip:
// the keys of the command its click gives, from the command table. The Qt front wires and
// mirrors the widgets from it; the scripted driver reads them by it.

#include "forms/control_names.h"
#include "shell/command_table.h"
#include "state/control_state.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vrex {

struct Editor;

// How a label shows the text the core gives it.
enum class LabelRole {
    Plain,
    // One line; a longer text is shortened in its middle and shown whole in
    // the tooltip (the prompt and status lines).
    Message,
    // Refitted to its number beside the canvas, the side next to the canvas
    // corner it marks kept in place.
    EdgeKeepingLeft,
    EdgeKeepingRight,
    // Shown only while it has a text.
    Notice,
    // The same, and not of the designed window: the driver's dump leaves it out.
    Readout,
};

struct ControlBinding {
    std::string_view window{};
    std::string_view control{};
    // At most one of the two: a command button's caption and enabled state,
    // or a label's text.
    ButtonState ControlState::*button = nullptr;
    std::string ControlState::*text = nullptr;
    LabelRole role = LabelRole::Plain;
};

// The main window's mirrored controls come first, in the order the driver's
// dump prints them; then the controls that only have a click.
std::span<const ControlBinding> controlTable();

// The tooltip of a control with a click: its keys, and what else a user
// should know before pressing it. Empty for the others.
std::string controlToolTip(const ControlBinding& binding);

// What a window manager's close request on a window does: a handler for the
// windows that refuse to close (the request is refused and the handler runs),
// nothing for those that close.
Handler closeRequestHandler(std::string_view window);

} // namespace vrex
