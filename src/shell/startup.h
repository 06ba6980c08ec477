#pragma once
// Start-up of the main window.

#include "forms/control_names.h"

#include <string_view>

namespace vrex {

struct Editor;

// The main window's Load event: view, palette, editor state (which shows the
// windows), then the idle command state.
void StartUpSequence(Editor& editor);
void InitialiseEditorState(Editor& editor);
// The half-written copies a killed run left where this program writes, gone.
void sweepHalfWritten(Editor& editor);

// Show order of the top-level windows at start-up.
inline constexpr std::string_view StartUpShowOrder[] = {names::CrossSectionWindow, names::MapWindow, names::ListWindow,
                                                        names::MainWindow};

} // namespace vrex
