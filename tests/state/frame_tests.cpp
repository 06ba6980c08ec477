// The frame on its own: its two maps both ways, the checks every way in
// applies, the frame four reference points give, the feet a user may type,
// and the spelling of a number of feet with and without its unit.

#include "state/frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <variant>

namespace vrex {
namespace {

// Used to show that non-finite feet are refused like out-of-range ones.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// 2 ft per pixel across from 1000, -0.5 ft per pixel down from 300.
const Frame Frame2 = {1000, 2570, 300, 79, 785, 442, std::nullopt};

TEST(FrameMaps, MapTheEdgesToTheirFeetAndPixelsBetweenInProportion)
{
    // lateralFeet is left plus pixel times (right - left) / width: 1000 + 100.5 * 2 = 1201.
    EXPECT_EQ(lateralFeet(Frame2, 0), 1000);
    EXPECT_EQ(lateralFeet(Frame2, 785), 2570);
    EXPECT_EQ(lateralFeet(Frame2, 100.5), 1201);
    EXPECT_EQ(elevationFeet(Frame2, 0), 300);
    EXPECT_EQ(elevationFeet(Frame2, 442), 79);
    // 300 + 40 * (79 - 300) / 442 = 300 - 40 * 0.5 = 280.
    EXPECT_EQ(elevationFeet(Frame2, 40), 280);
    // The step is a size: elevation falls 0.5 ft a pixel, yet elevationStep is +0.5.
    EXPECT_EQ(lateralStep(Frame2), 2);
    EXPECT_EQ(elevationStep(Frame2), 0.5);
}

TEST(FrameMaps, FeetToPixelsAndBackComesHomeOnEveryKindOfFrame)
{
    // The frames are Frame2, one of 2 ft across and 0.002 ft down, one whose elevation rises
    // downward, and one spanning ±1e9 reversed on both axes.
    const Frame frames[] = {Frame2,
                            {-1, 1, 0.002, 0, 785, 442, std::nullopt},
                            {3448.344, 6420.553, 25.398, 49.362, 785, 442, std::nullopt},
                            {1e9, -1e9, -1e9, 1e9, 785, 442, std::nullopt}};
    for (const Frame& f : frames) {
        // -20 lies off the canvas, yet the round trip still comes home within 1e-6 pixel.
        for (double pixel : {0.0, 0.5, 100.0, 441.0, 785.0, -20.0}) {
            const double x = lateralPixel(f, lateralFeet(f, pixel));
            const double y = elevationPixel(f, elevationFeet(f, pixel));
            EXPECT_NEAR(x, pixel, 1e-6) << f.left << " " << f.right;
            EXPECT_NEAR(y, pixel, 1e-6) << f.top << " " << f.bottom;
        }
    }
    // A frame with no extent or no drawing area sends everything to its first edge, and never divides by zero.
    const Frame flat = {5, 5, 7, 7, 785, 442, std::nullopt};
    // With zero extent, any feet map to pixel 0 rather than dividing by a zero span.
    EXPECT_EQ(lateralPixel(flat, 123), 0);
    EXPECT_EQ(elevationPixel(flat, 123), 0);
    const Frame noArea = {0, 10, 0, 10, 0, 0, std::nullopt};
    // With a zero-size drawing area, the feet come out 0 here and the step is 0.
    EXPECT_EQ(lateralFeet(noArea, 50), 0);
    EXPECT_EQ(elevationFeet(noArea, 50), 0);
    EXPECT_EQ(lateralStep(noArea), 0);
}

TEST(FrameFault, NamesTheFirstReasonAFrameCannotBeSetOrNone)
{
    // Each case must give exactly one of these texts, or none when the frame can be set.
    const char* beyond = "feet beyond 1000000000 cannot be set";
    const char* sameLateral = "the left and right edges cannot have the same lateral distance";
    const char* sameElevation = "the top and bottom edges cannot have the same elevation";
    const char* tooSmall =
        "one pixel would be less than 0.000001 ft, too small for the feet written to tell pixels apart";
    const struct {
        Frame frame;
        std::optional<std::string> reason;
    } cases[] = {
        {{0, 1570, 300, -142.5, 785, 442, std::nullopt}, std::nullopt},
        {{-1e9, 1e9, 1e9, -1e9, 785, 442, std::nullopt}, std::nullopt}, // the largest feet themselves may be set
        {{1570, 0, -142.5, 300, 785, 442, std::nullopt}, std::nullopt}, // either way round
        {{7, 7, 1, 0, 785, 442, std::nullopt}, sameLateral},
        {{0, 7, 1, 1, 785, 442, std::nullopt}, sameElevation},
        {{7, 7, 1, 1, 785, 442, std::nullopt}, sameLateral},
        {{0, 2e9, 1, 0, 785, 442, std::nullopt}, beyond},
        {{1e12, 1e12, 1, 1, 785, 442, std::nullopt}, beyond},
        {{0, 1, -1.0000001e9, 0, 785, 442, std::nullopt}, beyond},
        {{NaN, 1, 0, 1, 785, 442, std::nullopt}, beyond},
        {{0, 1, 0, -Infinity, 785, 442, std::nullopt}, beyond},
        {{0, 1e-9, 100, 0, 785, 442, std::nullopt}, tooSmall},
        {{0, 100, 0, 785e-6, 785, 442, std::nullopt}, std::nullopt}, // 0.0000017... ft a pixel: still apart
        {{0, 100, 0, 400e-6, 785, 442, std::nullopt}, tooSmall},
        {{1e9, 1e9 - 5e-4, 0, 1, 785, 442, std::nullopt}, tooSmall},
    };
    // Only the first fault is named. {7,7,1,1} names the lateral edges, so they are checked before
    // the elevation edges. {1e12,1e12,1,1} names the range, so it is checked before sameness. The
    // smallest step allowed is 1e-6 ft: 785e-6 / 442 ≈ 1.8e-6 passes, while 400e-6 / 442 ≈ 9.0e-7
    // and 5e-4 / 785 ≈ 6.4e-7 fail.
    for (const auto& c : cases)
        EXPECT_EQ(frameFault(c.frame), c.reason) << c.frame.left << " " << c.frame.right << " " << c.frame.top;
}

TEST(FrameFromReferences, GivesTheFrameThroughTheFourPointsOrTheReasonItCannot)
{
    // Only the canvas size seems to bear on the result; every expected frame has a new left,
    // right, top and bottom.
    const Frame canvas = {3448.344, 6420.553, 25.398, 49.362, 785, 442, std::nullopt};
    // (100,50) is 1000 ft and (500,60) 1800 ft across; (30,40) is 300 ft and (40,240) 200 ft high.
    const std::array<ReferencePoint, 4> good = {{{100, 50, 1000}, {500, 60, 1800}, {30, 40, 300}, {40, 240, 200}}};
    // A copy of the good points with the one at index at replaced.
    const auto with = [&](std::size_t at, ReferencePoint p) {
        std::array<ReferencePoint, 4> points = good;
        points[at] = p;
        return points;
    };
    const struct {
        std::array<ReferencePoint, 4> points;
        std::variant<Frame, std::string> result;
    } cases[] = {
        {good, Frame{800, 2370, 320, 99, 785, 442, std::nullopt}},
        // Ten pixels apart is enough; the points may come in either order.
        {with(1, {90, 0, 980}), Frame{800, 2370, 320, 99, 785, 442, std::nullopt}},
        {with(1, {109, 0, 1800}), "the two lateral points are closer than 10 pixels across"},
        {with(3, {500, 49, 200}), "the two elevation points are closer than 10 pixels apart in height"},
        {with(1, {NaN, 0, 1800}), "the two lateral points are closer than 10 pixels across"},
        {with(1, {500, 60, 1000}), "the two lateral points have the same distance"},
        {with(3, {40, 240, 300}), "the two elevation points have the same elevation"},
        {with(1, {110, 60, 1e9}), "feet beyond 1000000000 cannot be set"},
    };
    // Worked: the lateral points give (1800 - 1000) / (500 - 100) = 2 ft a pixel, so left = 1000 -
    // 100 * 2 = 800 and right = 800 + 785 * 2 = 2370. The elevation points give -0.5 ft a pixel,
    // so top = 300 + 40 * 0.5 = 320 and bottom = 99. A 1e9 ft point 10 pixels from 1000 ft pushes
    // an extrapolated edge past the limit.
    for (const auto& c : cases)
        EXPECT_EQ(frameFromReferences(canvas, c.points), c.result) << c.points[1].x << " " << c.points[3].y;
}

TEST(TypedFeet, TakesANumberWithAPointAndAnOptionalUnitAndNothingElse)
{
    const struct {
        const char* text;
        std::optional<double> feet;
    } cases[] = {
        {"12", 12},
        {" +3.5 ft", 3.5},
        {"-99.5FT", -99.5},
        {"5ft", 5},
        {"\t7 Ft\t", 7},
        {"1e3", 1000},
        {"-0", 0},
        {".5", 0.5},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"ft", std::nullopt},
        {"abc", std::nullopt},
        {"1,5", std::nullopt},
        {"12 m", std::nullopt},
        {"3 ft ft", std::nullopt},
        {"++3", std::nullopt},
        {"+-5", std::nullopt},
        {"-+5", std::nullopt},
        {"0x10", std::nullopt},
        {"1e400", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"-infinity", std::nullopt},
    };
    // Accepted: surrounding blanks, one sign, a decimal or exponent number, and an optional "ft"
    // in any case, with or without a space. Hex, commas, other units, a repeated unit, overflow
    // such as 1e400, and nan or inf all read as nothing.
    for (const auto& c : cases)
        EXPECT_EQ(typedFeet(c.text), c.feet) << '"' << c.text << '"';
}

// A decimal comma, where the user's number format has one, reads as the
// point does; the point still reads; neither groups digits.
TEST(TypedFeet, ReadsTheUsersDecimalSignAsWellAsThePoint)
{
    const struct {
        const char* text;
        const char* sign;
        std::optional<double> feet;
    } cases[] = {
        {"-99,5", ",", -99.5},
        {"-99.5", ",", -99.5},
        {" 12,25 ft", ",", 12.25},
        {",5", ",", 0.5},
        {"1e3", ",", 1000},
        {"1,234.5", ",", std::nullopt},
        {"1.234,5", ",", std::nullopt},
        {"1,2,3", ",", std::nullopt},
        {"1,5", ".", std::nullopt},
        {"3\xd9\xab"
         "5",
         "\xd9\xab", 3.5}, // the Arabic decimal sign, two bytes of UTF-8
    };
    // The point always reads. The given sign reads as well; for example "," read with "." is
    // refused, and a multi-byte sign such as the two-byte Arabic one works.
    for (const auto& c : cases)
        EXPECT_EQ(typedFeet(c.text, c.sign), c.feet) << '"' << c.text << "\" with " << c.sign;
    // withDecimalSign swaps the point for the sign and leaves text with no point as it is.
    EXPECT_EQ(withDecimalSign("-99.5", ","), "-99,5");
    EXPECT_EQ(withDecimalSign("1000", ","), "1000");
    EXPECT_EQ(withDecimalSign("0.25", "."), "0.25");
    for (const double feet : {-99.5, 0.123456, 1234567.125})
        EXPECT_EQ(typedFeet(withDecimalSign(feetText(feet), ","), ","), feet);
}

TEST(FeetText, SpellsFeetWithAPointAtMostSixDecimalsAndNoExponent)
{
    const struct {
        double feet;
        const char* text;
    } cases[] = {{0, "0"},
                 {-0.0, "0"},
                 {12.5, "12.5"},
                 {-3.25, "-3.25"},
                 {1e-7, "0"},
                 {-1e-7, "0"},
                 {1234567.125, "1234567.125"},
                 {0.1234564, "0.123456"},
                 {1e9, "1000000000"},
                 {2.0000004, "2"},
                 {NaN, "0"}};
    // Rounds to six decimals and drops trailing zeros. Anything that rounds to zero, -0.0 and NaN
    // all print "0", and 1e9 prints with no exponent.
    for (const auto& c : cases)
        EXPECT_EQ(feetText(c.feet), c.text) << c.feet;
}

TEST(FeetText, AlongAnAxisShowsTheDecimalsOnePixelResolvesWithTheUnitOnceInLabels)
{
    const struct {
        Frame frame;
        double lateral, elevation;
        const char* lateralText;
        const char* elevationText;
    } cases[] = {
        // 10 ft a pixel across, 0.098 ft a pixel down.
        {{0, 7850, 100, 56.8, 785, 442, std::nullopt}, 100, 99.0226, "100", "99.02"},
        {{0, 785, 0, -4.42, 785, 442, std::nullopt}, 392.6, -2.21, "393", "-2.21"},
        {{-1, 1, 0.002, 0, 785, 442, std::nullopt}, -0.9989, 0.0000049, "-0.999", "0.000005"},
        {{-1, 1, 0.002, 0, 785, 442, std::nullopt}, -0.0001, -0.0000001, "0.000", "0.000000"}, // never "-0"
        {{0, 0, 0, 0, 785, 442, std::nullopt}, 1.23456, 2, "1.235", "2.000"}, // no step: three decimals
    };
    for (const auto& c : cases) {
        // The decimals come from the axis step: 10 ft or 1 ft a pixel gives none ("393" from
        // 392.6), about 0.01 to 0.098 gives two, 2 / 785 ≈ 0.0025 gives three, and 0.002 / 442 ≈
        // 4.5e-6 gives six. A zero step gives three. Tiny negatives show no minus sign.
        EXPECT_EQ(lateralFeetText(c.frame, c.lateral), c.lateralText);
        EXPECT_EQ(elevationFeetText(c.frame, c.elevation), c.elevationText);
        // A label is the axis text with " ft" appended once.
        EXPECT_EQ(lateralFeetLabel(c.frame, c.lateral), std::string(c.lateralText) + " ft");
        EXPECT_EQ(elevationFeetLabel(c.frame, c.elevation), std::string(c.elevationText) + " ft");
    }
    EXPECT_EQ(withFeetUnit("12.5"), "12.5 ft");
    // The unit is appended even to empty text.
    EXPECT_EQ(withFeetUnit(""), " ft");
}

TEST(FeetText, AsTypedIsTheShortestSpellingThatReadsBackTheSame)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {{100, "100"}, {0.1, "0.1"}, {-2.5, "-2.5"}, {200.4, "200.4"}, {1e21, "1e+21"}, {1e-7, "1e-07"}};
    for (const auto& c : cases) {
        // Unlike feetText, shortestText uses an exponent when that is shortest (1e+21, 1e-07), and
        // typedFeet reads its output back to the same value.
        EXPECT_EQ(shortestText(c.value), c.text);
        EXPECT_EQ(typedFeet(shortestText(c.value)), c.value);
    }
}

} // namespace
} // namespace vrex
