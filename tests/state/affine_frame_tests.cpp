// The frame as one map: fitted to points with both feet (exact through
// three, least squares beyond), refused with the reason when the points give
// none, and the typed edges and two-axis clicks as its untilted case.

#include "state/affine_frame.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vrex {
namespace {

// An untilted canvas frame of 785 x 442 pixels at one foot a pixel: 0 to 785 ft across, 0 ft at
// the top to 442 ft at the bottom, with no map.
const Frame Canvas = {0, 785, 0, 442, 785, 442, std::nullopt};

// A scan turned by 0.4 degrees, 1.5 ft a pixel across and 0.75 down.
AffineMap tilted()
{
    // 0.4 degrees in radians.
    const double t = 0.4 * std::numbers::pi / 180;
    // The map gives lateral = a x + b y + c and elevation = d x + e y + f. With e negative,
    // elevation falls as y grows, and pixel (0,0) sits at 120 ft across and 310 ft high.
    return {1.5 * std::cos(t), 1.5 * std::sin(t), 120, 0.75 * std::sin(t), -0.75 * std::cos(t), 310};
}

CalibrationPoint pointUnder(const AffineMap& m, double x, double y)
{
    // The calibration point at pixel (x, y), carrying the lateral and elevation feet the map gives
    // there.
    return {x, y, m.a * x + m.b * y + m.c, m.d * x + m.e * y + m.f};
}

void expectMapNear(const AffineMap& got, const AffineMap& want, double within)
{
    // All six coefficients are held to one tolerance, so the tolerance has to suit the largest
    // one.
    EXPECT_NEAR(got.a, want.a, within);
    EXPECT_NEAR(got.b, want.b, within);
    EXPECT_NEAR(got.c, want.c, within);
    EXPECT_NEAR(got.d, want.d, within);
    EXPECT_NEAR(got.e, want.e, within);
    EXPECT_NEAR(got.f, want.f, within);
}

TEST(AffineFit, ThreePointsGiveTheirMapExactly)
{
    const AffineMap truth = tilted();
    const std::vector<CalibrationPoint> points = {pointUnder(truth, 40, 30), pointUnder(truth, 700, 60),
                                                  pointUnder(truth, 380, 420)};
    const auto fit = fitAffine(points);
    // On failure, the variant holds the reason string, which is streamed into the assertion
    // message.
    ASSERT_TRUE(std::holds_alternative<AffineFit>(fit)) << std::get<std::string>(fit);
    expectMapNear(std::get<AffineFit>(fit).map, truth, 1e-9);
    // largest is the greatest residual; through exactly three points it is zero up to rounding.
    EXPECT_LT(std::get<AffineFit>(fit).largest, 1e-9);
}

TEST(AffineFit, MorePointsAreFittedByLeastSquaresAndTheirResidualsSaid)
{
    // Errors of +-0.3 ft across, alternating round a rectangle: no map takes
    // any part of them, so the best map is the true one, each point 0.3 off.
    const AffineMap truth = tilted();
    std::vector<CalibrationPoint> points = {pointUnder(truth, 100, 50), pointUnder(truth, 600, 50),
                                            pointUnder(truth, 600, 400), pointUnder(truth, 100, 400)};
    // Lateral errors go +0.3, -0.3, +0.3, -0.3 round the corners, so they cancel in every
    // coefficient of the fit.
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i].lateral += i % 2 == 0 ? 0.3 : -0.3;
    const auto fit = fitAffine(points);
    ASSERT_TRUE(std::holds_alternative<AffineFit>(fit));
    const AffineFit& f = std::get<AffineFit>(fit);
    expectMapNear(f.map, truth, 1e-9);
    // One residual per point, in feet, in the order the points were given.
    ASSERT_EQ(f.residuals.size(), 4U);
    for (double r : f.residuals)
        EXPECT_NEAR(r, 0.3, 1e-9);
    EXPECT_NEAR(f.largest, 0.3, 1e-9);
}

TEST(AffineFit, PointsThatGiveNoMapAreRefusedWithTheReason)
{
    const AffineMap truth = tilted();
    // Turns a list of pixels into calibration points lying exactly under the true map.
    const auto under = [&](std::vector<std::array<double, 2>> xy) {
        std::vector<CalibrationPoint> points;
        for (const auto& p : xy)
            points.push_back(pointUnder(truth, p[0], p[1]));
        return points;
    };
    std::vector<CalibrationPoint> flatFeet = under({{10, 10}, {400, 30}, {200, 300}});
    for (CalibrationPoint& p : flatFeet)
        p.elevation = 50; // every point typed at one elevation
    std::vector<CalibrationPoint> beyond = under({{10, 10}, {400, 30}, {200, 300}});
    // 2e9 ft lies beyond the 1e9 limit that the frame checks also use.
    beyond[2].lateral = 2e9;
    std::vector<CalibrationPoint> notANumber = under({{10, 10}, {400, 30}, {200, 300}});
    // A NaN elevation is refused with the same out-of-range reason as a too-large value.
    notANumber[1].elevation = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        std::vector<CalibrationPoint> points;
        std::string reason;
    } cases[] = {
        {"none", {}, "a map needs three points or more, each with both feet; 0 are given"},
        {"one", under({{10, 10}}), "a map needs three points or more, each with both feet; 1 is given"},
        {"two", under({{10, 10}, {700, 400}}), "a map needs three points or more, each with both feet; 2 are given"},
        {"on one line", under({{10, 10}, {400, 205}, {790, 400}}),
         "the points lie on one line, or within 10 pixels of one: they cannot give a map"},
        {"9 pixels off one line", under({{0, 100}, {400, 109}, {780, 100}, {200, 100}}),
         "the points lie on one line, or within 10 pixels of one: they cannot give a map"},
        {"one place three times", under({{50, 60}, {50, 60}, {50, 60}}),
         "the points lie on one line, or within 10 pixels of one: they cannot give a map"},
        {"feet on one line", flatFeet,
         "the feet typed lie on one line (or are the same): every place on the canvas would need two feet apart"},
        {"feet beyond", beyond, "feet beyond 1000000000 cannot be set"},
        {"not a number", notANumber, "feet beyond 1000000000 cannot be set"},
    };
    // Each set must be refused with exactly its reason. The ASSERT stops the test at the first set
    // that is accepted, so later cases are not read against a fit.
    for (const auto& c : cases) {
        const auto fit = fitAffine(c.points);
        ASSERT_TRUE(std::holds_alternative<std::string>(fit)) << c.what;
        EXPECT_EQ(std::get<std::string>(fit), c.reason) << c.what;
    }
    // Twelve pixels off the line is enough.
    EXPECT_TRUE(std::holds_alternative<AffineFit>(fitAffine(under({{0, 100}, {400, 112}, {780, 100}}))));
}

