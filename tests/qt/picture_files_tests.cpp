// Pictures as scanners and cameras write them, made here at their full size:
// each opens at the size it is drawn, or is refused with the true reason.

#include "started_front.h"

#include "qt/picture_reader.h"
#include "shell/picture_commands.h"

#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace vrex::qt {
namespace {

using Fault = vrex::Canvas::PictureFault;

// Black in its left half, white in its right, written in the pixel format
// and file format given.
void writeHalves(const QString& path, QSize size, QImage::Format format, const char* fileFormat, int quality = -1,
                 bool progressive = false)
{
    QImage image(size, format);
    ASSERT_FALSE(image.isNull());
    if (format == QImage::Format_Mono) {
        image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        image.fill(1);
    } else {
        image.fill(Qt::white);
    }
    if (format == QImage::Format_Mono || format == QImage::Format_Grayscale8) {
        const int bytes = format == QImage::Format_Mono ? size.width() / 16 : size.width() / 2;
        for (int y = 0; y < size.height(); ++y)
            std::memset(image.scanLine(y), 0, std::size_t(bytes));
    } else {
        QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), Qt::black);
    }
    QImageWriter writer(path, fileFormat);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    ASSERT_TRUE(writer.write(image)) << writer.errorString().toStdString();
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// How a case's file is made in the test's folder; the path it is opened by.
using Make = std::string (*)(const QTemporaryDir& folder);

struct PictureCase {
    const char* name;
    Make make;
    Fault fault = Fault::None;
    // The picture's size as it is drawn (upright), when it opens.
    QSize size;
    // What the prompt line says: of a refusal, after the path; of a picture
    // that opens, the whole prompt when it says more than the status line.
    const char* said = "";
    // Which side of the drawn picture is black: left, or top when turned.
    bool turned = false;
};

template <int W, int H, QImage::Format F>
std::string made(const QTemporaryDir& folder, const char* name, const char* format, int quality = -1)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    writeHalves(path, {W, H}, F, format, quality);
    return path.toStdString();
}

const PictureCase Cases[] = {
    // An A4 page scanned at 600 dpi, as RGB TIFF, as BMP and as grey TIFF.
    {"A4At600DpiRgbTiff",
     [](const QTemporaryDir& f) { return made<4960, 7016, QImage::Format_RGB32>(f, "a4.tif", "tiff"); },
     Fault::None,
     {4960, 7016}},
    {"A4At600DpiBmp",
     [](const QTemporaryDir& f) { return made<4960, 7016, QImage::Format_RGB32>(f, "a4.bmp", "bmp"); },
     Fault::None,
     {4960, 7016}},
    {"A4At600DpiGreyTiff",
     [](const QTemporaryDir& f) { return made<4960, 7016, QImage::Format_Grayscale8>(f, "a4-grey.tif", "tiff"); },
     Fault::None,
     {4960, 7016}},
    {"Square6000Tiff",
     [](const QTemporaryDir& f) { return made<6000, 6000, QImage::Format_RGB32>(f, "square.tif", "tiff"); },
     Fault::None,
     {6000, 6000}},
    {"Square6000Bmp",
     [](const QTemporaryDir& f) { return made<6000, 6000, QImage::Format_RGB32>(f, "square.bmp", "bmp"); },
     Fault::None,
     {6000, 6000}},
    {"Square12000GreyPng",
     [](const QTemporaryDir& f) { return made<12000, 12000, QImage::Format_Grayscale8>(f, "grey.png", "png"); },
     Fault::None,
     {12000, 12000}},
    {"OneBit14000By10000Png",
     [](const QTemporaryDir& f) { return made<14000, 10000, QImage::Format_Mono>(f, "line-art.png", "png"); },
     Fault::None,
     {14000, 10000}},
    {"Square10000WebP",
     [](const QTemporaryDir& f) { return made<10000, 10000, QImage::Format_RGB32>(f, "photo.webp", "webp", 100); },
     Fault::None,
     {10000, 10000}},
    {"SixteenBit5000By4000Png",
     [](const QTemporaryDir& f) { return made<5000, 4000, QImage::Format_RGBA64>(f, "deep.png", "png"); },
     Fault::None,
     {5000, 4000}},
    {"ProgressiveJpeg",
     [](const QTemporaryDir& f) {
         const QString path = f.filePath("progressive.jpg");
         writeHalves(path, {2000, 1500}, QImage::Format_RGB32, "jpeg", 90, true);
         return path.toStdString();
     },
     Fault::None,
     {2000, 1500}},
    // Its header says 14000 x 14000, 4:2:0: the decoder would hold 588 MB of coefficients.
    {"Progressive14000JpegFromItsHeader",
     [](const QTemporaryDir& f) {
         const QString path = f.filePath("progressive-huge.jpg");
         writeHalves(path, {200, 100}, QImage::Format_RGB32, "jpeg", 90, true);
         QByteArray bytes = bytesOf(path);
         const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC2", 2));
         EXPECT_GT(frame, 0);
         const char size[] = {char(14000 >> 8), char(14000 & 0xFF), char(14000 >> 8), char(14000 & 0xFF)};
         bytes.replace(frame + 5, 4, size, 4);
         writeBytes(path, bytes);
         return path.toStdString();
     },
     Fault::OutOfMemory,
     {},
     "not enough memory to read it (as a progressive JPEG it needs 588 MB, more than the 500 MB a picture may "
     "take; saved as a baseline JPEG it opens)"},
    // A camera's picture stored sideways, its EXIF saying to turn it a
    // quarter clockwise: drawn upright, 1500 wide and 2000 high.
    {"JpegStoredSideways",
     [](const QTemporaryDir& f) {
         const QString path = f.filePath("sideways.jpg");
         writeHalves(path, {2000, 1500}, QImage::Format_RGB32, "jpeg", 90);
         // An APP1 segment after the start: Exif, a little-endian TIFF
         // header and one entry, orientation (0x0112) = 6.
         const char exif[] = "\xFF\xE1\x00\x22"
                             "Exif\0\0"
                             "II\x2A\x00\x08\x00\x00\x00"
                             "\x01\x00"
                             "\x12\x01\x03\x00\x01\x00\x00\x00\x06\x00\x00\x00"
                             "\x00\x00\x00\x00";
         QByteArray bytes = bytesOf(path);
         bytes.insert(2, exif, sizeof exif - 1);
         writeBytes(path, bytes);
         return path.toStdString();
     },
     Fault::None,
     {1500, 2000},
     "",
     true},
    {"TiffStoredSideways",
     [](const QTemporaryDir& f) {
         const QString path = f.filePath("sideways.tif");
         QImage image(2000, 1500, QImage::Format_RGB32);
         image.fill(Qt::white);
         QPainter(&image).fillRect(0, 0, 1000, 1500, Qt::black);
         QImageWriter writer(path, "tiff");
         writer.setTransformation(QImageIOHandler::TransformationRotate90);
         EXPECT_TRUE(writer.write(image));
         return path.toStdString();
     },
     Fault::None,
     {1500, 2000},
     "",
     true},
    {"JpegCutInHalf",
     [](const QTemporaryDir& f) {
         const QString path = f.filePath("cut.jpg");
         writeHalves(path, {2000, 1500}, QImage::Format_RGB32, "jpeg", 90);
         const QByteArray bytes = bytesOf(path);
         writeBytes(path, bytes.left(bytes.size() / 2));
         return path.toStdString();
     },
     Fault::None,
     {2000, 1500},
     "The picture PATH is cut short: its file ends before its last pixels, and what is missing is drawn grey"},
    {"PngCutInHalf",
     [](const QTemporaryDir& f) {
         const QString path = f.filePath("cut.png");
         writeHalves(path, {2000, 1500}, QImage::Format_RGB32, "png");
         const QByteArray bytes = bytesOf(path);
         writeBytes(path, bytes.left(bytes.size() / 2));
         return path.toStdString();
     },
     Fault::CutShort,
     {},
     "the file is cut short: it ends before any of the picture's pixels"},
#ifndef _WIN32
    // A name in bytes that are no UTF-8, as an older system or a camera's card may give.
    {"NamedInBytesThatAreNoText",
     [](const QTemporaryDir& f) {
         const std::string plain = made<400, 300, QImage::Format_RGB32>(f, "plain.png", "png");
         const std::string named = f.path().toStdString() + "/Skizze-\xE4\xFC.png"; // Latin-1
         EXPECT_EQ(std::rename(plain.c_str(), named.c_str()), 0);
         return named;
     },
     Fault::None,
     {400, 300}},
#endif
};

