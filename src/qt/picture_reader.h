#pragma once
// Reading a picture to trace, in one open of its file: its size from the
// header first, so that a huge scan is refused before its pixels are read,
// then its pixels at the size they are drawn, so that only what is drawn is
// kept.

#include "plotting/canvas.h"

#include <QImage>
#include <QSize>

#include <string>

namespace vrex::qt {

// The picture fitted into fitIn keeping its proportions, read at that size;
// refused as TooLarge, with its size and no pixels, beyond maxPixels. Only a
// regular file is opened: a FIFO or a device would block the read.
struct FittedPicture {
    vrex::Canvas::PictureRead read;
    QImage image;
};
FittedPicture readFittedPicture(const std::string& path, QSize fitIn, double maxPixels);

// The size a picture of the given size is drawn at inside fitIn.
QSize fittedSize(QSize picture, QSize fitIn);

} // namespace vrex::qt
