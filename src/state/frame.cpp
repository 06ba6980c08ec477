/*
 * Converts between canvas pixels and feet with a frame of four edge feet over the drawing area's
 * width and height. It checks every frame the same way and builds one from four reference clicks.
 * It also reads feet typed with the user's decimal sign and an optional unit. It writes them
 * trimmed to six decimals, in shortest form, or to the decimals one pixel resolves.
 */
#include "state/frame.h"

#include "state/file_paths.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vrex {

namespace {

// A drawing area of no size maps every pixel to its first edge.
double perPixel(double from, double to, double pixels) { return pixels > 0 ? (to - from) / pixels : 0; }

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The decimals that one step of the given size resolves.
int decimalsFor(double step)
{
    // Zero, negative, NaN or infinite steps get 3 decimals. Otherwise 0.05 ft per pixel gives
    // ceil(1.30) = 2 and 2 ft gives 0, clamped to 0 through 6.
    if (!(step > 0) || !std::isfinite(step))
        return 3;
    return std::clamp(static_cast<int>(std::ceil(-std::log10(step))), 0, 6);
}

std::string fixedText(double value, int decimals)
{
    char buffer[400]; // room for any double in fixed notation
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string s(buffer, r.ptr);
    // Only signs, zeros and the point left means a negative number rounded to zero.
    if (s.starts_with('-') && s.find_first_not_of("-0.") == std::string::npos)
        s.erase(0, 1); // no "-0.00"
    return s;
}

} // namespace

double lateralFeet(const Frame& f, double x) { return f.left + x * perPixel(f.left, f.right, f.width); }

// Pixel 0 gives the top edge's feet and y = height gives bottom's, whichever is larger.
double elevationFeet(const Frame& f, double y) { return f.top + y * perPixel(f.top, f.bottom, f.height); }

double lateralPixel(const Frame& f, double feet)
{
    // Equal edges give pixel 0 rather than a division by zero.
    return f.right != f.left ? (feet - f.left) / (f.right - f.left) * f.width : 0;
}

double elevationPixel(const Frame& f, double feet)
{
    return f.bottom != f.top ? (feet - f.top) / (f.bottom - f.top) * f.height : 0;
}

double lateralStep(const Frame& f) { return std::abs(perPixel(f.left, f.right, f.width)); }

double elevationStep(const Frame& f) { return std::abs(perPixel(f.top, f.bottom, f.height)); }

std::optional<std::string> frameFault(const Frame& f)
{
    for (double v : {f.left, f.right, f.top, f.bottom})
        if (!std::isfinite(v) || std::abs(v) > LargestFeet)
            return "feet beyond " + feetText(LargestFeet) + " cannot be set";
    if (f.left == f.right)
        return std::string("the left and right edges cannot have the same lateral distance");
    if (f.top == f.bottom)
        return std::string("the top and bottom edges cannot have the same elevation");
    // The feet are written to six decimals: a smaller pixel would write
    // neighbouring pixels as one place.
    if ((f.width > 0 && lateralStep(f) < SmallestPixelFeet) || (f.height > 0 && elevationStep(f) < SmallestPixelFeet))
        return "one pixel would be less than " + withFeetUnit(feetText(SmallestPixelFeet)) +
               ", too small for the feet written to tell pixels apart";
    return std::nullopt;
}

std::variant<Frame, std::string> frameFromReferences(const Frame& canvas, const std::array<ReferencePoint, 4>& p)
{
    const double spanX = p[1].x - p[0].x;
    const double spanY = p[3].y - p[2].y;
    // The negated tests also reject a NaN span. Points 0 and 1 set lateral by x, and points 2 and
    // 3 set elevation by y.
    if (!(std::abs(spanX) >= MinReferenceSpan))
        return std::string("the two lateral points are closer than 10 pixels across");
    if (!(std::abs(spanY) >= MinReferenceSpan))
        return std::string("the two elevation points are closer than 10 pixels apart in height");
    if (p[0].feet == p[1].feet)
        return std::string("the two lateral points have the same distance");
    if (p[2].feet == p[3].feet)
        return std::string("the two elevation points have the same elevation");
    Frame frame = canvas;
    frame.map.reset(); // two axes, whatever the frame was before
    // Example: x 100 at 0 ft and x 300 at 50 ft give 0.25 ft per pixel and left -25; over 800
    // pixels, right is 175.
    const double perX = (p[1].feet - p[0].feet) / spanX;
    const double perY = (p[3].feet - p[2].feet) / spanY;
    frame.left = p[0].feet - p[0].x * perX;
    frame.right = frame.left + perX * frame.width;
    frame.top = p[2].feet - p[2].y * perY;
    frame.bottom = frame.top + perY * frame.height;
    if (std::optional<std::string> fault = frameFault(frame))
        return *std::move(fault);
    return frame;
}

std::optional<double> typedFeet(std::string_view text, std::string_view decimalSign)
{
    std::string withPoint;
    // Only the first decimal sign is turned into a point, and this happens before trimming. A
    // second one stays and fails the parse.
    if (!decimalSign.empty() && decimalSign != "." && text.find(decimalSign) != std::string_view::npos) {
        withPoint = std::string(text);
        withPoint.replace(withPoint.find(decimalSign), decimalSign.size(), ".");
        text = withPoint;
    }
    std::string_view t = trimmed(text);
    // The unit is matched without its leading space, so "12.5ft" and "12.5 FT" both read as 12.5.
    if (endsWithNoCase(t, trimmed(FeetUnit)))
        t = trimmed(t.substr(0, t.size() - trimmed(FeetUnit).size()));
    // One sign only: from_chars takes a '-' after the '+' ("+-5").
    if (t.starts_with('+') && !t.substr(1).starts_with('-'))
        t.remove_prefix(1);
    double value = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), value);
    // Text left after the number, no text at all, or an infinite value all give nothing.
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string feetText(double feet)
{
    if (!std::isfinite(feet))
        return "0";   // a frame is always finite; nothing else may reach a reader
    char buffer[400]; // room for any double in fixed notation
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, feet, std::chars_format::fixed, 6);
    std::string s(buffer, result.ptr);
    // Six fixed decimals always leave a point, so trimming zeros stops at it. 12.500000 gives
    // 12.5, 3.000000 gives 3, and -0.0000001 gives 0.
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    if (s == "-0")
        s = "0";
    return s;
}

std::string withDecimalSign(std::string number, std::string_view decimalSign)
{
    // Only the first point is replaced, and an empty decimalSign leaves the number as it is.
    if (const std::size_t point = number.find('.'); point != std::string::npos && !decimalSign.empty())
        number.replace(point, 1, decimalSign);
    return number;
}

std::string shortestText(double value)
{
    char buffer[64];
    // The shortest text that reads back as the same double, which may take an exponent.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

std::string lateralFeetText(const Frame& frame, double feet)
{
    return fixedText(feet, decimalsFor(lateralStep(frame)));
}

std::string elevationFeetText(const Frame& frame, double feet)
{
    return fixedText(feet, decimalsFor(elevationStep(frame)));
}

// Appends the unit with its space, as in "12.5 ft".
std::string withFeetUnit(std::string text) { return text += FeetUnit; }

std::string lateralFeetLabel(const Frame& frame, double feet) { return withFeetUnit(lateralFeetText(frame, feet)); }

std::string elevationFeetLabel(const Frame& frame, double feet) { return withFeetUnit(elevationFeetText(frame, feet)); }

} // namespace vrex
