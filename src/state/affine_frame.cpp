/*
 * Turns canvas pixels into feet and back, either through the frame's own two-axis arithmetic or
 * through an affine map. It fits that map by least squares to clicked points with typed feet.
 * fitAffine checks the points, fits about their means and reports each point's residual.
 * frameFromCalibration puts the map into a frame, taking edge feet at each edge's middle, and
 * residualsUnder measures points against any frame.
 */
#include "state/affine_frame.h"

#include <algorithm>
#include <cmath>

namespace vrex {

namespace {

double lateralOf(const AffineMap& m, double x, double y) { return m.a * x + m.b * y + m.c; }
double elevationOf(const AffineMap& m, double x, double y) { return m.d * x + m.e * y + m.f; }

double perPixel(double from, double to, double pixels) { return pixels > 0 ? (to - from) / pixels : 0; }

bool withinFeet(double v) { return std::isfinite(v) && std::abs(v) <= LargestFeet; }

// How wide the points spread across the straight line that runs through
// them best: how far they stand off one line.
double widthAcrossLine(std::span<const CalibrationPoint> points, double mx, double my, double sxx, double syy,
                       double sxy)
{
    // The line's direction is the covariance's first axis.
    const double angle = 0.5 * std::atan2(2 * sxy, sxx - syy);
    // The unit normal to that direction: each point's offset along it is its distance across the
    // line.
    const double nx = -std::sin(angle);
    const double ny = std::cos(angle);
    // Starting both at zero holds because the offsets are about the mean and sum to zero. Example:
    // (0,0), (100,0) and (50,5) give sxy 0 and angle 0, with offsets -1.67, -1.67 and 3.33, a
    // width of 5.
    double least = 0;
    double most = 0;
    for (const CalibrationPoint& p : points) {
        const double across = (p.x - mx) * nx + (p.y - my) * ny;
        least = std::min(least, across);
        most = std::max(most, across);
    }
    return most - least;
}

} // namespace

AffineMap mapOf(const Frame& frame)
{
    if (frame.map)
        return *frame.map;
    // Without a map, lateral grows along x only and elevation along y only. So b and d are zero,
    // and c and f are the left and top edges.
    return {perPixel(frame.left, frame.right, frame.width),  0,        frame.left, 0,
            perPixel(frame.top, frame.bottom, frame.height), frame.top};
}

FeetPoint feetAt(const Frame& frame, double x, double y)
{
    // Without a map the two axes are the frame's own arithmetic, to the last bit.
    if (!frame.map)
        return {lateralFeet(frame, x), elevationFeet(frame, y)};
    return {lateralOf(*frame.map, x, y), elevationOf(*frame.map, x, y)};
}

CanvasPoint pixelAt(const Frame& frame, double lateral, double elevation)
{
    if (!frame.map)
        return {lateralPixel(frame, lateral), elevationPixel(frame, elevation)};
    const AffineMap& m = *frame.map;
    // Takes off c and f, then inverts the 2x2 part by Cramer's rule; a singular map gives the
    // origin.
    const double det = m.a * m.e - m.b * m.d;
    if (det == 0)
        return {0, 0};
    const double u = lateral - m.c;
    const double v = elevation - m.f;
    return {(m.e * u - m.b * v) / det, (m.a * v - m.d * u) / det};
}

std::variant<AffineFit, std::string> fitAffine(std::span<const CalibrationPoint> points)
{
    const std::size_t n = points.size();
    if (n < 3)
        return "a map needs three points or more, each with both feet; " + std::to_string(n) +
               (n == 1 ? " is" : " are") + " given";
    if (n > MostCalibrationPoints)
        return "more than " + std::to_string(MostCalibrationPoints) + " points";
    for (const CalibrationPoint& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return std::string("a point is not a place on the canvas");
        if (!withinFeet(p.lateral) || !withinFeet(p.elevation))
            return "feet beyond " + feetText(LargestFeet) + " cannot be set";
    }
    // About the points' middle, so that large feet lose no digits.
    double mx = 0, my = 0, ml = 0, me = 0;
    for (const CalibrationPoint& p : points) {
        mx += p.x;
        my += p.y;
        ml += p.lateral;
        me += p.elevation;
    }
    const auto count = static_cast<double>(n);
    mx /= count;
    my /= count;
    ml /= count;
    me /= count;
    double sxx = 0, syy = 0, sxy = 0, sxl = 0, syl = 0, sxe = 0, sye = 0;
    for (const CalibrationPoint& p : points) {
        const double dx = p.x - mx;
        const double dy = p.y - my;
        sxx += dx * dx;
        syy += dy * dy;
        sxy += dx * dy;
        sxl += dx * (p.lateral - ml);
        syl += dy * (p.lateral - ml);
        sxe += dx * (p.elevation - me);
        sye += dy * (p.elevation - me);
    }
    // A width across the best line under 10 pixels rejects the points. Past that they are not
    // collinear, so det below is above zero.
    if (widthAcrossLine(points, mx, my, sxx, syy, sxy) < MinReferenceSpan)
        return std::string("the points lie on one line, or within 10 pixels of one: they cannot give a map");
    const double det = sxx * syy - sxy * sxy;
    AffineFit fit;
    AffineMap& m = fit.map;
    // a and b solve the centred normal equations sxx a + sxy b = sxl and sxy a + syy b = syl. d
    // and e do the same with the elevation sums, and c and f carry the pixel means onto the feet
    // means.
    m.a = (syy * sxl - sxy * syl) / det;
    m.b = (sxx * syl - sxy * sxl) / det;
    m.c = ml - m.a * mx - m.b * my;
    m.d = (syy * sxe - sxy * sye) / det;
    m.e = (sxx * sye - sxy * sxe) / det;
    m.f = me - m.d * mx - m.e * my;
    const double scale = m.a * m.a + m.b * m.b + m.d * m.d + m.e * m.e;
    // The map's own determinant, measured against the map's size, must not vanish, or no inverse
    // exists. The negated form also rejects NaN.
    if (!(std::abs(m.a * m.e - m.b * m.d) > 1e-9 * scale))
        return std::string(
            "the feet typed lie on one line (or are the same): every place on the canvas would need two feet apart");
    // With exactly three points the fit passes through each, so the residuals are zero but for
    // rounding.
    for (const CalibrationPoint& p : points) {
        fit.residuals.push_back(std::hypot(lateralOf(m, p.x, p.y) - p.lateral, elevationOf(m, p.x, p.y) - p.elevation));
        fit.largest = std::max(fit.largest, fit.residuals.back());
    }
    return fit;
}

std::variant<Frame, std::string> frameFromCalibration(const Frame& canvas, std::span<const CalibrationPoint> points)
{
    std::variant<AffineFit, std::string> fit = fitAffine(points);
    if (auto* reason = std::get_if<std::string>(&fit))
        return std::move(*reason);
    const AffineMap& m = std::get<AffineFit>(fit).map;
    Frame frame = canvas;
    frame.map = m;
    // Edge feet are read at the middle of each edge, since a tilted map gives different feet along
    // one edge.
    frame.left = lateralOf(m, 0, canvas.height / 2);
    frame.right = lateralOf(m, canvas.width, canvas.height / 2);
    frame.top = elevationOf(m, canvas.width / 2, 0);
    frame.bottom = elevationOf(m, canvas.width / 2, canvas.height);
    if (std::optional<std::string> fault = frameFault(frame))
        return *std::move(fault);
    return frame;
}

std::vector<double> residualsUnder(const Frame& frame, std::span<const CalibrationPoint> points)
{
    std::vector<double> out;
    for (const CalibrationPoint& p : points) {
        const FeetPoint at = feetAt(frame, p.x, p.y);
        out.push_back(std::hypot(at.lateral - p.lateral, at.elevation - p.elevation));
    }
    return out;
}

} // namespace vrex
