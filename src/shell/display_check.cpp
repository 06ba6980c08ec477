#include "shell/display_check.h"

namespace vrex {

std::optional<std::string> NoDisplayMessage(const Services& services)
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const std::optional<std::string> value = services.environment(name);
        if (value && !value->empty())
            return std::nullopt;
    }
    return "vrex-graphics: no display found: neither DISPLAY nor WAYLAND_DISPLAY is set.\n"
           "Start it from a desktop session, or name the display to open its windows on,\n"
           "for example DISPLAY=:0 vrex-graphics (X11) or WAYLAND_DISPLAY=wayland-0 vrex-graphics (Wayland).\n";
}

} // namespace vrex
