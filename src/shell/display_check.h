#pragma once
// Whether there is a display to open the windows on, asked before the
// toolkit starts: without one it would abort with a message about plugins.

#include "state/services.h"

#include <optional>
#include <string>

namespace vrex {

// What to tell the user when neither DISPLAY, WAYLAND_DISPLAY nor
// QT_QPA_PLATFORM names a display (an empty value names none); nothing when
// one does. Not asked on Windows, which always has its display.
std::optional<std::string> NoDisplayMessage(const Services& services);

// What to tell the user when the display named cannot be opened (no server
// answers there, or no platform can be started on it).
std::string UnreachableDisplayMessage(const Services& services);

} // namespace vrex
