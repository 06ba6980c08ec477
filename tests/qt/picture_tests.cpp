// The picture to trace on the real canvas: read at the size it is drawn,
// washed toward white, and a file that would block the read refused before
// it is opened; the readout beside the canvas follows the pointer.

#include "started_front.h"

#include "shell/command_buttons.h"
#include "shell/frame_commands.h"
#include "shell/mouse_input.h"
#include "shell/picture_commands.h"
#include "shell/redraw.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace vrex::qt {
namespace {

class Pictures : public ::testing::Test, public support::StartedFront {
protected:
    // A picture of the given size: black in its left half, white in its right.
    std::string makePicture(const char* name, QSize size, const char* format)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), Qt::black);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path, format));
        return path.toStdString();
    }
    bool open(const std::string& path)
    {
        bool opened = false;
        front->perform([&](Editor& e) { opened = OpenPicture(e, path); });
        return opened;
    }
    QRgb pixel(int x, int y) const { return front->canvas().image().pixel(x, y); }

    QTemporaryDir folder;
};

//  canvas 785 x 442; a 1000 x 1000 picture is drawn 442 x 442, centred:
//  from x 171 to 612, black to x 391
TEST_F(Pictures, APictureIsFittedKeepingItsProportionsCentredAndWashedTowardWhite)
{
    ASSERT_TRUE(open(makePicture("square.png", {1000, 1000}, "PNG")));
    EXPECT_EQ(pixel(100, 200), qRgb(255, 255, 255)); // beside the picture
    const int washed = qRed(pixel(250, 200));
    EXPECT_GE(washed, 170); // black washed to a light grey
    EXPECT_LE(washed, 200);
    front->perform([](Editor& e) { StepWash(e); });
    EXPECT_EQ(pixel(250, 200), qRgb(0, 0, 0)); // full
    EXPECT_EQ(pixel(500, 200), qRgb(255, 255, 255));
    front->perform([](Editor& e) { StepWash(e); });
    EXPECT_EQ(pixel(250, 200), qRgb(255, 255, 255)); // hidden
}

TEST_F(Pictures, ALargeScanIsReadOnlyAtTheSizeItIsDrawn)
{
    const std::string path = makePicture("scan.jpg", {4000, 3000}, "JPEG");
    const vrex::Canvas::PictureRead read = front->canvas().LoadPicture(path);
    EXPECT_EQ(read.fault, vrex::Canvas::PictureFault::None);
    EXPECT_EQ(read.width, 4000);
    EXPECT_EQ(read.height, 3000);
    ASSERT_TRUE(open(path));
    // What is kept is what the canvas draws: the drawing area's size.
    EXPECT_EQ(front->canvas().backdrop().size(), QSize(785, 442));
}

// A PNG whose header says 20000 x 10001 and whose image data is empty:
// refused for its size from the header; a read of its pixels would call it
// damaged.
TEST_F(Pictures, APictureOverTheLimitIsRefusedFromItsHeaderWithItsSize)
{
    const std::string path = folder.filePath("huge.png").toStdString();
    const char header[] = "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x4e\x20"
                          "\x00\x00\x27\x11\x08\x02\x00\x00\x00\xbd\x1a\x0c\x50\x00\x00\x00\x00\x49\x44\x41\x54"
                          "\x35\xaf\x06\x1e\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    std::ofstream(path, std::ios::binary).write(header, sizeof header - 1);
    const vrex::Canvas::PictureRead read = front->canvas().LoadPicture(path);
    EXPECT_EQ(read.fault, vrex::Canvas::PictureFault::TooLarge);
    EXPECT_EQ(read.width, 20000);
    EXPECT_EQ(read.height, 10001);
    EXPECT_FALSE(open(path));
    std::string said;
    front->perform([&](Editor& e) { said = e.controls.UserMustSee; });
    EXPECT_EQ(said, "Could not open the picture " + path + ": larger than 200 megapixels (20000 x 10001)");
}

#ifndef _WIN32
// A FIFO would block a read until someone writes into it: it is refused
// from its type, without being opened.
TEST_F(Pictures, AFifoIsRefusedWithoutWaiting)
{
    const std::string fifo = folder.filePath("pipe.png").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto opened = std::async(std::launch::async, [&] { return front->canvas().LoadPicture(fifo); });
    ASSERT_EQ(opened.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(opened.get().fault, vrex::Canvas::PictureFault::NotRegularFile);
}

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    return -1;
}

