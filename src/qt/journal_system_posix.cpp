/*
 * POSIX side of the journal's system calls. Folders are made with mode 0700 and refused when
 * another user owns them or group or others can write there. A lock is an exclusive non-blocking
 * flock on an open descriptor, which the kernel releases when the descriptor closes or the process
 * ends. A new lock file is made under a "-new" name with O_EXCL, locked, and only then renamed
 * into place. Listings, change times, process ids and liveness come from readdir, stat, getpid and
 * kill.
 */
#include "qt/journal_system.h"
#include "qt/system_text.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vrex::qt::journal_system {

std::string inFolder(const std::string& folder, const std::string& name) { return folder + "/" + name; }

// Private to the user, as the state folder should be.
std::optional<std::string> makeFolders(const std::string& path)
{
    // Starting at 1 skips a leading '/': for "/a/b" the parts made are "/a" and then "/a/b", the
    // last when at reaches the size.
    for (std::size_t at = 1; at <= path.size(); ++at) {
        if (at < path.size() && path[at] != '/')
            continue;
        const std::string part = path.substr(0, at);
        // An existing part is no failure; the stat below judges only the whole path.
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return reasonOf(errno);
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return reasonOf(errno);
    if (!S_ISDIR(st.st_mode))
        return reasonOf(ENOTDIR);
    // Made by someone else first, as in a state folder shared by all.
    if (st.st_uid != ::geteuid())
        return std::string("the folder belongs to another user");
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return std::string("other users can write in the folder");
    return std::nullopt;
}

std::optional<NewLock> createLock(const std::string& path)
{
    const std::string unnamed = path + "-new";
    // rename replaces an existing target, so a name already taken is refused here.
    if (exists(path))
        return std::nullopt;
    const int fd = ::open(unnamed.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST ? std::nullopt : std::optional<NewLock>(NewLock{NoLock, reasonOf(errno)});
    // On either failure the unnamed file is closed and removed; errno is saved first, since close
    // and unlink may change it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(unnamed.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(unnamed.c_str());
        return NewLock{NoLock, reasonOf(error)};
    }
    return NewLock{fd, std::nullopt};
}

TakenLock takeLock(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return {};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Only EWOULDBLOCK counts as held by another; any other error is reported as free and
        // unlocked.
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return {NoLock, held};
    }
    return {fd, false};
}

void closeLock(Lock lock)
{
    if (lock != NoLock)
        ::close(static_cast<int>(lock));
}

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

void removeFile(const std::string& path) { ::unlink(path.c_str()); }

bool renameFile(const std::string& from, const std::string& to) { return ::rename(from.c_str(), to.c_str()) == 0; }

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            names.emplace_back(entry->d_name);
        ::closedir(dir);
    }
    return names;
}

std::optional<std::int64_t> changedAt(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    // Example: 2 s and 5 ns give 2'000'000'005.
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

std::string processId() { return std::to_string(::getpid()); }

// EPERM is a running process of another user's.
bool processGone(const std::string& pid)
{
    char* end = nullptr;
    const long id = std::strtol(pid.c_str(), &end, 10);
    // Empty or trailing text, zero, negatives and ids beyond pid_t are never called gone.
    if (*end != '\0' || id <= 0 || id > std::numeric_limits<pid_t>::max())
        return false;
    // Signal 0 only checks the id; ESRCH alone means ended.
    return ::kill(static_cast<pid_t>(id), 0) != 0 && errno == ESRCH;
}

// Failing that, the writer merely runs at the usual priority.
void lowerThreadPriority() { (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10); }

} // namespace vrex::qt::journal_system
