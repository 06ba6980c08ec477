// The real QImage canvas: what a small scene looks like, pixel for pixel.

#include "gestures.h"
#include "qt/picture_canvas.h"
#include "shell/command_buttons.h"
#include "shell/mouse_input.h"
#include "shell/redraw.h"
#include "shell/region_commands.h"
#include "shell/section_documents.h"
#include "shell/startup.h"
#include "state/editor.h"

#include <QImage>
#include <QPainter>

#include <random>

#include <gtest/gtest.h>

namespace vrex {
namespace {

// A canvas of the real size with a started editor on it.
class QtCanvas : public ::testing::Test {
protected:
    QtCanvas()
    {
        canvas.resize(789, 446);
        StartUpSequence(editor);
    }

    void tap(int x, int y) { support::tap(editor, x, y); }

    //  line 1:  (20,20)------(60,20)       line 2:  [] (100,30)
    //                           |
    //                        (60,50)
    void drawSmallScene()
    {
        Button1Pressed(editor);
        tap(20, 20);
        tap(60, 20);
        tap(60, 50);
        Button3Pressed(editor);
        Button1Pressed(editor);
        tap(100, 30);
        Button3Pressed(editor);
    }

    QRgb at(int x, int y) const { return canvas.image().pixel(x, y) & 0xFFFFFF; }

    static QImage kept(const char* name) { return QImage(QString(VREX_TEST_DATA) + "/" + name); }

