// The screen figures' two ways from a real to a whole number. RoundTol: metres x 1000 (or any
// real) with a small nudge away from zero, so that a value a hair below a whole millimetre from
// binary fractions (2999.999999995) counts as 3000; the figures compare depths and pitches in
// whole millimetres through it. ToDevice: a position or length already in device units.
//
// A project opens with values its pages refuse, and the figure pane draws it before any check.
// Both therefore stop at ±kFigureWholeLimit: far beyond any shaft the pages admit (a kilometre
// in millimetres, a pane a million units high), yet the figure's sums of a dozen of them stay
// ints, and positions stay within what a painter's fixed-point coordinates (±2^25) hold. NaN
// becomes 0.
#pragma once

constexpr int kFigureWholeLimit = 1 << 20;

// trunc(x + kWholeNumberNudge) for x >= 0, trunc(x - kWholeNumberNudge) otherwise (1e-8,
// model/Tolerance.h), within ±kFigureWholeLimit.
int RoundTol(double x);
// trunc(units), within ±kFigureWholeLimit.
int ToDevice(double units);
