/*
 * Opens a picture's file on Windows by its UTF-8 path as a QString. It refuses a missing name,
 * anything but a regular file, and an empty file before opening.
 */
#include "qt/picture_file.h"

#include "qt/system_text.h"

#include <QFileInfo>

namespace vrex::qt {

vrex::Canvas::PictureRead openPictureFile(const std::string& path, QFile& file)
{
    using Fault = vrex::Canvas::PictureFault;
    const QString name = pathText(path); // UTF-16 of the UTF-8: every name is reached
    const QFileInfo info(name);
    if (!info.exists())
        return {Fault::Unreadable, "no such file"};
    if (!info.isFile())
        return {Fault::NotRegularFile, {}};
    if (info.size() == 0)
        return {Fault::Empty, {}};
    file.setFileName(name);
    // A failed open reports "permission denied" only when the file is unreadable; otherwise Qt's
    // own reason is passed on.
    if (!file.open(QIODevice::ReadOnly))
        return {Fault::Unreadable, info.isReadable() ? file.errorString().toStdString() : "permission denied"};
    return {};
}

} // namespace vrex::qt
