// Whole ring pitches: a section with a reinforcing ring, unless it is the last, must be a whole
// number of its ring pitches long. The outer-frame page holds a table to this rule and the
// automatic design mends its layout by it, so that the design proposes nothing the page refuses.
#pragma once

#include <cmath>

// A frame length (m) is a whole multiple of its ring pitch when what is left is within this of
// one pitch; a length or pitch below it is none.
constexpr double kWholeMultipleTolerance = 0.000001;

// Whether x is a whole number (1 or more) of step, to kWholeMultipleTolerance; both of one sign.
inline bool IsWholeMultiple(double x, double step)
{
    const double eps = kWholeMultipleTolerance;
    if (std::fabs(x) < eps || std::fabs(step) < eps || x * step < 0) return false;
    if (std::fabs(x - step) < eps) return true;
    const double s = std::fabs(step);
    if (s > std::fabs(x)) return false;
    double g = std::fabs(x);
    while (g >= s) {
        g -= s;
        if (std::fabs(g - s) < eps) return true;
    }
    return false;
}

// The whole steps (positive) that fit in x (positive), to the same tolerance: a length that
// IsWholeMultiple takes gives its own number.
inline int WholeMultiples(double x, double step)
{
    return static_cast<int>(std::floor((x + kWholeMultipleTolerance) / step));
}
