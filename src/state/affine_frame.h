#pragma once
// The frame as one map from canvas pixels to feet, whichever way it was set:
// typed edges and the two-axis clicks give a map without tilt, points with
// both feet give the affine map that fits them best. Everything that turns a
// place on the canvas into feet, or feet into a place, goes through here.

#include "state/affine_map.h"
#include "state/frame.h"

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace vrex {

// A point clicked on the canvas with both its feet typed.
struct CalibrationPoint {
    double x = 0;
    double y = 0;
    double lateral = 0;
    double elevation = 0;
    bool operator==(const CalibrationPoint&) const = default;
};

struct FeetPoint {
    double lateral = 0;
    double elevation = 0;
};

struct CanvasPoint {
    double x = 0;
    double y = 0;
};

// The six numbers of any frame.
AffineMap mapOf(const Frame& frame);
FeetPoint feetAt(const Frame& frame, double x, double y);
// Where feet fall, in canvas pixels, unrounded.
CanvasPoint pixelAt(const Frame& frame, double lateral, double elevation);

// More points than any scan needs, and few enough to type.
inline constexpr std::size_t MostCalibrationPoints = 100;

struct AffineFit {
    AffineMap map;
    // Each point's distance, in feet, from where the map puts it.
    std::vector<double> residuals;
    double largest = 0;
};

// The least-squares map through the points (exact through three), or why
// they determine none.
std::variant<AffineFit, std::string> fitAffine(std::span<const CalibrationPoint> points);

// The frame over the drawing area of canvas that the points give, its edges
// the feet at the middle of each edge, or why not.
std::variant<Frame, std::string> frameFromCalibration(const Frame& canvas, std::span<const CalibrationPoint> points);

// Each point's residual under frame's map, in feet.
std::vector<double> residualsUnder(const Frame& frame, std::span<const CalibrationPoint> points);

} // namespace vrex
