// Clicks on the canvas as the window system reports them, so that Qt decides
// from the desktop's settings which second press is a double click: that one
// is no press of the canvas; slower clicks, or clicks farther apart, are
// presses of their own.

#include "started_front.h"

#include "forms/layout.h"
#include "state/editor.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace vrex::qt {
namespace {

class QtDoubleClick : public ::testing::Test, protected support::StartedFront {
protected:
    QtDoubleClick()
    {
        // Well past any click QTest or another case made.
        QTest::lastMouseTimestamp += interval() + 1000;
        start = QTest::lastMouseTimestamp;
    }
    ~QtDoubleClick() override { QTest::lastMouseTimestamp += interval() + 1000; }

    static int interval() { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); }
    static int distance() { return QGuiApplication::styleHints()->mouseDoubleClickDistance(); }

    // A press or release of the left button at a drawing-area pixel, ms after the case's start.
    void report(QEvent::Type type, QPointF at, int ms)
    {
        PictureCanvas& canvas = front->canvas();
        QWidget* main = front->window(names::MainWindow);
        QWindow* window = main->windowHandle();
        const QPointF local = canvas.mapTo(main, at + QPointF(canvas.drawingArea().topLeft()));
        const bool press = type == QEvent::MouseButtonPress;
        qt_handleMouseEvent(window, local, window->mapToGlobal(local), press ? Qt::LeftButton : Qt::NoButton,
                            Qt::LeftButton, type, Qt::NoModifier, start + ms);
        QApplication::processEvents();
        QTest::lastMouseTimestamp = std::max(QTest::lastMouseTimestamp, start + ms);
    }

    void windowClick(QPointF at, int ms)
    {
        report(QEvent::MouseButtonPress, at, ms);
        report(QEvent::MouseButtonRelease, at, ms);
    }

    int vertices() const
    {
        const PolylineStore& store = front->editor().store;
        return store.CadLineCount == 0 ? 0 : store.CadLines[store.CadLineCount].PointCount;
    }

    int start = 0;
};

TEST_F(QtDoubleClick, TheSecondPressOfADoubleClickChangesNothingAndItsReleaseIsARelease)
{
    click("Button1_NewRenameLeft_8cbn");
    const QPointF at(100, 100);
    windowClick(at, 0);
    ASSERT_EQ(vertices(), 1);
    const MouseRegisters before = front->editor().mouse;
    const ControlState shown = front->editor().controls;
    ASSERT_EQ(shown.ConcludingInfo, "   UP ");

    report(QEvent::MouseButtonPress, at, 1);
    const MouseRegisters& after = front->editor().mouse;
    EXPECT_EQ(vertices(), 1);
    EXPECT_EQ(front->editor().controls.ConcludingInfo, shown.ConcludingInfo);
    EXPECT_EQ(front->editor().controls.UserMustSee, shown.UserMustSee);
    EXPECT_EQ(after.MouseState, before.MouseState);
    EXPECT_EQ(after.MouseButton, before.MouseButton);
    EXPECT_EQ(after.MouseSurface, before.MouseSurface);

    front->editor().controls.ConcludingInfo = "before the release";
    report(QEvent::MouseButtonRelease, at, 2);
    EXPECT_EQ(front->editor().controls.ConcludingInfo, "   UP ");
    EXPECT_EQ(vertices(), 1);
}

TEST_F(QtDoubleClick, ClicksSlowerOrFartherApartThanTheDesktopsDoubleClickArePresses)
{
    const struct {
        const char* what;
        int later;
        int apart;
        int vertices;
    } cases[] = {
        {"just within the interval, at one place", interval() - 1, 0, 1},
        {"at the interval", interval(), 0, 2},
        {"the distance apart", 1, distance(), 1},
        {"a pixel beyond the distance", 1, distance() + 1, 2},
    };
    int ms = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        click("Button1_NewRenameLeft_8cbn");
        windowClick(QPointF(200, 200), ms);
        windowClick(QPointF(200 + c.apart, 200), ms + c.later);
        EXPECT_EQ(vertices(), c.vertices);
        click("Button3_EditDone_8cbn");
        ms += c.later + interval() + 1;
    }
}

} // namespace
} // namespace vrex::qt
