/*
 * Tests SetUpView, RecomputeView and the edge labels. SetUpView takes the canvas's scale area as
 * pixel bounds and centres a zoom box half the canvas's width and height in it. RecomputeView then
 * derives the four world edges, and refuses without storing anything when any edge or box side
 * would leave the Integer range. edgeLabels shows the edges through FormatEdgeValue with the unit
 * suffix, and further tests pin defaultSingleText and IsInsideCanvas.
 */
#include "recording_canvas.h"

#include "plotting/view.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace vrex {
namespace {

using support::RecordingCanvas;

using Labels = std::array<std::string, 4>; // left, right, top, bottom

Labels labelsOf(const ViewState& view)
{
    // The labels are copied into an array in left, right, top, bottom order so that whole sets
    // compare with one EXPECT_EQ.
    const EdgeLabels labels = edgeLabels(view);
    return {labels.left, labels.right, labels.top, labels.bottom};
}

// What start-up does to the view: the set-up (one recomputation), then a
// second recomputation.
void startUpView(ViewState& view, const RecordingCanvas& canvas)
{
    SetUpView(view, canvas.ScaleArea());
    RecomputeView(view);
}

struct SetUpCase {
    double width, height, left, top;
    int pixLeft, pixRight, pixTop, pixBottom;
    int centreX, centreY, halfWidth, halfHeight;
};

TEST(SetUpView, TakesPixelBoundsAndMiddleHalfZoomBoxFromTheCanvas)
{
    // Centres and half sizes halve the width and height and round halves to even. 785 / 2 = 392.5
    // gives 392, and 442 / 4 = 110.5 gives 110. For the 100 × 50 canvas at (10,20), the centre is
    // 10 + 50 = 60, 20 + 25 = 45, and 50 / 4 = 12.5 gives 12.
    const SetUpCase cases[] = {
        {800, 400, 0, 0, 0, 800, 0, 400, 400, 200, 200, 100},
        // 392.5 and 110.5 go to the even neighbour.
        {785, 442, 0, 0, 0, 785, 0, 442, 392, 221, 196, 110},
        {100, 50, 10, 20, 10, 110, 20, 70, 60, 45, 25, 12},
    };
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        RecordingCanvas canvas(c.width, c.height, c.left, c.top);
        ViewState view;
        SetUpView(view, canvas.ScaleArea());
        const ViewState& v = view;
        EXPECT_EQ(v.PixLeft, c.pixLeft);
        EXPECT_EQ(v.PixRight, c.pixRight);
        EXPECT_EQ(v.PixTop, c.pixTop);
        EXPECT_EQ(v.PixBottom, c.pixBottom);
        EXPECT_EQ(v.ZoomCenterX, c.centreX);
        EXPECT_EQ(v.ZoomCenterY, c.centreY);
        EXPECT_EQ(v.ZoomHalfWidth, c.halfWidth);
        EXPECT_EQ(v.ZoomHalfHeight, c.halfHeight);
        EXPECT_EQ(v.UnitSuffix, " ft");
        EXPECT_EQ(v.UnitFactor, 1.0f);
    }
}

// Labels after the set-up, after start-up, and after each further
// recomputation until an edge leaves the Integer range.
struct SequenceCase {
    double width, height;
    std::vector<Labels> labels;
};

class RecomputeSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(RecomputeSequence, LabelsGrowEachRecomputationUntilRefused)
{
    const SequenceCase& c = GetParam();
    RecordingCanvas canvas(c.width, c.height);
    ViewState view;

    SetUpView(view, canvas.ScaleArea());
    EXPECT_EQ(labelsOf(view), c.labels[0]);
    for (std::size_t k = 1; k < c.labels.size(); ++k) {
        SCOPED_TRACE("recomputation " + std::to_string(k + 1));
        // Each accepted recomputation widens all four edges, so every row of labels is larger than
        // the one before.
        EXPECT_TRUE(RecomputeView(view));
        EXPECT_EQ(labelsOf(view), c.labels[k]);
    }

    // The far edge no longer rounds to an Integer: nothing is stored.
    const ViewState before = view;
    // The refusal returns false and keeps every edge exactly, so labels computed afterwards match
    // the last accepted row.
    EXPECT_FALSE(RecomputeView(view));
    EXPECT_EQ(labelsOf(view), c.labels.back());
    EXPECT_EQ(view.WorldLeft, before.WorldLeft);
    EXPECT_EQ(view.WorldRight, before.WorldRight);
    EXPECT_EQ(view.WorldTop, before.WorldTop);
    EXPECT_EQ(view.WorldBottom, before.WorldBottom);
    // And it stays refused.
    EXPECT_FALSE(RecomputeView(view));
    EXPECT_EQ(labelsOf(view), c.labels.back());
}

