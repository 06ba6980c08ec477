#pragma once
// Reading a picture to trace, in one open of its file: its size from the
// header first, so that a huge scan is refused before its pixels are read,
// then its pixels, kept only at the size they are drawn.

#include "plotting/canvas.h"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <string>

namespace vrex::qt {

// The picture turned upright (as its file says it was taken) and fitted into
// fitIn keeping its proportions, read at that size; refused as TooLarge, with
// its size and no pixels, beyond maxPixels. Only a regular file is opened: a
// FIFO or a device would block the read.
//
// A JPEG is scaled while it is decoded, so that only the drawn size is held;
// a TIFF read a strip at a time where it can be (qt/tiff_bands.h). Any
// other format is decoded whole once, at most maxPixels in its own pixel
// format, then scaled a band of rows at a time and let go.
struct FittedPicture {
    vrex::Canvas::PictureRead read;
    QImage image;
};
FittedPicture readFittedPicture(const std::string& path, QSize fitIn, double maxPixels);

// The size a picture of the given size is drawn at inside fitIn.
QSize fittedSize(QSize picture, QSize fitIn);

// The allocation limit, in MiB as QImageReader takes it, for decoding a
// picture of this many pixels whole in any pixel format: Qt's own 128 MB
// would refuse an ordinary A4 scan.
int allocationLimitFor(std::int64_t pixels);

// What a progressive JPEG's decoder holds while it reads: every coefficient
// of the whole picture, whatever size it is drawn at. More than this is
// refused with what it would need.
constexpr std::int64_t ProgressiveJpegMemory = 500'000'000;

} // namespace vrex::qt