TEST(AffineFrame, TheFittedFrameSaysTheFeetAtTheMiddleOfEachEdge)
{
    const AffineMap truth = tilted();
    const std::vector<CalibrationPoint> points = {pointUnder(truth, 40, 30), pointUnder(truth, 700, 60),
                                                  pointUnder(truth, 380, 420), pointUnder(truth, 90, 400)};
    // Built from a fit through four points, the frame carries the map as well as its four edges.
    const auto made = frameFromCalibration(Canvas, points);
    ASSERT_TRUE(std::holds_alternative<Frame>(made));
    const Frame& f = std::get<Frame>(made);
    ASSERT_TRUE(f.map.has_value());
    // Each edge is the feet at the middle of that edge: 221 is half of 442 and 392.5 half of 785.
    EXPECT_NEAR(f.left, feetAt(f, 0, 221).lateral, 1e-9);
    EXPECT_NEAR(f.right, feetAt(f, 785, 221).lateral, 1e-9);
    EXPECT_NEAR(f.top, feetAt(f, 392.5, 0).elevation, 1e-9);
    EXPECT_NEAR(f.bottom, feetAt(f, 392.5, 442).elevation, 1e-9);
    // Feet to a pixel and back, anywhere on the canvas.
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{785.0, 442.0}, std::pair{123.25, 301.5}}) {
        const FeetPoint feet = feetAt(f, x, y);
        // pixelAt inverts feetAt to within 1e-9 pixel, corners included.
        const CanvasPoint back = pixelAt(f, feet.lateral, feet.elevation);
        EXPECT_NEAR(back.x, x, 1e-9);
        EXPECT_NEAR(back.y, y, 1e-9);
    }
    // Two-axis clicks after it give two axes again.
    const auto clicked = frameFromReferences(f, {{{100, 10, 50}, {300, 10, 250}, {5, 40, 90}, {5, 240, -10}}});
    // In a reference point, x and y are the pixel and the third value the feet; the first two
    // points set the lateral axis and the last two the elevation.
    ASSERT_TRUE(std::holds_alternative<Frame>(clicked));
    // Reference clicks give an untilted frame with no map, even though the frame they started from
    // had one.
    EXPECT_FALSE(std::get<Frame>(clicked).map.has_value());
}

TEST(AffineFrame, AFrameWithoutTiltIsItsOwnMapToTheLastBit)
{
    // Two untilted frames, the second with fractional feet, to test exact agreement rather than
    // closeness.
    const Frame frames[] = {{1000, 2570, 300, 79, 785, 442, std::nullopt},
                            {3448.344, 6420.553, 25.398, 49.362, 785, 442, std::nullopt}};
    for (const Frame& f : frames) {
        // For an untilted frame the cross terms b and d come out exactly zero.
        const AffineMap m = mapOf(f);
        EXPECT_EQ(m.b, 0);
        EXPECT_EQ(m.d, 0);
        for (const double x : {0.0, 17.0, 392.5, 785.0}) {
            const FeetPoint feet = feetAt(f, x, x / 2);
            // These are exact equalities: the map's results match the per-axis functions bit for
            // bit, both ways.
            EXPECT_EQ(feet.lateral, lateralFeet(f, x));
            EXPECT_EQ(feet.elevation, elevationFeet(f, x / 2));
            const CanvasPoint back = pixelAt(f, feet.lateral, feet.elevation);
            EXPECT_EQ(back.x, lateralPixel(f, feet.lateral));
            EXPECT_EQ(back.y, elevationPixel(f, feet.elevation));
        }
        // The same frame fitted from three of its own points.
        const std::vector<CalibrationPoint> points = {pointUnder(m, 0, 0), pointUnder(m, 785, 0),
                                                      pointUnder(m, 0, 442)};
        const auto fit = fitAffine(points);
        ASSERT_TRUE(std::holds_alternative<AffineFit>(fit));
        // The tolerance grows with |c|: c is up to 3448.344 ft, so the allowed error there is
        // about 3.4e-6.
        expectMapNear(std::get<AffineFit>(fit).map, m, 1e-9 * std::max(1.0, std::abs(m.c)));
    }
}

} // namespace
} // namespace vrex
