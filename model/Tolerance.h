// Comparison of doubles within a fixed absolute tolerance, and rounding to decimal steps.
// Used by the standard-design tests, the shape drawings and a few dialogs; no state.
#pragma once

// The absolute tolerance of every comparison below; 1e-9 for the whole run.
extern const double g_Tolerance;

// ---- the program's other tolerances, each named after what it tolerates ------------------------

// How far beyond either bound a value still passes the range test of a field whose page checks
// with widened bounds (InputField::tolerance).
constexpr double kRangeTolerance = 1e-10;
// A difference moved this far away from zero before it is truncated to whole millimetres, so that
// 0.0029999999 m counts as the 3 mm it stands for (CompareMm).
constexpr double kMmNudge = 1e-10;
// A real moved this far away from zero before it is truncated to a whole number (RoundTol, a
// page's test whether a dimension changed to the millimetre).
constexpr double kWholeNumberNudge = 1e-8;
// The strut spacings (m) add up to the wale length within this distance.
constexpr double kSpacingSumTolerance = 0.0001;
// A table cell counts as entered from this magnitude on; below it, as empty.
constexpr double kEnteredMagnitude = 0.0001;
// The outer-frame and limit-depth tables count a depth or a pitch entered from this smaller
// magnitude on (a depth of 0.00005 m is a depth there), and the strut-depth grid clears a row
// left below it.
constexpr double kEnteredFineMagnitude = 0.00001;
// Two depths (m) of the shape drawings within this distance are one level: a strut at its
// section's top or bottom, a ring reaching its section's bottom.
constexpr double kDrawingDepthTolerance = 0.0001;
// A ring pitch (mm) of the section dimensions at most this is no pitch: the part is one run.
constexpr double kNoPitchMagnitude = 0.0001;
// A report value is moved this far away from zero before it is formatted, so that a decimal half
// written a hair low by binary fractions still rounds up as printed (CQorinFile::Nudge).
constexpr double kPrintNudge = 1e-10;
// A divisor within this of zero gives a ratio of 0 in the report instead of a division.
constexpr double kZeroDivisor = 1e-10;
// The steel's allowable stress counts as 1.5 times the reference stress within this ratio.
constexpr double kIncreaseFactorTolerance = 0.00001;
// The vertical beam stands in the middle of the long side (m) within these distances: inclusive
// in the rectangular frame's moment figure, strict and narrower in its chapter text. The two
// tests differ and are kept as they print.
constexpr double kBeamInMiddleFigureTolerance = 0.0001;
constexpr double kBeamInMiddleTextTolerance = 0.00001;
// A stored result is held against the value computed again by its own comparison and tolerance:
// model/StoredAsDerived.h.
// Below the construction-step table, a depth (m) counts as data above this magnitude.
constexpr double kStepDepthDataMagnitude = 0.001;

// 1 when a and b differ by at most g_Tolerance (both bounds inclusive), else 0.
int IsEqualTol(double a, double b);
// 1 when x lies within g_Tolerance of zero (inclusive), else 0.
int IsZeroTol(double x);
// 1 when a exceeds b by more than g_Tolerance (strict), else 0.
int IsGreaterTol(double a, double b);
// 1 when a falls below b by more than g_Tolerance (strict), else 0.
int IsLessTol(double a, double b);

// Rounding modes of RoundPow10: 0 up (ceiling), 1 down (floor), any other value half up.
enum RoundMode { RoundUp = 0, RoundDown = 1, RoundHalfUp = 2 };

// x rounded to a multiple of 10^power in the given mode. Half-up adds 0.5 plus 1e-9 before
// flooring, so values a hair below a half (from binary fractions) still go up.
double RoundPow10(double x, int power, int mode);

// value raised to the next point of a grid of step x 10^n inside blocks of 10^(n+1): with
// step 5 and n 2 a length in mm goes up to the next multiple of 500 mm, and a length that
// lies within 0.001 above a multiple stays there (after rounding to 0.1).
double RoundUpToStep(double value, double step, int n);
