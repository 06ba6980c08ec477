#include "shell/replace_drawing.h"

#include "shell/command_buttons.h"
#include "shell/mouse_input.h"
#include "state/editor.h"

#include <utility>

namespace vrex {

void replaceDrawing(Editor& editor, const PolylineStore& drawing)
{
    DrawingSnapshot before = takeSnapshot(editor.store);
    editor.store = drawing;
    editor.history.record(std::move(before), editor.store);
    ResetCommandState(editor); // "Modify a Line" follows the new line count
    RedrawAfterClick(editor);
}

} // namespace vrex
