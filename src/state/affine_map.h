#pragma once
// Six numbers that take a canvas pixel to feet: lateral = a x + b y + c and
// elevation = d x + e y + f. Rotation, skew and unequal scales of a scan are
// all of this form.

namespace vrex {

struct AffineMap {
    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;
    double e = 0;
    double f = 0;
    bool operator==(const AffineMap&) const = default;
};

} // namespace vrex
