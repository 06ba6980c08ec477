#include "state/section.h"

#include <cmath>

namespace vrex {

namespace {

constexpr std::string_view WashNames[] = {"washed", "full", "hidden"};

// A drawing area of no size maps every pixel to its first edge.
double perPixel(double from, double to, double pixels) { return pixels > 0 ? (to - from) / pixels : 0; }

} // namespace

std::string_view washName(Wash wash) { return WashNames[static_cast<int>(wash)]; }

std::optional<Wash> washNamed(std::string_view name)
{
    for (int i = 0; i < 3; ++i)
        if (WashNames[i] == name)
            return static_cast<Wash>(i);
    return std::nullopt;
}

double lateralFeet(const Frame& f, double x) { return f.left + x * perPixel(f.left, f.right, f.width); }

double elevationFeet(const Frame& f, double y) { return f.top + y * perPixel(f.top, f.bottom, f.height); }

double lateralPixel(const Frame& f, double feet)
{
    return f.right != f.left ? (feet - f.left) / (f.right - f.left) * f.width : 0;
}

double elevationPixel(const Frame& f, double feet)
{
    return f.bottom != f.top ? (feet - f.top) / (f.bottom - f.top) * f.height : 0;
}

double lateralStep(const Frame& f) { return std::abs(perPixel(f.left, f.right, f.width)); }

double elevationStep(const Frame& f) { return std::abs(perPixel(f.top, f.bottom, f.height)); }

} // namespace vrex
