/*
 * Chooses print precision by printing through the caller's printer and reading the text back with
 * atof, so the choice follows what is shown rather than the raw doubles.
 */
#include "model/VerdictDecimals.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kMostVerdictDecimals = 17;
constexpr int kMostExactDecimals = 6;

bool Bears(double lower, double upper, bool strict) { return strict ? lower < upper : lower <= upper; }

}  // namespace

int VerdictDecimals(double lower, double upper, bool strict, int decimals, FigurePrinter print)
{
    if (!std::isfinite(lower) || !std::isfinite(upper) || !Bears(lower, upper, strict)) return decimals;
    for (int d = decimals; d <= kMostVerdictDecimals; ++d)
        if (Bears(std::atof(print(lower, d)), std::atof(print(upper, d)), strict)) return d;
    return decimals;
}

int ExactDecimals(double value, int fewest, FigurePrinter print)
{
    for (int d = fewest; d < kMostExactDecimals; ++d)
        if (std::fabs(std::atof(print(value, d)) - value) <= 1e-9 * std::max(1.0, std::fabs(value))) return d;
    // Reached when no count below six reads back within tolerance, or when fewest is already six
    // or more; gives six or fewest, whichever is larger.
    return std::max(fewest, kMostExactDecimals);
}
