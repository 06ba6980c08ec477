#pragma once
// The frame that puts the canvas in feet, and everything that turns a number
// of feet into text or text into feet: the checks every way in applies (the
// dialog, the reference clicks, the section file, the journal), the reading
// of feet typed by the user, and the one spelling of the unit.

#include "state/affine_map.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vrex {

// Two linear maps, canvas x to lateral feet and canvas y to elevation feet,
// given by the feet at the drawing area's four edges: pixel 0 and its inner
// width and height, read from the canvas at start-up.
struct Frame {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
    double width = 0; // pixels
    double height = 0;
    // Set from points with both feet: the map itself, the edges above then
    // being its feet at the middle of each edge (state/affine_frame.h).
    std::optional<AffineMap> map;
    bool operator==(const Frame&) const = default;
};

double lateralFeet(const Frame& frame, double x);
double elevationFeet(const Frame& frame, double y);
// The other way: where a number of feet falls, in canvas pixels, unrounded.
double lateralPixel(const Frame& frame, double feet);
double elevationPixel(const Frame& frame, double feet);
// Feet per pixel along each axis, unsigned.
double lateralStep(const Frame& frame);
double elevationStep(const Frame& frame);

// Beyond any cross section, and still exact to a thousandth in a double.
inline constexpr double LargestFeet = 1e9;
// The feet of one pixel, at the least: what the feet's six decimals tell apart.
inline constexpr double SmallestPixelFeet = 1e-6;
// Two reference points of one axis closer than this cannot set it well.
inline constexpr double MinReferenceSpan = 10;

// Why a frame cannot be set, or nothing: the same words wherever it comes from.
std::optional<std::string> frameFault(const Frame& frame);

// A reference click for the frame: a canvas point and the feet typed for it.
struct ReferencePoint {
    double x = 0;
    double y = 0;
    double feet = 0;
    bool operator==(const ReferencePoint&) const = default;
};

// The frame that two lateral references, then two elevation references, give
// over the drawing area of `canvas` (its width and height), or why they
// cannot give one.
std::variant<Frame, std::string> frameFromReferences(const Frame& canvas, const std::array<ReferencePoint, 4>& points);

// The text of a number of feet typed by the user, "." as the decimal sign or
// the user's own (decimalSign: "," in much of Europe), no digit grouping; the
// unit after it is allowed, in any case.
std::optional<double> typedFeet(std::string_view text, std::string_view decimalSign = ".");
// number, written with "." as the decimal sign, with decimalSign in its place.
std::string withDecimalSign(std::string number, std::string_view decimalSign);

// A number of feet as the feet files and the dialogs spell it: at most six
// decimals, no trailing zeros, no exponent, "." as the decimal sign, never "-0".
std::string feetText(double feet);
// A number as the user typed it, without the digits a fixed format would add or cut.
std::string shortestText(double value);
// A number of feet along one axis, to the decimals one pixel of it resolves.
std::string lateralFeetText(const Frame& frame, double feet);
std::string elevationFeetText(const Frame& frame, double feet);

// The unit after a number of feet shown to the user; the one place it is spelt.
inline constexpr std::string_view FeetUnit = " ft";
std::string withFeetUnit(std::string text);
// As lateralFeetText and elevationFeetText, with the unit.
std::string lateralFeetLabel(const Frame& frame, double feet);
std::string elevationFeetLabel(const Frame& frame, double feet);

} // namespace vrex
