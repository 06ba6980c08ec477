// The Qt front on real widgets: start-up shows the windows, events reach the
// core, the core's captions reach the widgets.

#include "started_front.h"

#include "qt/front.h"
#include "qt/screen_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vrex::qt {
namespace {

// A fixture that drives the started front through its real widgets: tests close windows, click
// controls by name, tap the canvas and send raw mouse events, then read back both the core's state
// (the editor's store, its controls' captions) and the widgets themselves (text, visibility,
// enabled, geometry). The ends counter and ended() record how the program stopped, so a test can
// tell a refused close from an ending one.
class QtFront : public ::testing::Test, protected support::StartedFront {};

TEST_F(QtFront, StartUpShowsThePanelsThenTheMainWindowInFront)
{
    std::vector<std::string> order;
    // shownWindows gives the order the windows were shown, so the main window coming last means it
    // is shown after the panels.
    for (const auto& w : front->shownWindows())
        order.push_back(w->objectName().toStdString());
    EXPECT_EQ(order, (std::vector<std::string>{"XSpick8frm", "CADmap8frm", "CADlistof8frm", "CAD8frm"}));
    EXPECT_FALSE(front->window("CADrenameAndYouSure8frm")->isVisible());
    EXPECT_FALSE(front->window("CAD_info_8frm")->isVisible());
    EXPECT_EQ(text("UserMustSee8lbl"), "waiting for your next activity");
    EXPECT_EQ(text("Button1_NewRenameLeft_8cbn"), "Add a new line");
    EXPECT_FALSE(front->findControl("Button2_SelectAssignUnassignYes_8cbn")->isEnabled());
}

TEST_F(QtFront, TheEditorKeepsWorkingAfterTheMapAndListWindowsAreClosed)
{
    front->window("CADmap8frm")->close();
    front->window("CADlistof8frm")->close();
    click("Button1_NewRenameLeft_8cbn");
    tapCanvas(30, 40);
    click("Button3_EditDone_8cbn");
    const PolylineStore& store = front->editor().store;
    // Lines and their points are counted from 1, so the first line is CadLines[1] and its first
    // vertex is PointIds[1].
    ASSERT_EQ(store.CadLineCount, 1);
    EXPECT_EQ(store.CadPoints[store.CadLines[1].PointIds[1]].X, 30);
    EXPECT_EQ(text("Button2_SelectAssignUnassignYes_8cbn"), "Modify a Line");
    EXPECT_FALSE(front->window("CADmap8frm")->isVisible());
}

// A close request on the main window ends the program as END does; the
// cross-section panel stays and says how to end; the others just close.
TEST_F(QtFront, ACloseRequestEndsOnTheMainWindowIsRefusedByThePanelAndClosesTheOthers)
{
    for (const char* window : {"CADmap8frm", "CADlistof8frm"}) {
        QWidget* w = front->window(window);
        // close() returning true means the window accepted the request.
        EXPECT_TRUE(w->close()) << window;
        EXPECT_FALSE(w->isVisible()) << window;
    }
    QWidget* panel = front->window("XSpick8frm");
    // The panel refuses the close, so close() returns false and the panel stays visible.
    EXPECT_FALSE(panel->close());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(text("ConcludingInfoToUser8lbl"), "END or Ctrl+Q ends the program; Write & End writes, then ends");
    EXPECT_FALSE(front->ended());
    click("Button1_NewRenameLeft_8cbn");
    EXPECT_EQ(text("Button3_EditDone_8cbn"), "Done adding Line");

    // Here close() also returns false, yet the program has ended once and the window is hidden.
    EXPECT_FALSE(front->window("CAD8frm")->close()) << "the front ends it, not the close";
    EXPECT_TRUE(front->ended());
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(front->window("CAD8frm")->isVisible());
}

// The offscreen screen is 800 x 600: the main window and the cross-section
// panel are wider, so they start at its left edge; the others fit whole.
TEST_F(QtFront, EveryShownWindowOpensWhereItFitsTheScreen)
{
    for (const auto& w : front->shownWindows()) {
        SCOPED_TRACE(w->objectName().toStdString());
        const QRect area = w->screen()->availableGeometry();
        const QRect frame = w->frameGeometry();
        // A zero shift means each window already sits where the screen fit would put it.
        EXPECT_EQ(fitShift(frame, area), QPoint(0, 0));
        // A window that fits must lie wholly inside the available area; one that is too large is
        // pinned to the area's left edge.
        if (frame.width() <= area.width() && frame.height() <= area.height()) {
            EXPECT_TRUE(area.contains(frame));
        } else {
            EXPECT_EQ(frame.left(), area.left());
        }
    }
}

TEST_F(QtFront, APositionNoPixelCanHoldIsAFaultShownInThePromptLine)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Infinities, a NaN and values far past any pixel coordinate (1e300, -1e20), each on one axis.
    const QPointF positions[] = {{inf, 5}, {5, -inf}, {std::nan(""), 5}, {1e300, 5}, {5, -1e20}};
    QWidget* window = front->window("CAD8frm");
    for (const QPointF at : positions) {
        SCOPED_TRACE(std::to_string(at.x()) + "," + std::to_string(at.y()));
        for (QWidget* target : {window, static_cast<QWidget*>(&front->canvas())}) {
            QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(target, &move);
            EXPECT_EQ(text("UserMustSee8lbl"), "Run-time error: Overflow");
            // Resetting the prompt keeps the next move's check from passing on the previous move's
            // text.
            front->editor().controls.UserMustSee = "cleared";
        }
    }
    // After all the faulty moves, a tap still adds exactly one vertex to a new line.
    click("Button1_NewRenameLeft_8cbn");
    tapCanvas(30, 40);
    EXPECT_EQ(front->editor().store.CadLines[1].PointCount, 1);
}

TEST_F(QtFront, ADisabledButtonIgnoresTheClick)
{
    // Buttons 4 and Cancel are disabled at start-up, so the prompt keeps its start-up text; END
    // still ends, counted once.
    click("Button4_DeleteRightNo_8cbn");
    click("Button_Cancel8cbn");
    EXPECT_EQ(text("UserMustSee8lbl"), "waiting for your next activity");
    click("END8cbn");
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(front->ended());
}

} // namespace
} // namespace vrex::qt
