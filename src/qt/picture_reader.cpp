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

QSize fittedSize(QSize picture, QSize fitIn)
{
    if (picture.isEmpty() || fitIn.isEmpty())
        return {};
    const double scale = std::min(double(fitIn.width()) / picture.width(), double(fitIn.height()) / picture.height());
    return {std::max(1, int(std::lround(picture.width() * scale))),
            std::max(1, int(std::lround(picture.height() * scale)))};
}

FittedPicture readFittedPicture(const std::string& path, QSize fitIn, double maxPixels)
{
    FittedPicture fitted;
    const QString file = qpath(path);
    fitted.read = checkFile(file);
    if (fitted.read.fault != Fault::None)
        return fitted;
    // One reader, one open: the header's size, then the pixels from the same device.
    QImageReader reader(file);
    configure(reader);
    if (!reader.canRead()) {
        fitted.read = {Fault::NotPicture, {}};
        return fitted;
    }
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        fitted.read = {Fault::Damaged, reader.errorString().toStdString()};
        return fitted;
    }
    fitted.read.width = size.width();
    fitted.read.height = size.height();
    if (double(size.width()) * size.height() > maxPixels) {
        fitted.read.fault = Fault::TooLarge;
        return fitted;
    }
    reader.setScaledSize(fittedSize(size, fitIn));
    fitted.image = reader.read();
    if (fitted.image.isNull()) {
        fitted.read = {Fault::Damaged, reader.errorString().toStdString()};
        return fitted;
    }
    fitted.image.convertTo(QImage::Format_RGB32);
    return fitted;
}

} // namespace vrex::qt
