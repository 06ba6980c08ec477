// A copy started beside running ones opens its windows a step further on,
// never past its screen's work area.

#include "qt/copy_cascade.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vrex::qt {
namespace {

TEST(CopyCascade, EachFurtherCopyOpensAStepOnUntilTheCascadeStartsOver)
{
    // Each case pairs a count of running copies with the steps the window should move; from
    // CascadeSteps on, the expected steps start over, so CascadeSteps + 1 copies give one step.
    const struct {
        int otherCopies;
        int steps;
    } cases[] = {
        {0, 0}, {1, 1}, {2, 2}, {CascadeSteps - 1, CascadeSteps - 1}, {CascadeSteps, 0}, {CascadeSteps + 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.otherCopies);
        auto window = std::make_unique<QWidget>();
        window->resize(200, 100);
        window->move(60, 50);
        window->show();
        // Events are processed so the window system places the shown window before its position is
        // read; the difference measured then comes from the cascade alone.
        QApplication::processEvents();
        const QPoint before = window->pos();
        cascadeWindows({window.get()}, c.otherCopies);
        EXPECT_EQ(window->pos() - before, QPoint(c.steps, c.steps) * CascadeStep);
    }
}

TEST(CopyCascade, AWindowTheStepTakesPastTheWorkAreaComesBackInside)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    auto nearCorner = std::make_unique<QWidget>();
    nearCorner->resize(200, 100);
    // With width 200 the window's right edge lands at area.right() - 11, and its bottom at
    // area.bottom() - 11, so a two-step shift of more than 11 pixels carries it past.
    nearCorner->move(area.right() - 210, area.bottom() - 110);
    auto elsewhere = std::make_unique<QWidget>();
    elsewhere->resize(200, 100);
    elsewhere->move(area.left() + 10, area.top() + 10);
    for (QWidget* w : {nearCorner.get(), elsewhere.get()})
        w->show();
    QApplication::processEvents();
    const QPoint elsewhereBefore = elsewhere->pos();
    // Both windows get the same two steps; only nearCorner is pulled back, so elsewhere must keep
    // its full shift.
    cascadeWindows({nearCorner.get(), elsewhere.get()}, 2);
    EXPECT_TRUE(area.contains(nearCorner->geometry())) << "the step took it past the corner";
    EXPECT_EQ(elsewhere->pos(), elsewhereBefore + QPoint(2, 2) * CascadeStep) << "one window's fit moves no other";
}

} // namespace
} // namespace vrex::qt