class PictureFiles : public ::testing::TestWithParam<PictureCase>, public support::StartedFront {
protected:
    QRgb pixel(int x, int y) const { return front->canvas().image().pixel(x, y); }
    QTemporaryDir folder;
};

TEST_P(PictureFiles, OpensAtTheDrawnSizeOrIsRefusedWithTheTrueReason)
{
    const PictureCase& c = GetParam();
    const std::string path = c.make(folder);
    bool opened = false;
    std::string prompt;
    std::string status;
    front->perform([&](Editor& e) {
        opened = OpenPicture(e, path);
        prompt = e.controls.UserMustSee;
        status = e.controls.ConcludingInfo;
    });
    std::string said = c.said;
    if (const auto at = said.find("PATH"); at != std::string::npos)
        said.replace(at, 4, path);
    if (c.fault != Fault::None) {
        EXPECT_FALSE(opened);
        EXPECT_EQ(prompt, "Could not open the picture " + path + ": " + said);
        return;
    }
    ASSERT_TRUE(opened) << prompt;
    EXPECT_EQ(status, "Opened the picture " + path);
    if (!said.empty())
        EXPECT_EQ(prompt, said);
    else
        EXPECT_EQ(prompt.find(path), std::string::npos) << prompt;
    std::optional<SectionPicture> kept;
    front->perform([&](Editor& e) { kept = e.section.picture; });
    ASSERT_TRUE(kept);
    EXPECT_EQ(QSize(kept->width, kept->height), c.size);
    // Full strength, then black where the picture's black half is drawn.
    front->perform([](Editor& e) { StepWash(e); });
    const QSize drawn = fittedSize(c.size, {785, 442});
    const QPoint corner((785 - drawn.width()) / 2, (442 - drawn.height()) / 2);
    const QPoint black = corner + QPoint(drawn.width() / 4, drawn.height() / 4);
    const QPoint white = corner + (c.turned ? QPoint(drawn.width() / 4, drawn.height() * 3 / 4)
                                            : QPoint(drawn.width() * 3 / 4, drawn.height() / 4));
    EXPECT_LT(qGray(pixel(black.x(), black.y())), 40);
    EXPECT_GT(qGray(pixel(white.x(), white.y())), 215);
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureFiles, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<PictureCase>& info) { return info.param.name; });

} // namespace
} // namespace vrex::qt