TEST_F(Pictures, A6000By4000JpegOpenCostsAtMost20MegabytesOfMemory)
{
    const std::string path = makePicture("big.jpg", {6000, 4000}, "JPEG");
    const long before = residentKiB();
    ASSERT_GT(before, 0);
    ASSERT_TRUE(open(path));
    const long after = residentKiB();
    EXPECT_LE(after - before, 20 * 1024) << "resident memory grew from " << before << " KiB to " << after << " KiB";
}
#endif

// Counts the paint events a widget gets.
struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// A pointer moving over the canvas with nothing dragged: the paced passes
// draw what the last drew, so the canvas's pixels are not touched and it is
// not repainted. A dragged vertex is drawn and repainted at every pass, and
// what the clears leave under it is the picture as a whole redraw gives it.
TEST_F(Pictures, APointerMovingOverTheCanvasRepaintsItOnlyWhenADraggedVertexMoves)
{
    ASSERT_TRUE(open(makePicture("square.png", {1000, 1000}, "PNG")));
    front->perform([](Editor& e) {
        Button1Pressed(e);
        for (const auto& [x, y] : {std::pair{100, 100}, {300, 180}, {500, 120}})
            CAD8pic_mousedown(e, 1, float(x), float(y)), CAD8pic_mouseup(e, 1, float(x), float(y));
        Button3Pressed(e);
    });
    PictureCanvas& canvas = front->canvas();
    PaintCount count;
    canvas.installEventFilter(&count);
    const auto moveTo = [&](int x, int y) {
        clock += 1; // past the pacing interval: every move is a pass
        const QPointF at = QPointF(QPoint(x, y) + canvas.drawingArea().topLeft());
        QMouseEvent move(QEvent::MouseMove, at, canvas.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&canvas, &move);
        QApplication::processEvents();
    };
    moveTo(400, 300);
    const qint64 drawn = canvas.image().cacheKey();
    count.paints = 0;
    for (int x = 401; x < 420; ++x)
        moveTo(x, 300);
    EXPECT_EQ(canvas.image().cacheKey(), drawn);
    EXPECT_EQ(count.paints, 0);

    // The middle vertex picked up (the click strictly inside the line's box) and dragged.
    front->perform([](Editor& e) {
        Button2Pressed(e);
        CAD8pic_mousedown(e, 1, 300, 150), CAD8pic_mouseup(e, 1, 300, 150);
        Button2Pressed(e);
        Button3Pressed(e);
        CAD8pic_mousedown(e, 1, 299, 170), CAD8pic_mouseup(e, 1, 299, 170);
    });
    bool dragging = false;
    front->perform([&](Editor& e) { dragging = e.modes.DraggingPoint; });
    ASSERT_TRUE(dragging);
    count.paints = 0;
    for (int x = 200; x < 600; x += 40) {
        const qint64 before = canvas.image().cacheKey();
        moveTo(x, 60 + x / 3);
        EXPECT_NE(canvas.image().cacheKey(), before) << x;
    }
    EXPECT_GE(count.paints, 10);
    const QImage afterDrags = canvas.image().copy();
    // Washed, full, hidden and washed again: a backdrop made anew, copied in whole.
    front->perform([](Editor& e) {
        for (int step = 0; step < 3; ++step)
            StepWash(e);
        RedrawAfterClick(e);
    });
    EXPECT_EQ(canvas.image(), afterDrags);
    canvas.removeEventFilter(&count);
}

TEST_F(Pictures, TheReadoutShowsThePointersFeetBesideTheCanvasAndHidesWhenItLeaves)
{
    front->perform([](Editor& e) { setFrameFromEdgeTexts(e, {"0", "785", "442", "0"}); });
    QWidget* readout = front->findControl("PointerFeet8lbl");
    ASSERT_NE(readout, nullptr);
    EXPECT_TRUE(readout->isHidden());
    const QPoint at = QPoint(100, 42) + front->canvas().drawingArea().topLeft();
    QTest::mouseMove(&front->canvas(), at);
    QApplication::processEvents();
    EXPECT_FALSE(readout->isHidden());
    EXPECT_EQ(text("PointerFeet8lbl"), "Lateral 100 ft\nElevation 400 ft");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&front->canvas(), &leave);
    EXPECT_TRUE(readout->isHidden());
}

} // namespace
} // namespace vrex::qt
