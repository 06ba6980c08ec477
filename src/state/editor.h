#pragma once
// The whole program state, one plain struct per owner. A test builds a fresh
// Editor in one line; the Qt front owns exactly one.

#include "state/control_state.h"
#include "state/display_lists.h"
#include "state/document_state.h"
#include "state/journal_state.h"
#include "state/line_search_state.h"
#include "state/magnifier_state.h"
#include "state/marker_units.h"
#include "state/mode_flags.h"
#include "state/mouse_registers.h"
#include "state/palette.h"
#include "state/point_edit_state.h"
#include "state/polyline_store.h"
#include "state/prompt_failure.h"
#include "state/region_view.h"
#include "state/section.h"
#include "state/services.h"
#include "state/undo_history.h"
#include "state/view_state.h"
#include "state/zoom_state.h"

#include <utility>
#include <vector>

namespace vrex {

// Declared with the drawing (plotting/canvas.h); the state only points at it.
class Canvas;

struct Editor {
    // Without a canvas: enough for everything but drawing.
    Editor() = default;
    explicit Editor(Canvas& c, Services s = {}) : canvas(&c), services(std::move(s)) {}

    PolylineStore store;
    Section section;
    // As the program started: a journal records the section only once it differs.
    Section sectionAtStart;
    FrameClicks frameClicks;
    LineSearchState search;
    PointEditState pointEdit;
    MouseRegisters mouse;
    ModeFlags modes;
    ViewState view;
    Palette palette;
    DisplayLists scene;
    MarkerUnits markerUnits;
    ZoomState zoom;
    MagnifierState magnifier;
    ControlState controls;
    UndoHistory history;
    JournalState journal;
    PromptFailure promptFailure;
    DocumentState document;
    RegionView regionView;

    Canvas* canvas = nullptr;
    Services services;

    // What features add over the scene or hand the canvas before each pass
    // (the reference crosses, the snap mark, the picture's backdrop), in the
    // order they run; set at start-up, walked by the redraw, which knows
    // none of them.
    std::vector<void (*)(Editor&)> beforeEachPass;
};

} // namespace vrex
