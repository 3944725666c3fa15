/*
 * Turns measured doubles into ints only after a range check, so NaN, infinities and values beyond
 * int never reach a cast; MetresToWholeMm rounds to millimetres first and WholeNumberWithin clamps
 * instead of refusing.
 */
#include "model/WholeNumber.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "model/Tolerance.h"

BOOL ToWholeNumber(double value, int& whole)
{
    // Both bounds are exact doubles; the comparison is false for NaN.
    if (!(value > static_cast<double>(INT_MIN) - 1.0 && value < static_cast<double>(INT_MAX) + 1.0))
        return FALSE;
    // Truncates toward zero: -2.9 gives -2.
    whole = static_cast<int>(value);
    return TRUE;
}

BOOL MetresToWholeMm(double metres, int& mm)
{
    if (!std::isfinite(metres))
        return FALSE;
    return ToWholeNumber(RoundPow10(metres * 1000.0, 0, RoundHalfUp), mm);
}

int WholeNumberWithin(double value, int bound)
{
    if (std::isnan(value))
        return 0;
    const double limit = static_cast<double>(bound);
    return static_cast<int>(std::clamp(value, -limit, limit));
}
