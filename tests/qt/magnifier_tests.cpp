// The magnifier on the real canvas: it follows the pointer into the corner
// across from it, shows the picture's own pixels (stripes one pixel wide
// that the fitted copy turns grey) with a cross on the pixel a click takes,
// washes as the canvas does unless asked to show the picture full, and
// steps 2x to 8x on its keys.

#include "started_front.h"

#include "shell/command_buttons.h"
#include "shell/magnifier_commands.h"
#include "shell/mouse_input.h"
#include "shell/picture_commands.h"

#include <QImage>
#include <QImageWriter>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace vrex::qt {
namespace {

class Magnifying : public ::testing::Test, public support::StartedFront {
protected:
    Magnifying()
    {
        // Two picture pixels to a canvas pixel: stripes over x < 700, a red
        // pixel at (801, 401), in canvas pixel (400, 200).
        QImage stripes(1570, 884, QImage::Format_RGB32);
        stripes.fill(Qt::white);
        for (int y = 0; y < stripes.height(); ++y)
            for (int x = 1; x < 700; x += 2)
                stripes.setPixel(x, y, qRgb(0, 0, 0));
        stripes.setPixel(801, 401, qRgb(0, 0, 255));
        const QString path = folder.filePath("stripes.png");
        EXPECT_TRUE(stripes.save(path, "PNG"));
        front->perform([&](Editor& e) { EXPECT_TRUE(OpenPicture(e, path.toStdString())); });
    }
    void key(const char* keys) { QTest::keySequence(front->window("CAD8frm"), QKeySequence(keys)); }
    void moveTo(int x, int y)
    {
        clock += 1; // past the pacing interval
        const QPointF at = QPointF(QPoint(x, y) + front->canvas().drawingArea().topLeft());
        QMouseEvent move(QEvent::MouseMove, at, front->canvas().mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&front->canvas(), &move);
        QApplication::processEvents();
    }
    Magnifier& magnifier() { return front->magnifier(); }
    QRgb shown(int x, int y) { return magnifier().shown().pixel(x, y); }
    // How often light and dark change along a row of the magnifier.
    int changesAlong(int y)
    {
        int changes = 0;
        for (int x = 11; x < 90; ++x)
            changes += (qRed(shown(x, y)) < 128) != (qRed(shown(x - 1, y)) < 128);
        return changes;
    }

