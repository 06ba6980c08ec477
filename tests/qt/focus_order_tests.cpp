// The Tab key on real windows: it reads each window in rows top to bottom,
// within a row left to right; the main window starts on button 1; every
// control that takes the focus shows it.

#include "started_front.h"

#include "forms/layout.h"
#include "forms/reading_order.h"
#include "qt/front.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vrex::qt {
namespace {

class FocusOrder : public ::testing::Test, protected support::StartedFront {
protected:
    void activate(QWidget* window)
    {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), window);
    }

    // The window's control that holds the focus (a combo box, not its edit field).
    static QWidget* focusedControl(QWidget* window)
    {
        QWidget* w = QApplication::focusWidget();
        while (w && w->parentWidget() != window)
            w = w->parentWidget();
        return w;
    }

    // The controls Tab visits from the focused one until it comes round again.
    static std::vector<std::string> tabStops(QWidget* window)
    {
        std::vector<std::string> stops;
        QWidget* first = focusedControl(window);
        if (!first)
            return stops;
        QWidget* at = first;
        do {
            stops.push_back(at->objectName().toStdString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            at = focusedControl(window);
        } while (at && at != first && stops.size() < 500);
        return stops;
    }

    // The enabled controls of a layout in reading order, from the named one round.
    std::vector<std::string> designedStops(const WindowLayout& layout, std::string_view from) const
    {
        std::vector<std::string> ordered;
        bool optionSeen = false;
        for (const ControlLayout* c : readingOrder(layout.controls)) {
            QWidget* w = front->window(layout.name)->findChild<QWidget*>(QString::fromUtf8(c->name));
            // The window's option buttons are one group, one stop; arrows move within it.
            if (c->kind == ControlKind::OptionButton && std::exchange(optionSeen, true))
                continue;
            if (w && w->isEnabled() && w->isVisible())
                ordered.emplace_back(c->name);
        }
        const auto start = std::ranges::find(ordered, from);
        std::ranges::rotate(ordered, start);
        return ordered;
    }
};

TEST_F(FocusOrder, TheMainWindowStartsOnButton1AndTabReadsItInRows)
{
    QWidget* main = front->window("CAD8frm");
    ASSERT_EQ(QApplication::activeWindow(), main);
    ASSERT_EQ(focusedControl(main), front->findControl("Button1_NewRenameLeft_8cbn"));

    // At start-up buttons 2 to 4 and Cancel are disabled: the rest of the
    // command row, END and the command menu below it, then round to the two
    // rows at the top.
    const std::vector<std::string> atStart{"Button1_NewRenameLeft_8cbn",
                                           "zoomInBox_8cbn",
                                           "ZoomOut_8cbn",
                                           "END8cbn",
                                           "Commands8cbn",
                                           "Command3",
                                           "List1",
                                           "List5",
                                           "List12",
                                           "Command2",
                                           "Command4",
                                           "Command5"};
    EXPECT_EQ(tabStops(main), atStart);
    EXPECT_EQ(atStart, designedStops(mainWindowLayout(), "Button1_NewRenameLeft_8cbn"));

    // With a line offered for editing, buttons 3, 4 and Cancel are enabled
    // instead, and read left to right along the row.
    click("Button1_NewRenameLeft_8cbn");
    tapCanvas(100, 100);
    tapCanvas(200, 150);
    click("Button3_EditDone_8cbn");
    click("Button2_SelectAssignUnassignYes_8cbn");
    tapCanvas(150, 120);
    click("Button2_SelectAssignUnassignYes_8cbn");
    ASSERT_TRUE(front->editor().modes.EditOrDeletePending);
    front->findControl("Button3_EditDone_8cbn")->setFocus(Qt::TabFocusReason);
    const std::vector<std::string> stops = tabStops(main);
    ASSERT_GE(stops.size(), 6u);
    EXPECT_EQ(std::vector(stops.begin(), stops.begin() + 6),
              (std::vector<std::string>{"Button3_EditDone_8cbn", "Button4_DeleteRightNo_8cbn", "Button_Cancel8cbn",
                                        "zoomInBox_8cbn", "ZoomOut_8cbn", "END8cbn"}));
    EXPECT_EQ(stops, designedStops(mainWindowLayout(), "Button3_EditDone_8cbn"));
}

TEST_F(FocusOrder, TabReadsTheCrossSectionPanelInRows)
{
    QWidget* panel = front->window("XSpick8frm");
    ASSERT_NO_FATAL_FAILURE(activate(panel));
    const std::vector<std::string> designed = designedStops(crossSectionLayout(), "");
    ASSERT_FALSE(designed.empty());
    front->findControl(QString::fromStdString(designed.front()))->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tabStops(panel), designed);
}

// Each stop looks different while it holds the focus than without it: the
// focus is seen wherever it is.
TEST_F(FocusOrder, EveryControlThatTakesTheFocusShowsIt)
{
    for (const char* name : {"CAD8frm", "XSpick8frm", "CADmap8frm", "CADlistof8frm"}) {
        SCOPED_TRACE(name);
        QWidget* window = front->window(name);
        ASSERT_NO_FATAL_FAILURE(activate(window));
        // The first Tab makes the focus a keyboard focus, which styles show.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
        QWidget* first = focusedControl(window);
        ASSERT_TRUE(first);
        QWidget* at = first;
        int shown = 0;
        do {
            const QImage focused = at->grab().toImage();
            QApplication::focusWidget()->clearFocus();
            EXPECT_NE(focused, at->grab().toImage()) << at->objectName().toStdString() << " shows no focus";
            at->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            at = focusedControl(window);
            ++shown;
        } while (at && at != first && shown < 500);
        EXPECT_GT(shown, 0);
    }
}

} // namespace
} // namespace vrex::qt
