#include "shell/command_runner.h"
#include "shell/section_documents.h"

#include "state/editor.h"

#include <utility>

namespace vrex {

namespace {

// An edit spanning several events: its change stays open between them.
bool editUnderWay(const Editor& editor) { return editor.modes.AddingLine || editor.modes.DraggingPoint; }

int addingVertices(const Editor& editor)
{
    const PolylineStore& store = editor.store;
    return store.CadLineCount >= 1 ? store.CadLines[store.CadLineCount].PointCount : 0;
}

std::string_view whenText(RunsWhen when)
{
    switch (when) {
    case RunsWhen::Always: return "at any time";
    case RunsWhen::Idle: return "when no command is under way";
    case RunsWhen::ButtonEnabled: return "while its button is enabled";
    case RunsWhen::VertexHeld: return "with a vertex picked up";
    case RunsWhen::PlacingVertex: return "while adding a line or with a vertex picked up";
    case RunsWhen::LineNamed: return "while adding a line or with a line chosen";
    }
    return {};
}

// A caption that asks more ("Open...") or lists its steps ("Wash the picture
// (washed, full, hidden)") reads as a name without them.
std::string_view bareCaption(std::string_view caption)
{
    if (caption.ends_with(')'))
        if (const std::size_t open = caption.rfind(" ("); open != std::string_view::npos)
            caption = caption.substr(0, open);
    while (caption.ends_with('.'))
        caption.remove_suffix(1);
    return caption;
}

// Closes the edit under way as it stood at `cut`, the drawing as it is now
// kept: the change of its own that follows starts from `cut`.
void endEditAt(Editor& editor, const DrawingSnapshot& cut)
{
    DrawingSnapshot now = takeSnapshot(editor.store, editor.section);
    restoreSnapshot(editor.store, editor.section, cut);
    editor.history.closeChange(editor.store, editor.section);
    restoreSnapshot(editor.store, editor.section, now);
}

} // namespace

bool editorIdle(const Editor& editor)
{
    return editor.modes.ReadyForCommand && !editor.history.changeOpen() && !editor.frameClicks.active &&
           !editor.regionView.naming;
}

bool mayRun(const Editor& editor, const CommandRule& rule)
{
    switch (rule.when) {
    case RunsWhen::Always: return true;
    case RunsWhen::Idle: return editorIdle(editor);
    case RunsWhen::ButtonEnabled: return rule.button == nullptr || (editor.controls.*rule.button).Enabled;
    case RunsWhen::VertexHeld: return editor.modes.DraggingPoint;
    case RunsWhen::PlacingVertex: return editor.modes.AddingLine || editor.modes.DraggingPoint;
    case RunsWhen::LineNamed: return lineToName(editor) > 0;
    }
    return false;
}

std::string refusedText(std::string_view caption, RunsWhen when)
{
    return std::string(bareCaption(caption)) + " works only " + std::string(whenText(when));
}

void sayRefused(Editor& editor, const CommandRule& rule, std::string_view caption)
{
    // A key of a disabled button does nothing, as a click on it does.
    if (rule.when == RunsWhen::ButtonEnabled)
        return;
    editor.controls.ConcludingInfo = refusedText(caption, rule.when);
}

EditBracket openBracket(Editor& editor, Changes changes)
{
    EditBracket bracket;
    if (changes == Changes::OwnChange && editor.history.changeOpen()) {
        // The edit under way is cut short only by a command that acts: a
        // stale "Delete this Line" that does nothing leaves a drag one change.
        bracket.cutShort = takeSnapshot(editor.store, editor.section);
        bracket.before = bracket.cutShort;
        return bracket;
    }
    if (editor.history.changeOpen()) {
        bracket.adding = editor.modes.AddingLine;
        bracket.addingVertices = addingVertices(editor);
        return bracket;
    }
    bracket.before = takeSnapshot(editor.store, editor.section);
    return bracket;
}

void closeBracket(Editor& editor, EditBracket bracket)
{
    UndoHistory& history = editor.history;
    const PolylineStore& store = editor.store;
    const bool underWay = editUnderWay(editor);
    if (bracket.cutShort) {
        if (underWay && sameDrawing(*bracket.cutShort, store, editor.section))
            return;
        endEditAt(editor, *bracket.cutShort);
    }
    if (!bracket.before) {
        if (!underWay)
            history.closeChange(store, editor.section); // a finished line, a drop, a drag cut short
        else if (bracket.adding && editor.modes.AddingLine && addingVertices(editor) > bracket.addingVertices)
            history.forgetUndoneVertices(); // a vertex added: what Undo took back stays taken
        return;
    }
    if (underWay) {
        // A vertex picked up forgets what could be redone, so a drag goes on
        // untouched by Redo; a line begun keeps it until it is finished.
        const bool dragging = editor.modes.DraggingPoint;
        history.openChange(store, editor.section, std::move(*bracket.before));
        if (dragging)
            history.forgetRedo();
        return;
    }
    history.record(std::move(*bracket.before), store, editor.section);
}

} // namespace vrex
