#include "qt/picture_reader.h"

#include "qt/system_text.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace vrex::qt {

namespace {

using Fault = vrex::Canvas::PictureFault;

QString qpath(const std::string& path) { return pathText(path); }

// Why the file cannot be a picture before anything is read from it, or None.
vrex::Canvas::PictureRead checkFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {Fault::Unreadable, "no such file"};
    if (!info.isFile())
        return {Fault::NotRegularFile, {}};
    if (info.size() == 0)
        return {Fault::Empty, {}};
    if (!info.isReadable())
        return {Fault::Unreadable, "permission denied"};
    return {};
}

void configure(QImageReader& reader)
{
    // A picture saved under another ending is still read for what it is.
    reader.setDecideFormatFromContent(true);
}

} // namespace

vrex::Canvas::PictureRead readPictureHeader(const std::string& path)
{
    const QString file = qpath(path);
    vrex::Canvas::PictureRead read = checkFile(file);
    if (read.fault != Fault::None)
        return read;
    QImageReader reader(file);
    configure(reader);
    if (!reader.canRead())
        return {Fault::NotPicture, {}};
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return {Fault::Damaged, reader.errorString().toStdString()};
    read.width = size.width();
    read.height = size.height();
    return read;
}

QSize fittedSize(QSize picture, QSize fitIn)
{
    if (picture.isEmpty() || fitIn.isEmpty())
        return {};
    const double scale = std::min(double(fitIn.width()) / picture.width(), double(fitIn.height()) / picture.height());
    return {std::max(1, int(std::lround(picture.width() * scale))),
            std::max(1, int(std::lround(picture.height() * scale)))};
}

FittedPicture readFittedPicture(const std::string& path, QSize fitIn)
{
    FittedPicture fitted;
    fitted.read = readPictureHeader(path);
    if (fitted.read.fault != Fault::None)
        return fitted;
    QImageReader reader(qpath(path));
    configure(reader);
    reader.setScaledSize(fittedSize(QSize(fitted.read.width, fitted.read.height), fitIn));
    fitted.image = reader.read();
    if (fitted.image.isNull()) {
        fitted.read = {Fault::Damaged, reader.errorString().toStdString()};
        return fitted;
    }
    fitted.image.convertTo(QImage::Format_RGB32);
    return fitted;
}

} // namespace vrex::qt
