#include "shell/line_name_labels.h"

#include "plotting/scene.h"
#include "state/editor.h"

namespace vrex {

void addLineNameLabels(Editor& editor)
{
    const PolylineStore& store = editor.store;
    for (int l = 1; l <= store.CadLineCount; ++l) {
        const CadLine& line = store.CadLines[l];
        if (line.Label.name.empty() || line.PointCount < 1)
            continue;
        // As the scene colours the line: black, or near black and silver while choosing one.
        Long color = 0;
        if (editor.modes.SelectMode)
            color = l == store.SelectedLine ? editor.palette.ColorNearBlack : editor.palette.ColorSilver;
        const CadPoint& first = store.CadPoints[line.PointIds[1]];
        AddLabel(editor.scene, first.X, first.Y, line.Label.name, color);
    }
}

} // namespace vrex
