#include "qt/picture_reader.h"

#include "qt/picture_file.h"
#include "qt/tiff_bands.h"

#include <QImageReader>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

namespace vrex::qt {

namespace {

using Fault = vrex::Canvas::PictureFault;
using PictureRead = vrex::Canvas::PictureRead;

constexpr qint64 MiB = qint64{1} << 20;
// Every format Qt reads gives at most 8 bytes a pixel (16 bits a channel).
constexpr qint64 MostBytesPerPixel = 8;
// A decoded picture at most this large is scaled in one go; a larger one a
// band of rows at a time, each band converted on its own.
constexpr qint64 WholeScaleBytes = 64 * MiB;
constexpr qint64 BandBytes = 16 * MiB;

// The image readers tell of a file cut short, and of memory they could not
// have, only in warnings: these are heard while a picture is read, and passed
// on to whoever heard them before.
class ReaderWarnings {
public:
    ReaderWarnings() : previous_(qInstallMessageHandler(&hear)) { current_ = this; }
    ~ReaderWarnings()
    {
        current_ = nullptr;
        qInstallMessageHandler(previous_);
    }
    ReaderWarnings(const ReaderWarnings&) = delete;
    ReaderWarnings& operator=(const ReaderWarnings&) = delete;

    bool heard(const char* words) const
    {
        return std::any_of(heard_.begin(), heard_.end(),
                           [&](const QString& m) { return m.contains(QLatin1String(words), Qt::CaseInsensitive); });
    }

private:
    static void hear(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        ReaderWarnings* self = current_;
        if (self && context.category && std::strncmp(context.category, "qt.gui.imageio", 14) == 0)
            self->heard_.push_back(message);
        if (self && self->previous_)
            self->previous_(type, context, message);
    }

