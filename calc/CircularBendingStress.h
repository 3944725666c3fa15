// The one rule by which a circular frame's check under bending and compression cannot be made.
// The ring's moment is amplified by 1 / (1 - ph/qk): at the critical pressure qk it has no bound,
// and past it the amplification turns over and the moment with it. Just past qk the stress that
// follows reads negative or without bound; far past it the axial force outgrows the turned moment
// and the stress reads positive again, even under its allowable value. Either way it says nothing
// of the ring. Such a check cannot be made and fails: the calculation's pass flag fails it, the
// results pages read 計算不可 (red) where the stress would stand, the recalculation and the
// outer-frame pages warn of it, and the report prints the same word and judges the section as
// failing.
#pragma once

#include <cmath>

// The design pressure ph at or past the critical pressure qk (either not a number included), or a
// stress that is negative, not a number or without bound.
inline bool IsUncomputableCircularBendingStress(double stress, double designPressure, double criticalPressure)
{
    return !(designPressure < criticalPressure) || !(stress >= 0) || std::isinf(stress);
}
