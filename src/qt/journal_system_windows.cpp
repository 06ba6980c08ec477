#include "qt/journal_system.h"
#include "qt/system_text.h"
#include "qt/windows_handle.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdlib>
#include <cwchar>

namespace vrex::qt::journal_system {

namespace {

HANDLE handleOf(Lock lock) { return reinterpret_cast<HANDLE>(lock); }

// Shared for deleting and renaming, so that the lock file can be renamed and
// removed while held; the lock itself is what keeps other copies off. A
// reparse point in a lock's place is opened as itself, never what it names.
HANDLE openLockFile(const std::wstring& path, DWORD disposition)
{
    return ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, disposition,
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

// Its first byte, exclusively, without waiting; released by the system when
// the handle closes, also when the process is killed.
bool lockHandle(HANDLE file)
{
    OVERLAPPED at{};
    return ::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

bool isSeparator(char c) { return c == '\\' || c == '/'; }

} // namespace

std::string inFolder(const std::string& folder, const std::string& name) { return folder + "\\" + name; }

std::optional<std::string> makeFolders(const std::string& path)
{
    // Each part in turn; a part that cannot be made (a drive's root, a
    // network share) may exist all the same, so only the whole is judged.
    DWORD lastError = ERROR_PATH_NOT_FOUND;
    for (std::size_t at = 1; at <= path.size(); ++at) {
        if (at < path.size() && !isSeparator(path[at]))
            continue;
        const std::wstring part = wide(path.substr(0, at));
        if (!::CreateDirectoryW(part.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
            lastError = ::GetLastError();
    }
    const DWORD attributes = ::GetFileAttributesW(wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return reasonOf(lastError);
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return reasonOf(ERROR_DIRECTORY);
    return std::nullopt;
}

std::optional<NewLock> createLock(const std::string& path)
{
    const std::wstring named = wide(path);
    const std::wstring unnamed = wide(path + "-new");
    if (exists(path))
        return std::nullopt;
    UniqueHandle file{openLockFile(unnamed, CREATE_NEW)};
    if (!file) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
            return std::nullopt;
        return NewLock{NoLock, reasonOf(error)};
    }
    if (!lockHandle(file.get()) || !::MoveFileExW(unnamed.c_str(), named.c_str(), MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = ::GetLastError();
        file.close(); // first: an open file would only be marked for deletion
        ::DeleteFileW(unnamed.c_str());
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
            return std::nullopt; // named meanwhile by another copy
        return NewLock{NoLock, reasonOf(error)};
    }
    return NewLock{reinterpret_cast<Lock>(file.release()), std::nullopt};
}

TakenLock takeLock(const std::string& path)
{
    UniqueHandle file{openLockFile(wide(path), OPEN_EXISTING)};
    if (!file)
        return {};
    if (!lockHandle(file.get()))
        return {NoLock, ::GetLastError() == ERROR_LOCK_VIOLATION};
    return {reinterpret_cast<Lock>(file.release()), false};
}

void closeLock(Lock lock)
{
    if (lock != NoLock)
        ::CloseHandle(handleOf(lock));
}

bool exists(const std::string& path) { return ::GetFileAttributesW(wide(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

void removeFile(const std::string& path) { ::DeleteFileW(wide(path).c_str()); }

bool renameFile(const std::string& from, const std::string& to)
{
    return ::MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    const UniqueFind search{::FindFirstFileW(wide(inFolder(folder, "*")).c_str(), &found)};
    if (!search)
        return names;
    do {
        names.push_back(narrow(found.cFileName, std::wcslen(found.cFileName)));
    } while (::FindNextFileW(search.get(), &found));
    return names;
}

std::optional<std::int64_t> changedAt(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(wide(path).c_str(), GetFileExInfoStandard, &data))
        return std::nullopt;
    // FILETIME counts 100 ns from 1601.
    constexpr std::int64_t From1601To1970 = 116444736000000000;
    const std::int64_t ticks = (static_cast<std::int64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                               static_cast<std::int64_t>(data.ftLastWriteTime.dwLowDateTime);
    return (ticks - From1601To1970) * 100;
}

std::string processId() { return std::to_string(::GetCurrentProcessId()); }

// An id no process has is refused as a parameter; one that has ended but is
// still held open by someone answers with its exit code.
bool processGone(const std::string& pid)
{
    char* end = nullptr;
    const unsigned long id = std::strtoul(pid.c_str(), &end, 10);
    if (*end != '\0' || id == 0)
        return false;
    const HANDLE opened = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (!opened) // NULL, not INVALID_HANDLE_VALUE, on failure
        return ::GetLastError() == ERROR_INVALID_PARAMETER;
    const UniqueHandle process{opened};
    DWORD code = 0;
    return ::GetExitCodeProcess(process.get(), &code) != 0 && code != STILL_ACTIVE;
}

// Failing that, the writer merely runs at the usual priority.
void lowerThreadPriority() { (void)::SetThreadPriority(::GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL); }

} // namespace vrex::qt::journal_system
