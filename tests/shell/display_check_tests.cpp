// Before the toolkit starts: a display named by any of the three variables
// lets it start; none, or only empty values, is said plainly.

#include "fake_environment.h"

#include "shell/display_check.h"

#include <gtest/gtest.h>

#include <map>

namespace vrex {
namespace {

TEST(DisplayCheck, ADisplayNamedByAnyVariableLetsTheProgramStart)
{
    const struct {
        const char* what;
        std::map<std::string, std::string> environment;
        bool found;
    } cases[] = {
        {"nothing set", {}, false},
        {"only empty values", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}, false},
        {"an X display", {{"DISPLAY", ":0"}}, true},
        {"a Wayland display", {{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {"a Qt platform", {{"QT_QPA_PLATFORM", "offscreen"}}, true},
        {"others only", {{"HOME", "/home/ann"}, {"XDG_SESSION_TYPE", "x11"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Services services;
        services.environment = support::environmentOf(c.environment);
        const std::optional<std::string> message = NoDisplayMessage(services);
        EXPECT_EQ(!message, c.found);
        if (message) {
            EXPECT_NE(message->find("no display found"), std::string::npos);
            EXPECT_NE(message->find("DISPLAY=:0"), std::string::npos) << "says how to give one";
        }
    }
}

} // namespace
} // namespace vrex
