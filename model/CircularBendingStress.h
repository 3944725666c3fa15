// The one rule by which a stress of a circular frame's check under bending and compression is no
// number the check could compare. The ring's moment is amplified by 1 / (1 - ph/qk): at the
// critical pressure qk it has no bound, and past it the amplification turns over and the moment
// with it: the stress that follows reads negative, or without bound, and says nothing of the ring.
// Such a check cannot be made: the results pages read 計算不可 (red) where the stress would
// stand, the recalculation and the outer-frame pages warn of it, and the report prints the same
// word and judges the section as failing, whatever the calculation's pass flag says.
#pragma once

#include <cmath>

// Negative, not a number or without bound (ph at or past qk).
inline bool IsUncomputableCircularBendingStress(double stress) { return !(stress >= 0) || std::isinf(stress); }
