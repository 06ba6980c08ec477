#include "system_failures.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>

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

Pipe::Pipe(const std::string& folder) : path_(folder + "/pipe.csv")
{
    if (::mkfifo(path_.c_str(), 0600) != 0)
        throw std::runtime_error("mkfifo " + path_ + ": " + std::strerror(errno));
}

Pipe::~Pipe() { std::remove(path_.c_str()); }

} // namespace vrex::support
