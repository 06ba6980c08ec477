#include "qt/platform_services.h"
#include "qt/system_text.h"
#include "shell/display_check.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <string_view>
#include <utility>

namespace vrex::qt {

namespace {

// Closes the descriptor and removes the half-written file, keeping errno.
void abandon(int fd, const std::string& tempPath)
{
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    ::unlink(tempPath.c_str());
    errno = error;
}

bool writeAll(int fd, const std::string& content)
{
    const char* at = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A fresh file beside the target, so that the rename stays on one file
// system; never one a link names.
int createTemporary(const std::string& path, std::string& tempPath, mode_t mode)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + ".vrex-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// The file a chain of symbolic links finally names (path itself when it is
// no link), so that the new file replaces that one and the links stay; a
// link that names nothing yet names the file to create. Sets errno and
// returns nothing for a loop.
std::optional<std::string> finalTarget(std::string path)
{
    constexpr int MostLinks = 40; // as the kernel follows
    for (int links = 0;; ++links) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path; // whatever stops lstat stops the write too, with its reason
        if (links == MostLinks) {
            errno = ELOOP;
            return std::nullopt;
        }
        std::string target(static_cast<std::size_t>(st.st_size) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0)
            return std::nullopt;
        if (static_cast<std::size_t>(n) == target.size())
            continue; // the link changed under us: read it again
        target.resize(static_cast<std::size_t>(n));
        const std::size_t slash = path.find_last_of('/');
        if (target.starts_with('/') || slash == std::string::npos) {
            path = std::move(target);
        } else {
            path.resize(slash + 1); // the link's folder
            path += target;
        }
    }
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

void syncFolderOf(const std::string& path)
{
    const std::string folder = folderOf(path);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Root may write any file, so the mode's bits tell too: a file made
// read-only was made so on purpose.
bool readOnly(const std::string& path, const struct stat& st)
{
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || (::access(path.c_str(), W_OK) != 0 && errno == EACCES);
}

// Every step that can meet a full disk (the writes, the flush to the disk,
// the close) is checked before the new file takes the old one's place; the
// rename replaces whatever has the name, a link as well as a file.
std::optional<std::string> replaceWhole(const std::string& path, const std::string& content, mode_t mode,
                                        const struct stat* old, WriteReach reach)
{
    const bool toDisk = reach == WriteReach::ToDisk;
    std::string tempPath;
    const int fd = createTemporary(path, tempPath, mode);
    if (fd < 0)
        return reasonOf(errno);
    if (old)
        ::fchmod(fd, old->st_mode & 07777); // the replacement keeps the file's permissions
    if (!writeAll(fd, content) || (toDisk && ::fsync(fd) != 0)) {
        abandon(fd, tempPath);
        return reasonOf(errno);
    }
    if (::close(fd) != 0) {
        abandon(-1, tempPath);
        return reasonOf(errno);
    }
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        abandon(-1, tempPath);
        return reasonOf(errno);
    }
    if (toDisk)
        syncFolderOf(path);
    return std::nullopt;
}

} // namespace

// The paths are used byte for byte: a profile folder whose name is not valid
// text must still be reached, which a path made into a QString cannot do.
std::optional<std::string> writeWholeFile(const std::string& path, const std::string& content, WriteReach reach)
{
    return replaceWhole(path, content, 0600, nullptr, reach);
}

std::optional<std::string> writeUsersFile(const std::string& named, const std::string& content)
{
    const std::optional<std::string> target = finalTarget(named);
    if (!target)
        return reasonOf(errno);
    struct stat old {};
    if (::stat(target->c_str(), &old) != 0)
        return replaceWhole(*target, content, 0666, nullptr, WriteReach::ToDisk);
    if (!S_ISREG(old.st_mode))
        return std::string(NotRegularReason);
    if (readOnly(*target, old))
        return std::string(ReadOnlyReason);
    return replaceWhole(*target, content, 0666, &old, WriteReach::ToDisk);
}

void sweepDeadWriters(const std::string& path)
{
    const std::optional<std::string> target = finalTarget(path);
    if (!target)
        return;
    const std::string folder = folderOf(*target);
    const std::string name = target->substr(target->find_last_of('/') + 1);
    sweepDeadWritersOf(folder, name);
}

// As the desktop's own folders are named: XDG_DOCUMENTS_DIR in
// user-dirs.dirs, else ~/Documents; read as bytes, never as text.
std::optional<std::string> documentsFolder()
{
    const std::optional<std::string> home = environmentValue("HOME");
    if (!home || home->empty())
        return std::nullopt;
    std::optional<std::string> config = environmentValue("XDG_CONFIG_HOME");
    if (!config || !config->starts_with('/'))
        config = *home + "/.config";
    const FileStart dirs = readFileStart(*config + "/user-dirs.dirs", 64 * 1024);
    std::istringstream lines(dirs.bytes.value_or(""));
    constexpr std::string_view Key = "XDG_DOCUMENTS_DIR=";
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(Key))
            continue;
        std::string value = line.substr(Key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.starts_with("$HOME"))
            value.replace(0, 5, *home);
        if (value.starts_with('/'))
            return value;
    }
    return *home + "/Documents";
}

// Byte for byte as writeWholeFile. Only a regular file is read: a pipe or a
// device named by mistake would keep the program waiting or reading for ever.
FileStart readFileStart(const std::string& path, std::size_t maxBytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {std::nullopt, reasonOf(errno), errno == ENOENT};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return {std::nullopt, reasonOf(error)};
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return {std::nullopt, S_ISDIR(info.st_mode) ? reasonOf(EISDIR) : std::string("not a regular file")};
    }
    std::string bytes(maxBytes + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return {std::nullopt, reasonOf(error)};
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return {std::move(bytes), {}};
}

std::string fileStamp(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return {};
    return std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec) + " " + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

std::shared_ptr<void> holdFile(const std::string& path)
{
    // Read-only is enough for the lock, and a read-only file is held as well.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat st {};
    // A pipe or device is never locked: nothing writes it either.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {};
    }
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    // The lock goes with the descriptor.
    return std::shared_ptr<void>(new int(fd), [](void* held) {
        const int* descriptor = static_cast<int*>(held);
        ::close(*descriptor);
        delete descriptor;
    });
}

void adaptToSystem(vrex::Services& /*services*/)
{
    // A write past the file-size limit (ulimit -f) must fail with EFBIG like
    // any other failed write; the signal's default would end the program and
    // lose the drawing.
    std::signal(SIGXFSZ, SIG_IGN);
}

std::optional<std::string> missingDisplayMessage(const vrex::Services& services)
{
    return vrex::NoDisplayMessage(services);
}

// The offscreen platform asks fontconfig, as the desktop does.
void prepareOffscreenFonts() {}

} // namespace vrex::qt
