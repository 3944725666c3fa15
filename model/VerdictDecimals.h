// How many decimals the two figures of a verdict print with, so that they read as the verdict
// states: the checks judge unrounded values, and two figures that read equal (or the wrong way
// round) beside a verdict would contradict it wherever they are shown.
#pragma once

#include "framework/core/String.h"

// Prints a figure with that many decimals, as the place that shows it does.
using FigurePrinter = CString (*)(double value, int decimals);

// `decimals`, or, where lower and upper printed with that many and read back no longer show
// lower < upper (strict) or lower <= upper, the fewest more (up to 17) that do. Values that do
// not bear the relation out themselves (a verdict read from a file) keep `decimals`.
int VerdictDecimals(double lower, double upper, bool strict, int decimals, FigurePrinter print);

// The fewest decimals from `fewest` on (up to six) with which `print` shows `value` as it is, read
// back within a billionth of it; six for a value of more. An allowable stress with a fraction (a
// conventional 1405 kgf/cm² converted to 140.5 N/mm², a file edited by hand) must not show
// rounded beside a stress whose verdict it decides: a failing 140.3 beside an allowable 140.26
// shown as "140.3" would not say why it failed.
int ExactDecimals(double value, int fewest, FigurePrinter print);
