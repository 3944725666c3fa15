// Metres x 1000 (or any real) to a whole number with a small nudge away from zero, so that a
// value a hair below a whole millimetre from binary fractions (2999.9999999) counts as 3000.
// The scale figures compare depths and pitches in whole millimetres through it.
#pragma once

// trunc(x + kWholeNumberNudge) for x >= 0, trunc(x - kWholeNumberNudge) otherwise (1e-8,
// model/Tolerance.h).
int RoundTol(double x);
