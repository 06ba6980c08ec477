#pragma once
// A TIFF read a strip at a time and scaled to the drawn size as it goes, so
// that the whole picture is never held: Qt's reader decodes it whole first,
// 140 MB for an A4 page at 600 dpi. Read so where libtiff is at hand
// (Linux), for a picture in strips of at most 64 MB as RGBA, stored upright
// and drawn smaller than it is; any other is left to Qt's reader. One
// source file per system.

#include <QFile>
#include <QImage>
#include <QSize>

#include <optional>

namespace vrex::qt {

struct TiffBands {
    QImage image;          // RGB32, at the drawn size
    bool cutShort = false; // a strip could not be read: the rows from it on are grey
};

// The TIFF in file (open, at any position) read at drawn, each drawn pixel
// the mean of the picture's pixels under it; nothing when this reader does
// not take the file or cannot read its first strip.
std::optional<TiffBands> readTiffInBands(QFile& file, QSize drawn);

} // namespace vrex::qt
