#include "qt/magnifier_source.h"

#include "qt/picture_file.h"
#include "qt/picture_reader.h"

#include <QFile>
#include <QImageReader>

#include <cstdint>
#include <memory>

namespace vrex::qt {

namespace {

// A reader on the picture's file, opened as the canvas opens it: by the
// path's own bytes, a regular file only, within the allocation its size
// needs. Null when the file cannot be opened.
std::unique_ptr<QImageReader> readerOf(const std::string& path, QFile& file)
{
    if (openPictureFile(path, file).fault != vrex::Canvas::PictureFault::None)
        return nullptr;
    auto reader = std::make_unique<QImageReader>(&file);
    reader->setAutoTransform(true); // as the canvas shows it
    const QSize size = reader->size();
    if (size.isValid())
        reader->setAllocationLimit(allocationLimitFor(std::int64_t(size.width()) * size.height()));
    return reader;
}

} // namespace

void MagnifierSource::open(const std::string& path)
{
    if (path == path_)
        return;
    path_ = path;
    whole_ = QImage();
    size_ = QSize();
    QFile file;
    const std::unique_ptr<QImageReader> reader = readerOf(path, file);
    if (!reader)
        return;
    size_ = reader->size();
    if (!size_.isValid() || double(size_.width()) * size_.height() > MostKeptPixels)
        return;
    whole_ = reader->read();
    ++wholeReads_;
    if (!whole_.isNull())
        size_ = whole_.size();
}

QSize MagnifierSource::size(const std::string& path)
{
    open(path);
    return size_.isValid() ? size_ : QSize();
}

QImage MagnifierSource::spot(const std::string& path, QRect rect)
{
    open(path);
    rect = rect.intersected(QRect(QPoint(0, 0), size_));
    if (rect.isEmpty())
        return {};
    if (!whole_.isNull()) {
        const QImage::Format format = whole_.format();
        if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32)
            return whole_.copy(rect);
        // Its own pixels where they lie, not copied at every move.
        return QImage(whole_.constScanLine(rect.top()) + rect.left() * qsizetype(sizeof(QRgb)), rect.width(),
                      rect.height(), whole_.bytesPerLine(), format);
    }
    QFile file;
    const std::unique_ptr<QImageReader> reader = readerOf(path, file);
    if (!reader)
        return {};
    reader->setClipRect(rect);
    return reader->read();
}

} // namespace vrex::qt