    qt::PictureCanvas canvas;
    Editor editor{canvas};
};

constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Black = 0x000000;
constexpr QRgb NearBlack = 0x010101;
constexpr QRgb Silver = 0xC0C0C0;

TEST_F(QtCanvas, DrawingAreaIsTheInnerPartOfTheSunkenBorder)
{
    EXPECT_EQ(canvas.ScaleWidth(), 785);
    EXPECT_EQ(canvas.ScaleHeight(), 442);
    EXPECT_EQ(canvas.image().size(), QSize(785, 442));
    EXPECT_FLOAT_EQ(editor.markerUnits.MarkerUnitX, 7.85F);
}

TEST_F(QtCanvas, SmallSceneMatchesTheKeptPictureInBlack)
{
    drawSmallScene();
    // segments are 2 pixels wide
    EXPECT_EQ(at(40, 19), Black);
    EXPECT_EQ(at(40, 20), Black);
    EXPECT_EQ(at(40, 18), White);
    EXPECT_EQ(at(40, 21), White);
    // the lone vertex's square: corners 4 pixels from the centre, centre point set
    for (auto [x, y] : {std::pair{96, 30}, {104, 30}, {100, 26}, {100, 34}, {96, 26}, {104, 34}, {100, 30}})
        EXPECT_EQ(at(x, y), Black) << x << "," << y;
    for (auto [x, y] : {std::pair{95, 30}, {97, 30}, {103, 30}, {105, 30}, {100, 25}, {100, 35}})
        EXPECT_EQ(at(x, y), White) << x << "," << y;

    const QImage expected = kept("small_scene.png");
    if (qEnvironmentVariableIsSet("VREX_UPDATE_GOLDEN"))
        canvas.image().save(QString(VREX_TEST_DATA) + "/small_scene.png");
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(canvas.image().convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
}

TEST_F(QtCanvas, SelectModeDrawsTheChosenLineNearBlackAndTheOthersSilver)
{
    drawSmallScene();
    Button2Pressed(editor);
    tap(40, 30); // inside line 1's box
    ASSERT_EQ(editor.store.SelectedLine, 1);
    EXPECT_EQ(at(40, 20), NearBlack);
    EXPECT_EQ(at(96, 30), Silver); // line 2's marker edge
    EXPECT_EQ(at(100, 30), Black); // a marker centre takes the fore colour
    EXPECT_EQ(at(20, 20), Black);  // and so does a segment start

    const QImage expected = kept("small_scene_select.png");
    if (qEnvironmentVariableIsSet("VREX_UPDATE_GOLDEN"))
        canvas.image().save(QString(VREX_TEST_DATA) + "/small_scene_select.png");
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(canvas.image().convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
}

// How many pixels of the rectangle differ between two pictures.
int changed(const QImage& a, const QImage& b, QRect area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

//  "Clay" above and right of line 1's first vertex (20,20); a name that would
//  leave the canvas on the right goes left of its vertex (770,200), one that
//  would leave it at the top goes below its vertex (300,2). The unnamed line
//  2 has none, and a drawing unnamed again is as it was.
TEST_F(QtCanvas, ANamedLineShowsItsNameBesideItsFirstVertex)
{
    drawSmallScene();
    Button1Pressed(editor);
    tap(770, 200);
    tap(700, 250);
    Button3Pressed(editor);
    Button1Pressed(editor);
    tap(300, 2);
    tap(350, 2);
    Button3Pressed(editor);
    const QImage unnamed = canvas.image();

    editor.store.CadLines[1].Label = {"Clay", LineKind::Boundary};
    editor.store.CadLines[3].Label = {"Water table, perched", LineKind::WaterTable};
    editor.store.CadLines[4].Label = {"Άμμος", LineKind::None};
    RedrawAfterClick(editor);
    const QImage named = canvas.image();
    const QRect aboveRight(26, 0, 80, 20); // of (20,20)
    const QRect leftOfEdge(600, 180, 165, 20);
    const QRect rightOfEdge(771, 170, 14, 40);
    const QRect belowTop(306, 8, 80, 18);
    const QRect besideLine2(106, 10, 60, 20); // of (100,30)
    EXPECT_GT(changed(named, unnamed, aboveRight), 20);
    EXPECT_GT(changed(named, unnamed, leftOfEdge), 20);
    EXPECT_EQ(changed(named, unnamed, rightOfEdge), 0);
    EXPECT_GT(changed(named, unnamed, belowTop), 20);
    EXPECT_EQ(changed(named, unnamed, besideLine2), 0);
    // The names are all that was added.
    for (int y = 0; y < named.height(); ++y) {
        for (int x = 0; x < named.width(); ++x) {
            if (named.pixel(x, y) != unnamed.pixel(x, y)) {
                ASSERT_TRUE(aboveRight.contains(x, y) || leftOfEdge.contains(x, y) || belowTop.contains(x, y))
                    << x << "," << y;
            }
        }
    }

    editor.store.CadLines[1].Label = {};
    editor.store.CadLines[3].Label = {};
    editor.store.CadLines[4].Label = {"", LineKind::Boundary}; // a kind alone draws nothing
    RedrawAfterClick(editor);
    EXPECT_EQ(canvas.image(), unnamed);

    // Named by its command, the line being added shows its name at once.
    Button1Pressed(editor);
    tap(400, 300);
    const QImage adding = canvas.image();
    ASSERT_TRUE(nameChosenLine(editor, "Sand", "other"));
    EXPECT_GT(changed(canvas.image(), adding, QRect(406, 280, 60, 20)), 20);
}

// Tints are not lines: turned on, renamed or off over the same lines, they
// show at the next pass, though its lines are those of the pass before.
TEST_F(QtCanvas, TintsShowChangeAndGoAtTheNextPassOverTheSameLines)
{
    Button1Pressed(editor);
    tap(0, 100);
    tap(784, 100);
    Button3Pressed(editor);
    editor.store.CadLines[1].Label = {"Ground", LineKind::GroundSurface};
    RedrawAfterClick(editor);
    const QImage plain = canvas.image();
    SetRegionTints(editor, true);
    RedrawAfterClick(editor);
    const QImage tinted = canvas.image();
    EXPECT_NE(at(400, 300), White); // the region under the ground
    EXPECT_EQ(at(400, 50), White);  // above it, none
    editor.section.regionNames.push_back({.x = 400, .y = 300, .name = "Clay"});
    RedrawAfterClick(editor);
    EXPECT_NE(canvas.image(), tinted); // its label
    SetRegionTints(editor, false);
    RedrawAfterClick(editor);
    EXPECT_EQ(canvas.image(), plain);
}

// The canvas writes lines straight into the image; the painter is the
// reference for what a line of a given pen looks like.
class DirectLines : public ::testing::Test {
protected:
    DirectLines() { canvas.resize(789, 446); }

    // A point, then a line from it, at pen width w, on a cleared canvas.
    const QImage& drawn(int w, QPoint a, QPoint b)
    {
        canvas.BeginPass();
        canvas.Cls();
        canvas.SetDrawWidth(w);
        canvas.PSet(a.x(), a.y());
        canvas.LineTo(b.x(), b.y(), 0);
        canvas.EndPass();
        return canvas.image();
    }

    static QImage painted(int w, QPoint a, QPoint b)
    {
        QImage image(785, 442, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        QPen pen(Qt::black);
        pen.setWidth(w <= 1 ? 0 : w);
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        const int size = std::max(w, 1);
        p.fillRect(a.x() - (w <= 1 ? 0 : w / 2), a.y() - (w <= 1 ? 0 : w / 2), size, size, Qt::black);
        p.drawLine(a, b);
        return image;
    }

    static bool black(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == 0; }

    qt::PictureCanvas canvas;
};

TEST_F(DirectLines, AlongRowsAndColumnsTheyAreThePaintersLinesEvenWhenCut)
{
    struct Case {
        int width;
        QPoint from, to;
    };
    const Case cases[] = {
        {1, {10, 10}, {60, 10}}, {1, {30, 5}, {30, 80}},    {2, {10, 20}, {60, 20}},     {2, {60, 50}, {60, 20}},
        {3, {5, 5}, {5, 40}},    {2, {0, 0}, {784, 0}},     {2, {784, 441}, {784, 0}},   {3, {-20, 441}, {30, 441}},
        {2, {700, 9}, {900, 9}}, {4, {100, -50}, {100, 2}}, {2, {40, 30}, {100000, 30}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawn(c.width, c.from, c.to), painted(c.width, c.from, c.to))
            << c.width << " px from " << c.from.x() << "," << c.from.y() << " to " << c.to.x() << "," << c.to.y();
}

TEST_F(DirectLines, SlantedWideLinesFollowThePaintersPolygonToItsEdges)
{
    std::mt19937 random(11);
    for (int w : {2, 3}) {
        long differing = 0;
        long covered = 0;
        for (int n = 0; n < 200; ++n) {
            QPoint a(int(random() % 785), int(random() % 442));
            QPoint b = n % 3 ? QPoint(int(random() % 785), int(random() % 442))
                             : a + QPoint(int(random() % 41) - 20, int(random() % 41) - 20);
            if (n % 10 == 0)
                b = QPoint(int(random() % 1400) - 300, int(random() % 1000) - 300); // running off the image
            const QImage mine = drawn(w, a, b);
            const QImage reference = painted(w, a, b);
            for (int y = 0; y < 442; ++y) {
                const auto* mineRow = reinterpret_cast<const QRgb*>(mine.constScanLine(y));
                const auto* referenceRow = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
                for (int x = 0; x < 785; ++x) {
                    const bool set = (mineRow[x] & 0xFFFFFF) == 0;
                    const bool expected = (referenceRow[x] & 0xFFFFFF) == 0;
                    covered += expected;
                    if (set == expected)
                        continue;
                    ++differing;
                    // Only at the edge: the other picture covers a neighbour.
                    const QImage& other = set ? reference : mine;
                    bool neighbour = false;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            neighbour =
                                neighbour || (other.rect().contains(x + dx, y + dy) && black(other, x + dx, y + dy));
                    ASSERT_TRUE(neighbour) << w << " px line " << a.x() << "," << a.y() << " to " << b.x() << ","
                                           << b.y() << " differs at " << x << "," << y;
                }
            }
        }
        EXPECT_LT(differing * 50, covered) << w << " px: " << differing << " of " << covered; // under 2 %
    }
}

} // namespace
} // namespace vrex
