/*
 * On POSIX the arguments are read from argv as it stands after Qt took its options out, so the
 * constructor keeps nothing.
 */
#include "qt/program_arguments.h"

#include <cstdio>

namespace vrex::qt {

ProgramArguments::ProgramArguments(int /*argc*/, char** /*argv*/) {}

std::vector<std::string> ProgramArguments::now(int argc, char** argv) const
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return args;
}

void printForUser(const std::string& text, bool toErrors)
{
    std::FILE* stream = toErrors ? stderr : stdout;
    std::fputs(text.c_str(), stream);
    // Flushed at once, so the text is out before the program goes on.
    std::fflush(stream);
}

} // namespace vrex::qt
