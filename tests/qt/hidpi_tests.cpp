// The canvas and the turned caption on a HiDPI screen: ctest runs these at
// QT_SCALE_FACTOR 1.5 and 2 as well as at 1. The picture is drawn at the
// screen's own pixels, each segment and each marker side one width along its
// length; the core keeps canvas pixels, so lines land under the pointer and
// the vertices are where they were clicked.

#include "started_front.h"

#include "qt/front.h"
#include "qt/picture_canvas.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace vrex::qt {
namespace {

class HiDpi : public ::testing::Test, protected support::StartedFront {
protected:
    void SetUp() override
    {
        // A scale factor that did not take would prove nothing.
        if (const QByteArray asked = qgetenv("QT_SCALE_FACTOR"); !asked.isEmpty()) {
            ASSERT_DOUBLE_EQ(ratio(), asked.toDouble());
        }
    }

    double ratio() const { return front->canvas().devicePixelRatioF(); }

    // What the screen shows of the drawing area, one image pixel to one screen pixel.
    QImage shown() const
    {
        PictureCanvas& canvas = front->canvas();
        QImage image = canvas.grab(canvas.drawingArea()).toImage().convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(1);
        return image;
    }

    // The screen pixel under a pointer at a canvas pixel's top-left corner.
    QPoint underPointer(int x, int y) const { return {at(x), at(y)}; }

    static bool black(const QImage& image, int x, int y)
    {
        return image.valid(x, y) && (image.pixel(x, y) & 0xFFFFFF) == 0;
    }

    // The lengths of the black runs across a line, one per screen row or column of its middle.
    static std::set<int> widthsAcross(const QImage& image, bool vertical, int along0, int along1, int across0,
                                      int across1)
    {
        std::set<int> widths;
        for (int a = along0; a <= along1; ++a) {
            int run = 0;
            for (int c = across0; c <= across1; ++c)
                run += vertical ? black(image, c, a) : black(image, a, c);
            widths.insert(run);
        }
        return widths;
    }

    // The screen pixel where a canvas pixel starts, and a canvas width in screen pixels.
    int at(int canvasPixel) const { return static_cast<int>(std::floor(canvasPixel * ratio())); }
    int widthOnScreen(int canvasPixels) const
    {
        return std::max(1, static_cast<int>(std::lround(canvasPixels * ratio())));
    }
};

// A line along a row, then down a column, and a lone vertex whose square's
// sides lie at odd columns and even rows, where an enlarged picture gives
// its sides two different widths.
TEST_F(HiDpi, EverySegmentKeepsOneWidthAndEveryMarkerSideTheSame)
{
    click("Button1_NewRenameLeft_8cbn");
    tapCanvas(101, 100);
    tapCanvas(301, 100);
    tapCanvas(301, 250);
    click("Button3_EditDone_8cbn");
    click("Button1_NewRenameLeft_8cbn");
    tapCanvas(501, 200);
    click("Button3_EditDone_8cbn");
    QApplication::processEvents();
    const QImage image = shown();

    // The segments, away from their ends: 2 canvas pixels wide.
    const std::set<int> lineWidth{widthOnScreen(2)};
    EXPECT_EQ(widthsAcross(image, false, at(110), at(290), at(95), at(105)), lineWidth) << "along the row";
    EXPECT_EQ(widthsAcross(image, true, at(110), at(240), at(296), at(306)), lineWidth) << "down the column";

    // The square's four sides, 4 canvas pixels from its centre (501, 200),
    // away from its corners and its centre point: 1 canvas pixel wide.
    const std::set<int> sideWidth{widthOnScreen(1)};
    EXPECT_EQ(widthsAcross(image, true, at(198), at(203) - 1, at(495), at(499) - 1), sideWidth) << "left";
    EXPECT_EQ(widthsAcross(image, true, at(198), at(203) - 1, at(503), at(507) - 1), sideWidth) << "right";
    EXPECT_EQ(widthsAcross(image, false, at(499), at(504) - 1, at(194), at(198) - 1), sideWidth) << "top";
    EXPECT_EQ(widthsAcross(image, false, at(499), at(504) - 1, at(202), at(206) - 1), sideWidth) << "bottom";
}

TEST_F(HiDpi, LinesLandUnderThePointerAndTheVerticesStayInCanvasPixels)
{
    const QPoint taps[] = {{120, 45}, {300, 61}, {259, 190}};
    click("Button1_NewRenameLeft_8cbn");
    for (QPoint p : taps)
        tapCanvas(p.x(), p.y());
    click("Button3_EditDone_8cbn");
    QApplication::processEvents();

    const QImage image = shown();
    const PolylineStore& store = front->editor().store;
    ASSERT_EQ(store.CadLineCount, 1);
    ASSERT_EQ(store.CadLines[1].PointCount, 3);
    for (int i = 0; i < 3; ++i) {
        const QPoint p = taps[i];
        SCOPED_TRACE(std::to_string(p.x()) + "," + std::to_string(p.y()));
        const QPoint under = underPointer(p.x(), p.y());
        EXPECT_TRUE(black(image, under.x(), under.y())) << "screen pixel " << under.x() << "," << under.y();
        const CadPoint& v = store.CadPoints[store.CadLines[1].PointIds[i + 1]];
        EXPECT_EQ(QPoint(v.X, v.Y), p);
        // The picture the core describes stays in canvas pixels.
        EXPECT_EQ(front->canvas().image().pixel(p) & 0xFFFFFF, 0u);
    }
    EXPECT_EQ(front->canvas().image().size(), front->canvas().drawingArea().size());
}

TEST_F(HiDpi, TheTurnedCaptionIsDrawnAtTheScreensPixels)
{
    auto* caption = qobject_cast<QLabel*>(front->findControl("Image2"));
    ASSERT_TRUE(caption);
    const QPixmap picture = caption->pixmap();
    EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), ratio());
    EXPECT_EQ(picture.size(), QSize(static_cast<int>(std::ceil(caption->width() * ratio())),
                                    static_cast<int>(std::ceil(caption->height() * ratio()))));
    // Sharp: the text is near black somewhere, not only smeared greys.
    const QImage image = picture.toImage();
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    EXPECT_LT(darkest, 0x40);
}

} // namespace
} // namespace vrex::qt
