// TIFF scans read a strip at a time: each drawn pixel the mean of the
// picture's pixels under it, in strips Qt writes and in a scanner's layout
// (its directory first) cut short; pictures this reader does not take are
// left to Qt's.

#include "qt/picture_reader.h"
#include "qt/tiff_bands.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vrex::qt {
namespace {

constexpr double Limit = 200e6;

// PackBits, literal runs only: enough for libtiff to read the strip as one
// compressed block, which it cannot cut into smaller strips.
QByteArray packed(const QByteArray& bytes)
{
    QByteArray out;
    for (qsizetype at = 0; at < bytes.size(); at += 128) {
        const qsizetype run = std::min<qsizetype>(128, bytes.size() - at);
        out.append(char(run - 1));
        out.append(bytes.mid(at, run));
    }
    return out;
}

// A grey TIFF as scanners lay it out: header, directory, then its strips of
// rowsPerStrip rows, uncompressed or packed, each pixel shade(x, y).
QByteArray scannerTiff(int width, int height, int rowsPerStrip, std::uint16_t orientation, int (*shade)(int, int),
                       bool pack = false)
{
    const int strips = (height + rowsPerStrip - 1) / rowsPerStrip;
    std::vector<QByteArray> data;
    for (int s = 0; s < strips; ++s) {
        QByteArray strip;
        for (int y = s * rowsPerStrip; y < std::min(height, (s + 1) * rowsPerStrip); ++y)
            for (int x = 0; x < width; ++x)
                strip.append(char(shade(x, y)));
        data.push_back(pack ? packed(strip) : strip);
    }
    QByteArray out("II*\0\x08\0\0\0", 8);
    const auto put16 = [&](std::uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    const auto put32 = [&](std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    constexpr int Entries = 10;
    const std::uint32_t arrays = 8 + 2 + Entries * 12 + 4;
    const std::uint32_t pixels = arrays + 8 * std::uint32_t(strips);
    const auto entry = [&](std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::uint32_t value) {
        put16(tag);
        put16(type);
        put32(count);
        put32(value);
    };
    // One strip's offset and byte count stand in their entries; more, in arrays.
    const bool single = strips == 1;
    put16(Entries);
    entry(256, 4, 1, std::uint32_t(width));
    entry(257, 4, 1, std::uint32_t(height));
    entry(258, 3, 1, 8);                // bits per sample
    entry(259, 3, 1, pack ? 32773 : 1); // PackBits or none
    entry(262, 3, 1, 1);                // black is zero
    entry(273, 4, strips, single ? pixels : arrays);
    entry(274, 3, 1, orientation);
    entry(277, 3, 1, 1); // samples per pixel
    entry(278, 4, 1, rowsPerStrip);
    entry(279, 4, strips, single ? std::uint32_t(data[0].size()) : arrays + 4 * std::uint32_t(strips));
    put32(0); // no next directory
    std::uint32_t offset = pixels;
    for (const QByteArray& strip : data) {
        put32(offset);
        offset += std::uint32_t(strip.size());
    }
    for (const QByteArray& strip : data)
        put32(std::uint32_t(strip.size()));
    for (const QByteArray& strip : data)
        out.append(strip);
    return out;
}

std::string written(const QTemporaryDir& folder, const char* name, const QByteArray& bytes)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path.toStdString();
}

int rowShade(int /*x*/, int y) { return (y * 3) % 256; }

// Blocks of 2 x 2 pixels, each its own colour, drawn at half the size: each
// drawn pixel is its block's colour exactly, across strips Qt's writer cut.
TEST(TiffBands, EachDrawnPixelIsTheMeanOfThePixelsUnderIt)
{
    QTemporaryDir folder;
    QImage blocks(600, 400, QImage::Format_RGB32);
    const auto colour = [](int bx, int by) { return qRgb(bx * 7 % 256, by * 11 % 256, (bx + by) * 5 % 256); };
    for (int y = 0; y < blocks.height(); ++y)
        for (int x = 0; x < blocks.width(); ++x)
            blocks.setPixel(x, y, colour(x / 2, y / 2));
    const QString path = folder.filePath("blocks.tif");
    ASSERT_TRUE(blocks.save(path, "TIFF"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<TiffBands> read = readTiffInBands(file, QSize(300, 200));
    ASSERT_TRUE(read.has_value());
    EXPECT_FALSE(read->cutShort);
    int wrong = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            wrong += read->image.pixel(x, y) != colour(x, y);
    EXPECT_EQ(wrong, 0);
}

// A scanner's file cut in the middle of its strips opens, said cut short,
// with what it has and grey below; cut inside its first strip, stored
// turned, or packed in one strip too large to hold, it is Qt's reader's.
TEST(TiffBands, AScanCutShortOpensWithWhatItHasAndTheRestGrey)
{
    QTemporaryDir folder;
    const QByteArray whole = scannerTiff(40, 80, 10, 1, rowShade);
    const std::string cut = written(folder, "cut.tif", whole.left(whole.size() - 40 * 45));
    const FittedPicture fitted = readFittedPicture(cut, QSize(40, 80), Limit);
    ASSERT_EQ(fitted.read.fault, vrex::Canvas::PictureFault::None);
    EXPECT_TRUE(fitted.read.cutShort);
    ASSERT_EQ(fitted.image.size(), QSize(40, 80));
    EXPECT_EQ(fitted.image.pixel(5, 29), qRgb(87, 87, 87)); // the last whole strip's last row
    EXPECT_EQ(fitted.image.pixel(5, 30), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(fitted.image.pixel(5, 79), qRgb(0x80, 0x80, 0x80));

    const std::string complete = written(folder, "whole.tif", whole);
    const FittedPicture intact = readFittedPicture(complete, QSize(20, 40), Limit);
    EXPECT_FALSE(intact.read.cutShort);
    EXPECT_EQ(intact.image.pixel(3, 39), qRgb(236, 236, 236)); // rows 78 and 79, 234 and 237, rounded

    // Cut in its first strip, stored turned, packed in one strip of 72 MB as RGBA.
    for (const QByteArray& left : {whole.left(200 + 40 * 5), scannerTiff(40, 80, 10, 6, rowShade),
                                   scannerTiff(4200, 4200, 4200, 1, rowShade, true)}) {
        QFile file(QString::fromStdString(written(folder, "other.tif", left)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(readTiffInBands(file, QSize(20, 40)).has_value()) << left.size() << " bytes";
    }
    // Unpacked, libtiff reads a scanner's one strip a few rows at a time.
    {
        const QString path =
            QString::fromStdString(written(folder, "page.tif", scannerTiff(4200, 4200, 4200, 1, rowShade)));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::optional<TiffBands> page = readTiffInBands(file, QSize(42, 42));
        ASSERT_TRUE(page.has_value());
        EXPECT_EQ(page->image.pixel(0, 0), qRgb(113, 113, 113)); // rows 0 to 99, 3 y mod 256: 112.66
    }
    QFile small(QString::fromStdString(complete));
    ASSERT_TRUE(small.open(QIODevice::ReadOnly));
    EXPECT_FALSE(readTiffInBands(small, QSize(80, 160)).has_value()); // drawn larger than it is
}

} // namespace
} // namespace vrex::qt
