#pragma once
// Which section document the drawing is, and whether what the user sees is
// kept somewhere: in the document, or in the export file when that holds
// all of it. The work is compared as the drawing and its section stand,
// without the settings that are how the user works (snapping); compared,
// not written out, so that asking after every event costs no text.

#include "state/polyline_store.h"
#include "state/undo_history.h"

#include <optional>
#include <string>

namespace vrex {

// The work at one moment: the lines with their names, the section and the
// limits it was held to.
struct KeptWork {
    DrawingSnapshot drawing;
    DrawingLimits limits;
};

struct DocumentState {
    std::string path;                 // empty: never saved
    std::string stamp;                // its file as last opened or saved there
    std::optional<KeptWork> saved;    // as last saved to it, opened from it, or begun
    std::optional<KeptWork> exported; // when the export file last held all of it
};

} // namespace vrex