    static inline ReaderWarnings* current_ = nullptr;
    QtMessageHandler previous_;
    QStringList heard_;
};

// A progressive JPEG's decoder memory, from its frame header; nothing for a
// baseline one or another file. The device is left where it was.
std::optional<qint64> progressiveJpegMemory(QIODevice& device)
{
    const qint64 start = device.pos();
    std::optional<qint64> memory;
    const auto byte = [&]() -> int {
        char c = 0;
        return device.getChar(&c) ? static_cast<unsigned char>(c) : -1;
    };
    const auto word = [&] {
        const int high = byte();
        const int low = byte();
        return high < 0 || low < 0 ? -1 : (high << 8) | low;
    };
    const int first = byte();
    const int second = byte();
    if (first == 0xFF && second == 0xD8) {
        for (int marker = 0; marker >= 0;) {
            while ((marker = byte()) == 0xFF) {
            }
            const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            const int length = word();
            if (marker < 0 || length < 2)
                break;
            if (!frame) {
                if (marker == 0xDA || !device.seek(device.pos() + length - 2)) // the pixels start
                    break;
                if (byte() != 0xFF)
                    break;
                continue;
            }
            const bool progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
            byte(); // precision
            const qint64 height = word();
            const qint64 width = word();
            const int count = byte();
            if (!progressive || count <= 0 || width <= 0 || height <= 0)
                break;
            std::array<std::pair<int, int>, 4> sampling{};
            int most_h = 1;
            int most_v = 1;
            for (int i = 0; i < count && i < 4; ++i) {
                byte(); // component id
                const int factors = std::max(byte(), 0x11);
                sampling[i] = {std::max(factors >> 4, 1), std::max(factors & 15, 1)};
                byte(); // quantisation table
                most_h = std::max(most_h, sampling[i].first);
                most_v = std::max(most_v, sampling[i].second);
            }
            qint64 bytes = 0;
            for (int i = 0; i < count && i < 4; ++i) {
                const qint64 columns = (width * sampling[i].first + most_h - 1) / most_h;
                const qint64 rows = (height * sampling[i].second + most_v - 1) / most_v;
                bytes += ((columns + 7) / 8) * ((rows + 7) / 8) * 64 * 2; // one 16-bit coefficient a sample
            }
            memory = bytes;
            break;
        }
    }
    device.seek(start);
    return memory;
}

// A PNG's last chunk is its end chunk; a file without it is cut short.
bool pngCutShort(QIODevice& device)
{
    static constexpr char End[] = "IEND\xAE\x42\x60\x82";
    constexpr qint64 EndSize = sizeof End - 1;
    const qint64 size = device.size();
    if (size < EndSize || !device.seek(size - EndSize))
        return false;
    return device.read(EndSize) != QByteArray(End, EndSize);
}

// Scaled to the drawn size with the smooth transformation QImageReader uses;
// a large picture a band of rows at a time, so that its conversion to RGB is
// never whole. A null image when the memory for the result is not there.
QImage scaleToDrawnSize(const QImage& whole, QSize drawn)
{
    if (whole.sizeInBytes() <= WholeScaleBytes)
        return whole.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    QImage out(drawn, QImage::Format_RGB32);
    if (out.isNull())
        return {};
    const qint64 rowsPerDrawnRow = std::max<qint64>(1, whole.height() / drawn.height());
    const qint64 bandRowBytes = qint64(whole.width()) * 4 * rowsPerDrawnRow;
    const int drawnRowsPerBand = int(std::clamp<qint64>(BandBytes / bandRowBytes, 1, drawn.height()));
    for (int top = 0; top < drawn.height(); top += drawnRowsPerBand) {
        const int bottom = std::min(drawn.height(), top + drawnRowsPerBand);
        const int from = int(qint64(top) * whole.height() / drawn.height());
        const int to = std::max(from + 1, int(qint64(bottom) * whole.height() / drawn.height()));
        // The band's rows in place, not copied.
        QImage band(whole.constScanLine(from), whole.width(), to - from, whole.bytesPerLine(), whole.format());
        if (whole.colorCount() > 0)
            band.setColorTable(whole.colorTable());
        const QImage scaled = band.scaled(drawn.width(), bottom - top, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_RGB32);
        if (scaled.isNull())
            return {};
        for (int y = top; y < bottom; ++y)
            std::memcpy(out.scanLine(y), scaled.constScanLine(y - top), size_t(drawn.width()) * 4);
    }
    return out;
}

// The picture turned as its file says it was taken (EXIF, TIFF orientation).
QImage turnedUpright(const QImage& image, QImageIOHandler::Transformations turn)
{
    if (turn == QImageIOHandler::TransformationNone)
        return image;
    if (turn == QImageIOHandler::TransformationRotate270)
        return image.transformed(QTransform().rotate(270));
    QImage out =
        image.mirrored(turn & QImageIOHandler::TransformationMirror, turn & QImageIOHandler::TransformationFlip);
    if (turn & QImageIOHandler::TransformationRotate90)
        out = out.transformed(QTransform().rotate(90));
    return out;
}

// In millions of bytes, as the size of a file is told.
std::string megabytes(qint64 bytes) { return std::to_string((bytes + 999999) / 1000000) + " MB"; }

// Why a read that gave no pixels failed, from what was heard and what is left.
PictureRead failedRead(const QImageReader& reader, const QByteArray& format, QFile& file,
                       const ReaderWarnings& warnings, qint64 wholeBytes)
{
    if (warnings.heard("allocation limit") || warnings.heard("insufficient memory") || warnings.heard("out of memory"))
        return {Fault::OutOfMemory, "it needs about " + megabytes(wholeBytes)};
    if (format == "png" && file.isOpen() && pngCutShort(file))
        return {Fault::CutShort, {}};
    if (warnings.heard("premature end"))
        return {Fault::CutShort, {}};
    // The reader says no more than that it failed when the memory is not
    // there: asking for as much again tells.
    if (QImage(QSize(1, int(std::min<qint64>(wholeBytes / 4, INT_MAX))), QImage::Format_RGB32).isNull())
        return {Fault::OutOfMemory, "it needs about " + megabytes(wholeBytes)};
    return {Fault::Damaged, reader.errorString().toStdString()};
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

int allocationLimitFor(std::int64_t pixels) { return int((pixels * MostBytesPerPixel + MiB - 1) / MiB + 1); }

FittedPicture readFittedPicture(const std::string& path, QSize fitIn, double maxPixels)
{
    FittedPicture fitted;
    QFile file;
    fitted.read = openPictureFile(path, file);
    if (fitted.read.fault != Fault::None)
        return fitted;
    const std::optional<qint64> progressive = progressiveJpegMemory(file);
    // One reader, one open: the header's size, then the pixels from the same
    // device, its format told by its content (the device has no name).
    QImageReader reader(&file);
    reader.setAutoTransform(false); // turned here, once the picture is small
    if (!reader.canRead()) {
        fitted.read = {Fault::NotPicture, {}};
        return fitted;
    }
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        fitted.read = {Fault::Damaged, reader.errorString().toStdString()};
        return fitted;
    }
    const QImageIOHandler::Transformations turn = reader.transformation();
    const bool sideways = turn & QImageIOHandler::TransformationRotate90;
    const QSize upright = sideways ? size.transposed() : size;
    fitted.read.width = upright.width();
    fitted.read.height = upright.height();
    const qint64 pixels = qint64(size.width()) * size.height();
    if (double(pixels) > maxPixels) {
        fitted.read.fault = Fault::TooLarge;
        return fitted;
    }
    if (progressive && *progressive > ProgressiveJpegMemory) {
        fitted.read.fault = Fault::OutOfMemory;
        fitted.read.detail = "as a progressive JPEG it needs " + megabytes(*progressive) + ", more than the " +
                             megabytes(ProgressiveJpegMemory) +
                             " a picture may take; saved as a baseline JPEG it opens";
        return fitted;
    }
    // The picture's own size, already held within maxPixels, is the limit.
    reader.setAllocationLimit(allocationLimitFor(pixels));
    const int depth = reader.imageFormat() == QImage::Format_Invalid
                          ? 32
                          : std::max(8, int(QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel()));
    const qint64 wholeBytes = pixels * depth / 8;
    const QSize drawn = fittedSize(upright, fitIn);
    const QSize read = sideways ? drawn.transposed() : drawn;

    const QByteArray format = reader.format();
    const ReaderWarnings warnings;
    QImage image;
    std::optional<TiffBands> bands;
    if (format == "tiff" && turn == QImageIOHandler::TransformationNone)
        bands = readTiffInBands(file, read); // never whole
    if (bands) {
        image = std::move(bands->image);
        fitted.read.cutShort = bands->cutShort;
    } else if (format == "jpeg") {
        // Scaled as it is decoded: only about the drawn size is ever held.
        reader.setScaledSize(read);
        image = reader.read();
        if (!image.isNull())
            image.convertTo(QImage::Format_RGB32);
    } else {
        QImage whole = reader.read();
        if (!whole.isNull()) {
            image = scaleToDrawnSize(whole, read);
            if (image.isNull()) {
                fitted.read = {Fault::OutOfMemory, "it needs about " + megabytes(whole.sizeInBytes())};
                return fitted;
            }
        }
    }
    if (image.isNull()) {
        const PictureRead failed = failedRead(reader, format, file, warnings, wholeBytes);
        fitted.read.fault = failed.fault;
        fitted.read.detail = failed.detail;
        return fitted;
    }
    fitted.read.cutShort = fitted.read.cutShort || warnings.heard("premature end");
    fitted.image = turnedUpright(image, turn);
    return fitted;
}

} // namespace vrex::qt