INSTANTIATE_TEST_SUITE_P(
    DrawingAreas, RecomputeSequence,
    ::testing::Values(SequenceCase{800,
                                   400,
                                   {
                                       {"2458.250 ft", "3971 ft", "17.340 ft", "32.340 ft"},
                                       {"3451 ft", "6429.250 ft", "25.340 ft", "49.340 ft"}, // end of start-up
                                       {"5058.250 ft", "9880 ft", "37.590 ft", "74.340 ft"},
                                       {"7528.250 ft", "14938.250 ft", "56.090 ft", "111.590 ft"},
                                       {"11262.750 ft", "22466.250 ft", "84.090 ft", "168.090 ft"},
                                       {"16879.250 ft", "33728.750 ft", "126.090 ft", "252.090 ft"},
                                   }},
                      // Seven significant digits first, then the cut to three decimals.
                      SequenceCase{785,
                                   442,
                                   {
                                       {"2457.608 ft", "3968.431 ft", "17.362 ft", "32.340 ft"},
                                       {"3448.344 ft", "6420.553 ft", "25.398 ft", "49.362 ft"}, // end of start-up
                                       {"5051.549 ft", "9861.165 ft", "37.704 ft", "74.398 ft"},
                                       {"7513.659 ft", "14899.990 ft", "56.287 ft", "111.704 ft"},
                                       {"11233.910 ft", "22394.680 ft", "84.414 ft", "168.288 ft"},
                                       {"16825.530 ft", "33600.380 ft", "126.604 ft", "252.414 ft"},
                                   }}),
    [](const auto& info) {
        // Names each instance after its area, for example 800x400.
        return std::to_string(static_cast<int>(info.param.width)) + "x" +
               std::to_string(static_cast<int>(info.param.height));
    });

TEST(RecomputeView, StartUpOn800x400LeavesTheWorldEdgesOfTwoRecomputations)
{
    RecordingCanvas canvas(800, 400);
    ViewState view;
    startUpView(view, canvas);
    // After start-up the edges are the second label row's values: 3451, 6429.25, 25.34 and 49.34.
    EXPECT_EQ(view.WorldLeft, 3451.0f);
    EXPECT_EQ(view.WorldRight, 6429.25f);
    EXPECT_FLOAT_EQ(view.WorldTop, 25.34f);
    EXPECT_FLOAT_EQ(view.WorldBottom, 49.34f);
}

// Any edge that fails, horizontal or vertical, box or range, leaves all four
// edges and labels as they were.
TEST(RecomputeView, RefusedRecomputationStoresNoEdge)
{
    struct FaultCase {
        const char* name;
        void (*spoil)(ViewState&);
    };
    // The cases spoil a world edge, a bottom just past 32767, or a zoom centre that pushes a box
    // side out of range.
    const FaultCase cases[] = {
        {"right edge too large", [](ViewState& v) { v.WorldRight = 40000; }},
        {"right edge too small", [](ViewState& v) { v.WorldRight = -40000; }},
        {"bottom edge too large", [](ViewState& v) { v.WorldBottom = 32767.5f; }},
        {"box right overflows", [](ViewState& v) { v.ZoomCenterX = 32767; }},
        {"box bottom overflows", [](ViewState& v) { v.ZoomCenterY = 32700; }},
        {"box top overflows", [](ViewState& v) { v.ZoomCenterY = -32700; }},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas(800, 400);
        ViewState view;
        startUpView(view, canvas);
        c.spoil(view);
        const ViewState before = view;
        const Labels labels = labelsOf(view);

        // Checks run edge by edge, and the whole recomputation must be refused before any edge is
        // stored.
        EXPECT_FALSE(RecomputeView(view));
        EXPECT_EQ(view.WorldLeft, before.WorldLeft);
        EXPECT_EQ(view.WorldRight, before.WorldRight);
        EXPECT_EQ(view.WorldTop, before.WorldTop);
        EXPECT_EQ(view.WorldBottom, before.WorldBottom);
        EXPECT_EQ(labelsOf(view), labels);
    }
}

