#include "model/WholeNumber.h"

#include <climits>
#include <cmath>

#include "model/Tolerance.h"

BOOL ToWholeNumber(double value, int& whole)
{
    // Both bounds are exact doubles; the comparison is false for NaN.
    if (!(value > static_cast<double>(INT_MIN) - 1.0 && value < static_cast<double>(INT_MAX) + 1.0))
        return FALSE;
    whole = static_cast<int>(value);
    return TRUE;
}

BOOL MetresToWholeMm(double metres, int& mm)
{
    if (!std::isfinite(metres))
        return FALSE;
    return ToWholeNumber(RoundPow10(metres * 1000.0, 0, RoundHalfUp), mm);
}
