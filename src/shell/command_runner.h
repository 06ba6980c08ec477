#pragma once
// The one place that runs what the user asks. Each command says, in its row
// of the command table, when it may run and whether it may change the
// drawing or the section; this file holds those rules, says when a refused
// command works, and brackets every change of the undo history.
//
// The flow of a command, or of a canvas press, is this:
//  1. A command whose rule does not hold now does nothing; the status line
//     says when it works, in one wording for every command.
//  2. Before a command that may change something (and before every canvas
//     press), the drawing is noted, unless an edit that spans several events
//     is under way: a line being added or a vertex picked up.
//  3. After it: an edit that has just begun opens a change from the drawing
//     noted; one that has just ended closes its change; anything else the
//     event altered is one change at once. Nothing else in the program opens,
//     closes or records a change.

#include "state/control_state.h"
#include "state/undo_history.h"

#include <optional>
#include <string>
#include <string_view>

namespace vrex {

struct Editor;

// When a command may run. Each is one test of the editor's state.
enum class RunsWhen {
    Always,
    // Waiting for a command: nothing half done that the command could cut
    // short or land inside (a line being added, a vertex held, the four
    // reference clicks, a line being chosen).
    Idle,
    // While its command button is enabled, as a click on it.
    ButtonEnabled,
    // While a vertex is picked up.
    VertexHeld,
    // While adding a line or with a vertex picked up.
    PlacingVertex,
    // While adding a line or with a line chosen.
    LineNamed,
};

// What a command may do to the drawing or the section.
enum class Changes {
    Nothing,
    // Begins, goes on with or ends an edit, or is one change of its own.
    WithinEdit,
    // One change of its own: an edit under way ends first, as a change of
    // its own ("Delete this Line" during a drag).
    OwnChange,
};

struct CommandRule {
    RunsWhen when = RunsWhen::Always;
    // Whatever may change runs inside the undo bracket.
    Changes changes = Changes::Nothing;
    // For ButtonEnabled: the button whose enabled state decides.
    ButtonState ControlState::*button = nullptr;
};

bool editorIdle(const Editor& editor);
bool mayRun(const Editor& editor, const CommandRule& rule);
// "CAPTION works only WHEN": the one wording of every refusal, the caption
// being the command's own in the menu.
std::string refusedText(std::string_view caption, RunsWhen when);

// The bracket of steps 2 and 3 above.
struct EditBracket {
    std::optional<DrawingSnapshot> before; // nothing while an edit was under way
    // A change of its own begun while an edit was under way: the drawing
    // then, where that edit ends if the command does anything.
    std::optional<DrawingSnapshot> cutShort;
    bool adding = false;
    int addingVertices = 0;
};
EditBracket openBracket(Editor& editor, Changes changes);
void closeBracket(Editor& editor, EditBracket bracket);

// Runs body inside the bracket; a fault still closes it, then goes on to the
// event boundary.
template <typename Body>
void runAsEdit(Editor& editor, Body&& body, Changes changes = Changes::WithinEdit)
{
    EditBracket bracket = openBracket(editor, changes);
    try {
        body();
    } catch (...) {
        closeBracket(editor, std::move(bracket));
        throw;
    }
    closeBracket(editor, std::move(bracket));
}

void sayRefused(Editor& editor, const CommandRule& rule, std::string_view caption);

// Runs body under the rule: refused, or run, bracketed when it may change
// something. True when it ran.
template <typename Body>
bool runUnderRule(Editor& editor, const CommandRule& rule, std::string_view caption, Body&& body)
{
    if (!mayRun(editor, rule)) {
        sayRefused(editor, rule, caption);
        return false;
    }
    if (rule.changes != Changes::Nothing)
        runAsEdit(editor, body, rule.changes);
    else
        body();
    return true;
}

} // namespace vrex
