// The magnifier's hand-written pixels against what QPainter draws for the
// same: a spot scaled without smoothing, washed at an opacity, boxes; and a
// painter's own pixels found only where writing them is the same as painting.

#include "qt/magnifier_pixels.h"

#include <QPainter>
#include <QPicture>

#include <gtest/gtest.h>

#include <cstdlib>

namespace vrex::qt {
namespace {

const QRgb Background = qRgb(250, 250, 245);

// A spot of distinct, opaque pixels.
QImage spotOf(int width, int height)
{
    QImage spot(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            spot.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, (x * y * 11 + 7) % 256));
    return spot;
}

// How many pixels of a and b differ in some channel by more than tolerance.
int differing(const QImage& a, const QImage& b, int tolerance)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            count += std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                     std::abs(qBlue(p) - qBlue(q)) > tolerance;
        }
    return count;
}

struct Placing {
    QPointF corner;
    double side;
};

// Whole and fractional sides, corners inside and outside the square, the
// spot larger than it (as at every move) and smaller (near the picture's edge).
TEST(MagnifierPixels, ASpotIsDrawnAsQPainterScalesItWithoutSmoothing)
{
    const Placing placings[] = {
        {{0, 0}, 4},          {{-2.25, -1.75}, 4}, {{-3.5, 10.5}, 8}, {{37, 21}, 2},
        {{-5.3, -7.9}, 7.66}, {{12.2, -0.4}, 2.5}, {{120, 150}, 3},
    };
    const QImage spot = spotOf(52, 52);
    for (const Placing& placing : placings) {
        QImage mine(200, 200, QImage::Format_RGB32);
        magnify(mine, spot, placing.corner, placing.side, SpotWash(Background, 1.0));
        QImage painted(200, 200, QImage::Format_RGB32);
        painted.fill(Background);
        QPainter p(&painted);
        p.drawImage(QRectF(placing.corner, QSizeF(spot.size()) * placing.side), spot);
        p.end();
        EXPECT_EQ(differing(mine, painted, 0), 0)
            << placing.corner.x() << "," << placing.corner.y() << " x" << placing.side;
    }
}

// The canvas washes by painting the picture at an opacity over white: the
// same within a step of rounding for opaque pixels, two for transparent
// ones (a painter premultiplies them first).
TEST(MagnifierPixels, AWashIsWhatAPainterAtThatOpacityDraws)
{
    QImage spot(256, 4, QImage::Format_ARGB32);
    for (int x = 0; x < 256; ++x) {
        spot.setPixel(x, 0, qRgba(x, 255 - x, x / 2, 255));
        spot.setPixel(x, 1, qRgba(x, 0, 255, 128));
        spot.setPixel(x, 2, qRgba(0, x, 30, x));
        spot.setPixel(x, 3, qRgba(200, 10, x, 0));
    }
    for (const double opacity : {1.0, 0.3}) {
        QImage mine(256, 4, QImage::Format_RGB32);
        magnify(mine, spot, QPointF(0, 0), 1, SpotWash(Background, opacity));
        QImage painted(256, 4, QImage::Format_RGB32);
        painted.fill(Background);
        QPainter p(&painted);
        p.setOpacity(opacity);
        p.drawImage(0, 0, spot);
        p.end();
        EXPECT_EQ(differing(mine.copy(0, 0, 256, 1), painted.copy(0, 0, 256, 1), 1), 0) << opacity;
        EXPECT_EQ(differing(mine, painted, 2), 0) << opacity;
    }
}

TEST(MagnifierPixels, BoxesAndOutlinesFillWhatFillRectFills)
{
    for (const double ratio : {1.0, 1.5, 2.0}) {
        QImage mine(QSize(60, 60) * ratio, QImage::Format_RGB32);
        mine.setDevicePixelRatio(ratio);
        mine.fill(Background);
        QImage painted = mine;
        painted.detach();
        outline(mine, QRect(3, 4, 20, 30), qRgb(255, 0, 0), 2);
        fillBox(mine, QRect(40, 2, 1, 50), qRgb(0, 0, 255));
        fillBox(mine, QRect(50, 50, 30, 30), qRgb(0, 128, 0)); // clipped at the image's edge
        QPainter p(&painted);
        p.fillRect(QRect(3, 4, 20, 2), QColor(255, 0, 0));
        p.fillRect(QRect(3, 32, 20, 2), QColor(255, 0, 0));
        p.fillRect(QRect(3, 6, 2, 26), QColor(255, 0, 0));
        p.fillRect(QRect(21, 6, 2, 26), QColor(255, 0, 0));
        p.fillRect(QRect(40, 2, 1, 50), QColor(0, 0, 255));
        p.fillRect(QRect(50, 50, 30, 30), QColor(0, 128, 0));
        p.end();
        EXPECT_EQ(differing(mine, painted, 0), 0) << ratio;
    }
}

TEST(MagnifierPixels, APaintersOwnPixelsAreFoundOnlyWhereWritingThemIsPainting)
{
    QImage image(100, 80, QImage::Format_RGB32);
    image.fill(Background);
    {
        QPainter p(&image);
        p.translate(10, 20);
        QImage pixels = pixelsUnder(p, QRect(0, 0, 30, 30));
        ASSERT_FALSE(pixels.isNull());
        EXPECT_EQ(pixels.size(), QSize(30, 30));
        fillBox(pixels, QRect(0, 0, 1, 1), qRgb(1, 2, 3));
    }
    EXPECT_EQ(image.pixel(10, 20), qRgb(1, 2, 3)); // written where the painter paints
    EXPECT_EQ(image.pixel(9, 20), Background);

    // Not where a painter would clip, turn, smooth or convert what it paints.
    {
        QPainter p(&image);
        EXPECT_TRUE(pixelsUnder(p, QRect(80, 70, 30, 30)).isNull()); // past the image
        p.translate(0.5, 0);
        EXPECT_TRUE(pixelsUnder(p, QRect(0, 0, 30, 30)).isNull()); // between pixels
        p.resetTransform();
        p.rotate(10);
        EXPECT_TRUE(pixelsUnder(p, QRect(0, 0, 30, 30)).isNull());
    }
    QImage narrow(100, 80, QImage::Format_RGB16);
    QPainter onNarrow(&narrow);
    EXPECT_TRUE(pixelsUnder(onNarrow, QRect(0, 0, 30, 30)).isNull());
    QPicture picture;
    QPainter onPicture(&picture);
    EXPECT_TRUE(pixelsUnder(onPicture, QRect(0, 0, 30, 30)).isNull());
}

} // namespace
} // namespace vrex::qt
