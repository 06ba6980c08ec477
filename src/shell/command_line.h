#pragma once
// What the program's command line asks for, and the texts it answers with:
// the usage, the version and the About text, the same on every system.

#include "state/services.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vrex {

std::string_view programVersion();

struct CommandLineRequest {
    enum class Action {
        Run,          // open the windows, and the file if one is named
        PrintVersion, // print the text to stdout and leave with 0
        PrintHelp,    // likewise
        Refuse,       // print the text to stderr and leave with 2, no window opened
    };
    Action action = Action::Run;
    std::optional<std::string> file;
    std::string text;
};

// args: what follows the program's name, the window system's own options
// already taken out. "--" ends the options, so a file named "-x" opens too.
CommandLineRequest readCommandLine(std::span<const std::string> args);

// What About shows: the version, the licence and where the program's files go.
std::string aboutText(const Services& services);

struct Editor;
// F1: About, beside the drawing, which stays as it was.
void AboutPressed(Editor& editor);
inline constexpr const char* AboutTitle = "About Vrex graphics";

} // namespace vrex
