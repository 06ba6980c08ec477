#include "qt/program_arguments.h"
#include "qt/system_text.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <cwchar>

namespace vrex::qt {

ProgramArguments::ProgramArguments(int argc, char** argv) : given_(argv, argv + argc)
{
    int count = 0;
    wchar_t** wideArgs = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!wideArgs)
        return;
    for (int i = 0; i < count; ++i)
        wide_.push_back(narrow(wideArgs[i], std::wcslen(wideArgs[i])));
    ::LocalFree(wideArgs);
}

// Qt takes its options out of argv by moving the other pointers down: each
// one left is found among main's by identity, not by its (lossy) text.
std::vector<std::string> ProgramArguments::now(int argc, char** argv) const
{
    // The C runtime and the shell split the command line alike; were they to
    // disagree on the count, only argv could be trusted.
    const bool paired = wide_.size() == given_.size();
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const auto at = std::find(given_.begin(), given_.end(), argv[i]);
        if (paired && at != given_.end())
            args.push_back(wide_[static_cast<std::size_t>(at - given_.begin())]);
        else
            args.emplace_back(argv[i]);
    }
    return args;
}

void printForUser(const std::string& text, bool toErrors)
{
    const DWORD which = toErrors ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    HANDLE out = ::GetStdHandle(which);
    // Started from a console without redirection: borrow that console.
    if ((out == nullptr || out == INVALID_HANDLE_VALUE) && ::AttachConsole(ATTACH_PARENT_PROCESS))
        out = ::GetStdHandle(which);
    if (out == nullptr || out == INVALID_HANDLE_VALUE)
        return;
    DWORD mode = 0;
    DWORD written = 0;
    if (::GetConsoleMode(out, &mode)) {
        // A console shows UTF-16 whatever its code page.
        const std::wstring wideText = wide(text);
        ::WriteConsoleW(out, wideText.data(), static_cast<DWORD>(wideText.size()), &written, nullptr);
        return;
    }
    ::WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

} // namespace vrex::qt
