#pragma once
// The command line as the core reads it, and the answers printed where the
// user who typed it sees them. One source file per system.

#include <string>
#include <vector>

namespace vrex::qt {

// Made from main's arguments before the application object, which takes
// Qt's own options out of argv.
class ProgramArguments {
public:
    ProgramArguments(int argc, char** argv);

    // What follows the program's name in argv as it is now, as the core's
    // path strings: on Linux the bytes as given; on Windows each argument as
    // the UTF-16 command line gives it, in UTF-8 (argv there is in the ANSI
    // code page, which cannot hold most users' file names).
    std::vector<std::string> now(int argc, char** argv) const;

private:
    std::vector<char*> given_;      // argv's pointers as main had them
    std::vector<std::string> wide_; // on Windows, the same arguments from the UTF-16 command line
};

// text on stdout, or stderr when toErrors. A Windows window program has no
// console of its own: it writes to the one it was started from, if any.
void printForUser(const std::string& text, bool toErrors);

} // namespace vrex::qt
