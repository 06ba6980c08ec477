/*
 * On Windows the expected words come from qt::reasonOf for a system error code, except for a
 * folder opened as a file, which has fixed words. The ended process is a hidden command
 * interpreter that exits and is waited for. The pipe is a named pipe called after this process's
 * id; the folder argument is ignored, and the handle is closed when the object goes.
 */
#include "system_failures.h"

#include "qt/system_text.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <stdexcept>
#include <string>

namespace vrex::support {

std::string wordsFor(Failure failure)
{
    switch (failure) {
    case Failure::MissingFile: return qt::reasonOf(ERROR_FILE_NOT_FOUND);
    case Failure::FolderOpened: return "a folder, not a file";
    case Failure::FolderUnderAFile: return qt::reasonOf(ERROR_PATH_NOT_FOUND);
    case Failure::FileOverAFolder: return qt::reasonOf(ERROR_ACCESS_DENIED);
    // An overlong path is given the same words as a missing folder, ERROR_PATH_NOT_FOUND.
    case Failure::OverlongPath: return qt::reasonOf(ERROR_PATH_NOT_FOUND);
    }
    return {};
}

// A command interpreter told to exit at once, waited for.
std::string endedProcessId()
{
    std::wstring command = L"cmd.exe /c exit";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                          &startup, &process))
        throw std::runtime_error("CreateProcess: " + qt::reasonOf(::GetLastError()));
    ::WaitForSingleObject(process.hProcess, INFINITE);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return std::to_string(process.dwProcessId);
}

Pipe::Pipe(const std::string& /*folder*/) : path_("\\\\.\\pipe\\vrex-test-" + std::to_string(::GetCurrentProcessId()))
{
    const HANDLE pipe =
        ::CreateNamedPipeW(qt::wide(path_).c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 0, 4096, 0, nullptr);
    if (pipe == INVALID_HANDLE_VALUE)
        throw std::runtime_error("CreateNamedPipe " + path_ + ": " + qt::reasonOf(::GetLastError()));
    handle_ = pipe;
}

Pipe::~Pipe() { ::CloseHandle(handle_); }

} // namespace vrex::support
