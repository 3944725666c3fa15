#include "model/VerdictDecimals.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kMostVerdictDecimals = 17;

bool Bears(double lower, double upper, bool strict) { return strict ? lower < upper : lower <= upper; }

}  // namespace

int VerdictDecimals(double lower, double upper, bool strict, int decimals, FigurePrinter print)
{
    if (!std::isfinite(lower) || !std::isfinite(upper) || !Bears(lower, upper, strict)) return decimals;
    for (int d = decimals; d <= kMostVerdictDecimals; ++d)
        if (Bears(std::atof(print(lower, d)), std::atof(print(upper, d)), strict)) return d;
    return decimals;
}
