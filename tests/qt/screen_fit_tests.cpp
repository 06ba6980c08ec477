// Where a window opens: its designed place when its frame fits the screen's
// available area, else moved the least distance that makes it fit; and the
// scale the windows are shown at.

#include "qt/screen_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vrex::qt {
namespace {

TEST(ScreenFit, AFrameMovesTheLeastDistanceIntoTheAvailableArea)
{
    // A laptop's 1366 x 768 with a 30-pixel panel at the top.
    const QRect area(0, 30, 1366, 738);
    const struct {
        const char* what;
        QRect frame;
        QPoint shift;
    } cases[] = {
        {"inside", {300, 90, 962, 630}, {0, 0}},
        {"touching every edge", {0, 30, 1366, 738}, {0, 0}},
        {"past the right edge", {464, 90, 962, 630}, {-60, 0}},
        {"past the bottom", {94, 455, 1160, 420}, {0, -107}},
        {"past the right and the bottom", {996, 760, 750, 230}, {-380, -222}},
        {"left of and above the area", {-20, 10, 300, 200}, {20, 20}},
        {"wider than the area", {100, 100, 1400, 200}, {-100, 0}},
        {"taller than the area", {100, 100, 300, 800}, {0, -70}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint shift = fitShift(c.frame, area);
        EXPECT_EQ(shift, c.shift);
        const QRect moved = c.frame.translated(shift);
        if (c.frame.width() <= area.width() && c.frame.height() <= area.height()) {
            EXPECT_TRUE(area.contains(moved));
        }
    }
}

// The system's scale, unless the designed windows would not fit the work area
// at it: then the largest that fits, never below the designed size.
TEST(ScreenFit, TheWindowsTakeTheLargestScaleThatFitsTheWorkArea)
{
    const std::vector<QSize> windows = designedWindowSizes();
    const struct {
        const char* what;
        QSize workArea; // device pixels
        double system;
        double scale;
        bool fits = true;
    } cases[] = {
        {"1280 x 720 at 100%, a 40 px task bar", {1280, 680}, 1.0, 1.0},
        {"1366 x 768 at 125%, a 40 px task bar", {1366, 728}, 1.25, 1.12},
        {"1366 x 768 at 150%, a 40 px task bar", {1366, 728}, 1.5, 1.12},
        {"1920 x 1080 at 150%, a 40 px task bar", {1920, 1040}, 1.5, 1.5},
        {"1920 x 1080 at 175%, a 40 px task bar", {1920, 1040}, 1.75, 1.61},
        {"3840 x 2160 at 200%", {3840, 2160}, 2.0, 2.0},
        {"1024 x 600 at 100%: the designed size, though it does not fit", {1024, 600}, 1.0, 1.0, false},
        {"1024 x 600 at 125%: not below the designed size", {1024, 600}, 1.25, 1.0, false},
        {"a scale below 100% that fits is kept", {1366, 728}, 0.8, 0.8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const double scale = fittingScale(windows, c.workArea, c.system);
        EXPECT_DOUBLE_EQ(scale, c.scale);
        if (c.fits) {
            for (const QSize& client : windows) {
                const QSize framed = client.grownBy(AssumedFrame);
                EXPECT_LE(std::ceil(framed.width() * scale), c.workArea.width()) << client.width();
                EXPECT_LE(std::ceil(framed.height() * scale), c.workArea.height()) << client.height();
            }
        }
    }
    // The main window and the cross-section panel are the ones to fit.
    ASSERT_GE(windows.size(), 2U);
    EXPECT_EQ(windows[0], QSize(962, 606));
    EXPECT_EQ(windows[1], QSize(1152, 387));
}

} // namespace
} // namespace vrex::qt
