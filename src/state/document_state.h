#pragma once
// Which section document the drawing is, and whether what the user sees is
// kept somewhere: in the document, or in the export file when that holds
// all of it. The work is compared as the document's text, without the
// settings that are how the user works (snapping).

#include <string>

namespace vrex {

struct DocumentState {
    std::string path;         // empty: never saved
    std::string stamp;        // its file as last opened or saved there
    std::string savedWork;    // the work as last saved to it, opened from it, or begun
    std::string exportedWork; // the work when the export file last held all of it
    bool changedShown = false;
};

} // namespace vrex
