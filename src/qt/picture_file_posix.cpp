#include "qt/picture_file.h"

#include "qt/system_text.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vrex::qt {

namespace {

using Fault = vrex::Canvas::PictureFault;

vrex::Canvas::PictureRead unreadable(int error)
{
    if (error == ENOENT || error == ENOTDIR)
        return {Fault::Unreadable, "no such file"};
    if (error == EACCES)
        return {Fault::Unreadable, "permission denied"};
    return {Fault::Unreadable, reasonOf(error)};
}

// Asked of the type before the file is opened, and of what was opened after.
vrex::Canvas::PictureRead checkType(const struct stat& info)
{
    if (!S_ISREG(info.st_mode))
        return {Fault::NotRegularFile, {}};
    if (info.st_size == 0)
        return {Fault::Empty, {}};
    return {};
}

} // namespace

vrex::Canvas::PictureRead openPictureFile(const std::string& path, QFile& file)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return unreadable(errno);
    if (auto refused = checkType(info); refused.fault != Fault::None)
        return refused;
    // Not blocking, in case the name has become a FIFO since it was looked at.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return unreadable(errno);
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return unreadable(error);
    }
    if (auto refused = checkType(info); refused.fault != Fault::None) {
        ::close(fd);
        return refused;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The descriptor, not the name: Qt's names are text, and this one may be any bytes.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {Fault::Unreadable, file.errorString().toStdString()};
    }
    return {};
}

} // namespace vrex::qt