    QTemporaryDir folder;
};

TEST_F(Magnifying, ItFollowsThePointerIntoTheCornerAcrossFromIt)
{
    moveTo(400, 200);
    EXPECT_FALSE(magnifier().isVisible()); // off until M
    key("M");
    ASSERT_TRUE(magnifier().isVisible());
    const QRect area = front->canvas().drawingArea();
    const int side = Magnifier::Side;
    // The pointer in the top right quarter: the magnifier at the bottom left.
    EXPECT_EQ(magnifier().geometry(), QRect(area.left() + 4, area.bottom() + 1 - 4 - side, side, side));
    moveTo(100, 350);
    EXPECT_EQ(magnifier().geometry(), QRect(area.right() + 1 - 4 - side, area.top() + 4, side, side));
    EXPECT_FALSE(magnifier().geometry().contains(QPoint(100, 350) + area.topLeft()));
    key("M");
    EXPECT_FALSE(magnifier().isVisible());
}

TEST_F(Magnifying, ItShowsThePicturesOwnPixelsWithTheClickedPixelAtItsCross)
{
    key("Shift+M"); // the picture full in the magnifier, washed on the canvas
    key("M");
    moveTo(400, 200);
    ASSERT_TRUE(magnifier().isVisible());
    EXPECT_EQ(magnifier().canvasPixelSide(), 8); // 4x the picture's pixels, two to a canvas pixel
    // The blue pixel is the right bottom half of the pointer's canvas pixel,
    // which sits in the middle, 96 to 104.
    EXPECT_EQ(shown(101, 101), qRgb(0, 0, 255));
    EXPECT_NE(shown(97, 97), qRgb(0, 0, 255));
    // Stripes 4 pixels wide where the picture has them; moved over them.
    moveTo(200, 200);
    EXPECT_GE(changesAlong(30), 15);
    // The canvas itself shows the same place as one grey.
    const QImage& canvas = front->canvas().image();
    for (int x = 190; x < 210; ++x)
        EXPECT_NEAR(qRed(canvas.pixel(x, 200)), qRed(canvas.pixel(190, 200)), 40) << x;
}

TEST_F(Magnifying, ItWashesThePictureAsTheCanvasDoesUnlessAskedToShowItFull)
{
    key("M");
    moveTo(200, 200);
    int darkest = 255;
    for (int x = 10; x < 90; ++x)
        darkest = std::min(darkest, qRed(shown(x, 30)));
    EXPECT_GE(darkest, 170); // washed toward white, as on the canvas
    key("Shift+M");
    darkest = 255;
    for (int x = 10; x < 90; ++x)
        darkest = std::min(darkest, qRed(shown(x, 30)));
    EXPECT_EQ(darkest, 0);
}

TEST_F(Magnifying, ItStepsFromTwoToEightTimes)
{
    key("M");
    moveTo(200, 200);
    for (int i = 0; i < 6; ++i)
        key("]");
    EXPECT_EQ(front->editor().magnifier.power, 8);
    EXPECT_EQ(magnifier().canvasPixelSide(), 16);
    for (int i = 0; i < 9; ++i)
        key("[");
    EXPECT_EQ(front->editor().magnifier.power, 2);
    EXPECT_EQ(magnifier().canvasPixelSide(), 4);
    front->perform([](Editor& e) { EXPECT_FALSE(setMagnifierPower(e, 9)); });
    EXPECT_EQ(text("ConcludingInfoToUser8lbl"), "The magnifier enlarges 2x to 8x, not 9x");
}

// Painted into a pixmap or into an image at an offset (written where their
// own pixels lie), or recorded as a picture (a copy painted), the same pixels.
TEST_F(Magnifying, ItPaintsWhatItShowsWhereverItIsPainted)
{
    front->perform([](Editor& e) { // a line through it, its vertices in it
        Button1Pressed(e);
        for (const Single x : {398.0F, 402.0F}) {
            CAD8pic_mousedown(e, 1, x, x / 2);
            CAD8pic_mouseup(e, 1, x, x / 2);
        }
        Button3Pressed(e);
    });
    key("M");
    moveTo(400, 200);
    ASSERT_TRUE(magnifier().isVisible());
    const QImage shown = magnifier().shown().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(magnifier().grab().toImage().convertToFormat(QImage::Format_RGB32), shown);
    QImage page(Magnifier::Side + 20, Magnifier::Side + 30, QImage::Format_RGB32);
    page.fill(Qt::black);
    magnifier().render(&page, QPoint(7, 9));
    EXPECT_EQ(page.copy(7, 9, Magnifier::Side, Magnifier::Side), shown);
    EXPECT_EQ(page.pixel(6, 9), qRgb(0, 0, 0)); // and nothing past it
    QPicture recorded;
    magnifier().render(&recorded);
    QImage played(Magnifier::Side, Magnifier::Side, QImage::Format_RGB32);
    QPainter player(&played);
    player.drawPicture(0, 0, recorded);
    player.end();
    EXPECT_EQ(played, shown);
}

// Held (H), it stands still and passes one click inside it on to the canvas
// at the place it shows there, to a fraction of a canvas pixel: a reference
// point picked in it keeps the fraction. Then it follows again.
TEST_F(Magnifying, HeldItPassesOneClickOnAtThePlaceItShows)
{
    front->editor().services.askForm = [](const FormQuestion&) {
        return std::optional<FormAnswer>(FormAnswer{0, {"100", "300"}});
    };
    key("M");
    moveTo(400, 200);
    key("H");
    ASSERT_FALSE(magnifier().testAttribute(Qt::WA_TransparentForMouseEvents));
    moveTo(300, 100); // the pointer on its way to it: it stays
    EXPECT_EQ(magnifier().canvasPlaceAt(QPointF(Magnifier::Side / 2.0, Magnifier::Side / 2.0)), QPointF(400, 200));
    key("Ctrl+Shift+K");
    // Eight magnifier pixels to a canvas pixel: two right and one up of its middle.
    QTest::mouseClick(&magnifier(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(Magnifier::Side / 2 + 2, Magnifier::Side / 2 - 1));
    const std::vector<CalibrationPoint>& points = front->editor().frameClicks.calibration;
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].x, 400.25);
    EXPECT_EQ(points[0].y, 199.875);
    EXPECT_FALSE(front->editor().magnifier.held);
    EXPECT_TRUE(magnifier().testAttribute(Qt::WA_TransparentForMouseEvents));
}

// An A4 page scanned at 600 dpi as an RGB TIFF: decoded it passes Qt's own
// 128 MB limit. The magnifier reads it as the canvas does, not blank.
TEST_F(Magnifying, ItShowsAScanLargerThanQtsOwnLimit)
{
    if (!QImageWriter::supportedImageFormats().contains("tiff"))
        GTEST_SKIP() << "no TIFF plugin in this Qt"; // the Windows build's
    QImage scan(4960, 7016, QImage::Format_RGB32);
    scan.fill(Qt::white);
    for (int y = 0; y < scan.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(scan.scanLine(y)), 2480, qRgb(0, 0, 0));
    const QString path = folder.filePath("a4.tif");
    ASSERT_TRUE(scan.save(path, "TIFF"));
    front->perform([&](Editor& e) { EXPECT_TRUE(OpenPicture(e, path.toStdString())); });
    key("Shift+M");
    key("M");
    const QRect area = front->canvas().drawingArea();
    moveTo(area.width() / 2 - 60, area.height() / 2); // over the black half
    ASSERT_TRUE(magnifier().isVisible());
    EXPECT_EQ(shown(Magnifier::Side / 2, Magnifier::Side / 2), qRgb(0, 0, 0));
    moveTo(area.width() / 2 + 60, area.height() / 2); // over the white half
    EXPECT_EQ(shown(Magnifier::Side / 2, Magnifier::Side / 2), qRgb(255, 255, 255));
}

#ifndef _WIN32
// A name in bytes that are no UTF-8: the magnifier opens the file the canvas
// opened, by the same bytes.
TEST_F(Magnifying, ItReadsAPictureWhoseNameIsNoText)
{
    const std::string plain = folder.filePath("stripes.png").toStdString();
    const std::string named = folder.path().toStdString() + "/Skizze-\xE4\xFC.png"; // Latin-1
    ASSERT_EQ(std::rename(plain.c_str(), named.c_str()), 0);
    front->perform([&](Editor& e) { EXPECT_TRUE(OpenPicture(e, named)); });
    key("Shift+M");
    key("M");
    moveTo(400, 200);
    EXPECT_EQ(shown(101, 101), qRgb(0, 0, 255)); // the blue pixel, as in the test above
}
#endif

} // namespace
} // namespace vrex::qt
