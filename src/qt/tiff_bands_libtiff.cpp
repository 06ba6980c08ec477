#include "qt/tiff_bands.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace vrex::qt {

namespace {

// libtiff reads through the file already open, by its descriptor's bytes.
tmsize_t readFile(thandle_t file, void* buffer, tmsize_t size)
{
    return static_cast<QFile*>(file)->read(static_cast<char*>(buffer), size);
}
tmsize_t refuseWrite(thandle_t /*file*/, void* /*buffer*/, tmsize_t /*size*/) { return -1; }
toff_t seekFile(thandle_t file, toff_t offset, int whence)
{
    auto* f = static_cast<QFile*>(file);
    const qint64 base = whence == SEEK_CUR ? f->pos() : whence == SEEK_END ? f->size() : 0;
    const qint64 to = base + qint64(offset);
    return to >= 0 && f->seek(to) ? toff_t(to) : toff_t(-1);
}
int keepFile(thandle_t /*file*/) { return 0; }
toff_t fileSize(thandle_t file) { return toff_t(static_cast<QFile*>(file)->size()); }
int noMap(thandle_t /*file*/, void** /*base*/, toff_t* /*size*/) { return 0; }
void noUnmap(thandle_t /*file*/, void* /*base*/, toff_t /*size*/) {}

// Its warnings (unknown tags and the like) and errors are not printed: a
// read that fails is said by what it returns.
int quiet(TIFF* /*tiff*/, void* /*data*/, const char* /*module*/, const char* /*format*/, va_list /*args*/)
{
    return 1;
}

struct Closer {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

// A strip is read whole, four bytes a pixel: a file in one large strip (or
// a few) is left to Qt's reader, which holds it in its own pixel format.
constexpr size_t MostStripBytes = size_t(64) << 20;

// Where each drawn column or row starts among the picture's.
std::vector<std::int64_t> starts(std::int64_t picture, int drawn)
{
    std::vector<std::int64_t> at(size_t(drawn) + 1);
    for (int i = 0; i <= drawn; ++i)
        at[size_t(i)] = std::int64_t(i) * picture / drawn;
    return at;
}

} // namespace

std::optional<TiffBands> readTiffInBands(QFile& file, QSize drawn)
{
    if (!file.seek(0))
        return std::nullopt;
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, quiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, quiet, nullptr);
    const std::unique_ptr<TIFF, Closer> tiff(TIFFClientOpenExt("picture", "rm", &file, readFile, refuseWrite, seekFile,
                                                               keepFile, fileSize, noMap, noUnmap, options));
    TIFFOpenOptionsFree(options);
    if (!tiff)
        return std::nullopt;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t rowsPerStrip = 0;
    std::uint16_t orientation = 0;
    char why[1024];
    if (TIFFIsTiled(tiff.get()) || !TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) ||
        !TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height) ||
        !TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_ROWSPERSTRIP, &rowsPerStrip) ||
        !TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_ORIENTATION, &orientation) || orientation != ORIENTATION_TOPLEFT ||
        !TIFFRGBAImageOK(tiff.get(), why))
        return std::nullopt;
    rowsPerStrip = std::min(rowsPerStrip, height);
    if (drawn.isEmpty() || std::uint32_t(drawn.width()) > width || std::uint32_t(drawn.height()) > height ||
        rowsPerStrip == 0 || size_t(width) * rowsPerStrip * 4 > MostStripBytes)
        return std::nullopt;

    TiffBands bands;
    bands.image = QImage(drawn, QImage::Format_RGB32);
    const size_t stripPixels = size_t(width) * rowsPerStrip;
    const std::unique_ptr<std::uint32_t[]> strip(new (std::nothrow) std::uint32_t[stripPixels]);
    if (bands.image.isNull() || !strip)
        return std::nullopt;

    const std::vector<std::int64_t> columns = starts(width, drawn.width());
    const std::vector<std::int64_t> rows = starts(height, drawn.height());
    std::vector<std::uint64_t> sums(size_t(drawn.width()) * 3, 0);
    int drawnRow = 0;
    for (std::uint32_t top = 0; top < height; top += rowsPerStrip) {
        if (!TIFFReadRGBAStrip(tiff.get(), top, strip.get())) {
            if (top == 0)
                return std::nullopt;
            bands.cutShort = true;
            // Grey from there on, as a JPEG cut short shows what is missing.
            for (int y = drawnRow; y < drawn.height(); ++y)
                std::fill_n(reinterpret_cast<QRgb*>(bands.image.scanLine(y)), drawn.width(), qRgb(0x80, 0x80, 0x80));
            break;
        }
        // The strip's rows lie bottom up, its last row first.
        const std::uint32_t count = std::min(rowsPerStrip, height - top);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t* pixel = strip.get() + size_t(count - 1 - i) * width;
            std::uint64_t* sum = sums.data();
            for (size_t x = 0; x + 1 < columns.size(); ++x, sum += 3) {
                std::uint64_t red = 0;
                std::uint64_t green = 0;
                std::uint64_t blue = 0;
                for (std::int64_t c = columns[x]; c < columns[x + 1]; ++c, ++pixel) {
                    red += TIFFGetR(*pixel);
                    green += TIFFGetG(*pixel);
                    blue += TIFFGetB(*pixel);
                }
                sum[0] += red;
                sum[1] += green;
                sum[2] += blue;
            }
            // The last of a drawn row's picture rows: the drawn row is their mean.
            if (std::int64_t(top + i) + 1 == rows[size_t(drawnRow) + 1]) {
                auto* out = reinterpret_cast<QRgb*>(bands.image.scanLine(drawnRow));
                const std::int64_t tall = rows[size_t(drawnRow) + 1] - rows[size_t(drawnRow)];
                for (size_t x = 0; x + 1 < columns.size(); ++x) {
                    const std::uint64_t under = std::uint64_t(tall * (columns[x + 1] - columns[x]));
                    const std::uint64_t* s = sums.data() + x * 3;
                    out[x] = qRgb(int((s[0] + under / 2) / under), int((s[1] + under / 2) / under),
                                  int((s[2] + under / 2) / under));
                }
                std::fill(sums.begin(), sums.end(), 0);
                ++drawnRow;
            }
        }
    }
    return bands;
}

} // namespace vrex::qt