TEST(RecomputeView, RangeIsTheFarEdgeItselfAndFallsBackTo20WhenNotPositive)
{
    RecordingCanvas canvas(800, 400);
    ViewState view;
    startUpView(view, canvas);
    // Ranges of 20 over 800 and 400 pixels: 0.025 and 0.05 per pixel.
    view.WorldLeft = 0;
    view.WorldRight = -100;
    view.WorldTop = 0;
    // Both far edges are not positive after rounding, -100 and 0.4 rounded to 0, so each range
    // falls back to 20.
    view.WorldBottom = 0.4f; // rounds to 0
    ASSERT_TRUE(RecomputeView(view));
    EXPECT_EQ(labelsOf(view), (Labels{"5 ft", "20 ft", "5 ft", "20 ft"}));
}

TEST(RecomputeView, EmptyDrawingAreaFallsBackTo20PixelsWithoutDividingByZero)
{
    // A 0 × 0 area must not divide by zero. The labels stay at the set-up values, left and right
    // both 1954, top and bottom both 12.340.
    RecordingCanvas canvas(0, 0);
    ViewState view;
    SetUpView(view, canvas.ScaleArea());
    // The box collapses on the corner: both edges stay at the set-up values.
    EXPECT_EQ(labelsOf(view), (Labels{"1954 ft", "1954 ft", "12.340 ft", "12.340 ft"}));
}

TEST(FormatEdgeValue, ShowsThreeDecimalsCutNotRoundedAndWholeNumbersPlain)
{
    // Values first take their seven-digit text, then the fraction is cut to three places. So
    // 2.0004 is shown as 2 and 25.39876 as 25.398, while a text already in exponent form is kept
    // as it is.
    const struct {
        Single value;
        const char* text;
    } cases[] = {
        {12.34f, "12.340"},
        {-54.32f, "-54.320"},
        {1954, "1954"},
        {2.0004f, "2"},
        {2.9995f, "3"},
        {25.39876f, "25.398"},
        {2457.6076f, "2457.608"}, // already rounded to seven digits
        {0.5f, "0.500"},
        {-2.0004f, "-2"},
        {-1.9995f, "-2"}, // a .999 rounds away from zero on the negative
                          // side too
        {0.0001f, "0"},
        {1.5e-5f, "1.5E-05"}, // an exponent form is shown as it is
        {0, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatEdgeValue(c.value), c.text) << "value " << c.value;
}

TEST(DefaultSingleText, SevenSignificantDigitsNoTrailingZerosExponentOnlyWhenNeeded)
{
    const struct {
        Single value;
        // Seven significant digits are kept with no trailing zeros. 9999999 still fits, while
        // 12345678 needs eight and switches to the exponent form 1.234568E+07, and -0 is shown as
        // 0.
        const char* text;
    } cases[] = {
        {100, "100"},         {0.1f, "0.1"},        {-54.32f, "-54.32"},        {2457.6076f, "2457.608"},
        {1234567, "1234567"}, {9999999, "9999999"}, {12345678, "1.234568E+07"}, {0.0001f, "0.0001"},
        {1.5e-5f, "1.5E-05"}, {-0.0f, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(defaultSingleText(c.value), c.text) << "value " << c.value;
}

TEST(IsInsideCanvas, IsInclusiveOnAllFourSides)
{
    const struct {
        double left, top;
        int x, y;
        bool inside;
    } cases[] = {
        {0, 0, 0, 0, true},
        {0, 0, 800, 400, true},
        {0, 0, 400, 200, true},
        {0, 0, -1, 200, false},
        {0, 0, 801, 200, false},
        {0, 0, 400, -1, false},
        {0, 0, 400, 401, false},
        // The bounds move with ScaleLeft and ScaleTop.
        {10, 20, 10, 20, true},
        {10, 20, 810, 420, true},
        {10, 20, 9, 20, false},
        {10, 20, 811, 420, false},
        {10, 20, 10, 19, false},
        {10, 20, 810, 421, false},
    };
    // An 800 × 400 canvas accepts 0..800 and 0..400 inclusive. Both ranges shift with ScaleLeft
    // and ScaleTop, to 10..810 and 20..420 for a canvas at (10,20).
    for (const auto& c : cases) {
        RecordingCanvas canvas(800, 400, c.left, c.top);
        EXPECT_EQ(IsInsideCanvas(canvas, static_cast<Integer>(c.x), static_cast<Integer>(c.y)), c.inside)
            << "(" << c.x << ", " << c.y << ") on a canvas at (" << c.left << ", " << c.top << ")";
    }
}

} // namespace
} // namespace vrex
