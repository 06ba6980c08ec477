/*
 * Builds the two messages shown when no display can be used, both from the same three environment
 * variables read through the services.
 */
#include "shell/display_check.h"

namespace vrex {

std::optional<std::string> NoDisplayMessage(const Services& services)
{
    // Any one of the three with a non-empty value counts as a display named, even when only
    // QT_QPA_PLATFORM is set.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const std::optional<std::string> value = services.environment(name);
        if (value && !value->empty())
            return std::nullopt;
    }
    return "vrex-graphics: no display found: neither DISPLAY nor WAYLAND_DISPLAY is set.\n"
           "Start it from a desktop session, or name the display to open its windows on,\n"
           "for example DISPLAY=:0 vrex-graphics (X11) or WAYLAND_DISPLAY=wayland-0 vrex-graphics (Wayland).\n";
}

std::string UnreachableDisplayMessage(const Services& services)
{
    std::string named;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const std::optional<std::string> value = services.environment(name);
        if (value && !value->empty())
            named += (named.empty() ? "" : ", ") + std::string(name) + "=" + *value;
    }
    return "vrex-graphics: the display could not be opened (" + named +
           "): nothing answers there.\n"
           "Start it from a running desktop session, or name a display that runs,\n"
           "for example DISPLAY=:0 vrex-graphics (X11) or WAYLAND_DISPLAY=wayland-0 vrex-graphics (Wayland).\n";
}

} // namespace vrex
