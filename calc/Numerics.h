// Numeric rules shared by every calculation of the library: lengths compared at millimetre
// precision, rounding to a number of decimals, guarded division and the allowable axial
// compressive stress by slenderness.
#pragma once

// The millimetre count of a length in m: x · 1000 + 1e-8, truncated toward zero. The whole
// number is held in a double, so that a value beyond int in millimetres (a discriminant of
// square metres, a pressure) keeps its sign and size instead of overflowing a conversion.
double MillimetreCount(double x);

// 1 when the millimetre count of x is 0.
int IsZeroAtMm(double x);
// 1, 0 or -1 as the millimetre count of a is greater than, equal to or less than that of b.
int CompareAtMm(double a, double b);
// Whole pitches of b in a, counted in millimetres: 0 when b counts 0 mm or a is an exact
// multiple of b, else the truncated quotient (2.5 pitches give 2, exactly 2 give 0). A quotient
// beyond int gives the nearest int; a count that is not a number gives 0.
int QuotientAtMm(double a, double b);
// 1 when x, moved 1e-10 away from zero, is at least a whole millimetre.
int IsNonZeroAtMm(double x);

// floor(x · 10ⁿ + 0.5) / 10ⁿ: halves round toward plus infinity, negative values too.
double RoundTo(double x, int n);
// a / b, or 0.0 when |b| < 1e-5.
double SafeDivide(double a, double b);

// Allowable axial compressive stress at the given slenderness, rounded to one decimal. Writes
// the case code (0, 2 or 4 by slenderness, plus 1 when sigmaRef differs from the base value
// 1400 kgf/cm² or 140 N/mm²) to caseOut when it is not null.
double AllowableAxialStress(double slenderness, double sigmaScale, double sigmaRef, int* caseOut);
