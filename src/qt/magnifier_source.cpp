#include "qt/magnifier_source.h"

#include <QImageReader>
#include <QString>

namespace vrex::qt {

namespace {

QString fileName(const std::string& path)
{
    return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

} // namespace

void MagnifierSource::open(const std::string& path)
{
    if (path == path_)
        return;
    path_ = path;
    whole_ = QImage();
    QImageReader reader(fileName(path));
    reader.setAutoTransform(true); // as the canvas shows it
    size_ = reader.size();
    if (!size_.isValid() || double(size_.width()) * size_.height() > MostKeptPixels)
        return;
    whole_ = reader.read();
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
    if (!whole_.isNull())
        return whole_.copy(rect);
    QImageReader reader(fileName(path));
    reader.setAutoTransform(true);
    reader.setClipRect(rect);
    return reader.read();
}

} // namespace vrex::qt
