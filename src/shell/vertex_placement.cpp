/*
 * Decides where a vertex goes. A click takes the pointer when snapping is off, else a snap target
 * from the store, else a snap to the model box. A vertex held by the arrow keys sits at the
 * pointer plus the offset they added.
 */
#include "shell/vertex_placement.h"

#include "model/regions.h"
#include "model/snapping.h"
#include "state/editor.h"

#include <optional>

namespace vrex {

Vertex clickPosition(const Editor& editor, Vertex pointer, Integer skipLine)
{
    if (!editor.section.snapping)
        return pointer;
    const std::optional<SnapTarget> target = FindSnapTarget(editor.store, pointer, skipLine);
    if (target)
        return target->at;
    const Section& s = editor.section;
    // When the box snap gives nothing, the pointer stands.
    return snapToModelBox(modelBox(s.frame, s.modelBottom), pointer, SnapReach).value_or(pointer);
}

bool placedByKeys(const Editor& editor) { return editor.modes.DraggingPoint && !(editor.pointEdit.Offset == Vertex{}); }

Vertex heldPosition(const Editor& editor)
{
    const Vertex pointer = mousePosition(editor.mouse);
    const Vertex offset = editor.pointEdit.Offset;
    return {addInteger(pointer.X, offset.X), addInteger(pointer.Y, offset.Y)};
}

} // namespace vrex
