/*
 * The POSIX side draws the expected words from strerror of the matching errno. Its ended process
 * is a forked child that exits at once, and its pipe is a FIFO that is removed when the object
 * goes.
 */
#include "system_failures.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vrex::support {

std::string wordsFor(Failure failure)
{
    switch (failure) {
    case Failure::MissingFile: return std::strerror(ENOENT);
    case Failure::FolderOpened:
    case Failure::FileOverAFolder: return std::strerror(EISDIR);
    case Failure::FolderUnderAFile: return std::strerror(ENOTDIR);
    case Failure::OverlongPath: return std::strerror(ENAMETOOLONG);
    }
    return {};
}

std::string endedProcessId()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    // The child is reaped before its id is returned, so the id names a process that has ended.
    if (child < 0 || ::waitpid(child, nullptr, 0) != child)
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    return std::to_string(child);
}

Pipe::Pipe(const std::string& folder) : path_(folder + "/pipe.csv")
{
    if (::mkfifo(path_.c_str(), 0600) != 0)
        throw std::runtime_error("mkfifo " + path_ + ": " + std::strerror(errno));
}

Pipe::~Pipe() { std::remove(path_.c_str()); }

} // namespace vrex::support
