#pragma once
// The few system calls under the journal's files, one source file per system:
// the folder, the lock files, the folder's names and a file's last change.
// Paths are the core's UTF-8 bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vrex::qt::journal_system {

// No call here follows a symbolic link (on Windows a reparse point) at the
// file's own name: the state folder's names are the program's own.

// A lock file held open for the run: the system releases its lock when the
// handle is closed or the process ends, however it ends.
using Lock = std::intptr_t;
constexpr Lock NoLock = -1;

std::string inFolder(const std::string& folder, const std::string& name);

// Makes each missing folder of the path, private to the user; the reason
// when it is no folder after, or on Linux one that another user owns or
// that group or others can write to: there, another user could put a link
// in place of a journal, or read the drawing.
std::optional<std::string> makeFolders(const std::string& path);

// A new lock file at path, locked before it has that name so that no other
// copy ever sees it free. Nothing when the name is taken (try another).
struct NewLock {
    Lock lock = NoLock;
    std::optional<std::string> failure;
};
std::optional<NewLock> createLock(const std::string& path);

// The existing lock file at path, locked; NoLock when it cannot be, and then
// heldElsewhere says whether a running program holds it.
struct TakenLock {
    Lock lock = NoLock;
    bool heldElsewhere = false;
};
TakenLock takeLock(const std::string& path);
void closeLock(Lock lock);

bool exists(const std::string& path);
void removeFile(const std::string& path);
// Gives from the name to, in one step; false when it cannot.
bool renameFile(const std::string& from, const std::string& to);
std::vector<std::string> namesIn(const std::string& folder);
// Nanoseconds since 1970 of the file's last change.
std::optional<std::int64_t> changedAt(const std::string& path);

std::string processId();
// Whether the process with this id has ended; a running one, another user's
// included, is not, and neither is one that cannot be told.
bool processGone(const std::string& pid);
// For the writer's thread: below the interface's, where the system allows.
void lowerThreadPriority();

} // namespace vrex::qt::journal_system
