// The one conversion of a measured value to a whole number that the standard-size tests count
// with. A value read from a file or typed by a user may be NaN, infinite or far beyond any
// product; such a value is no standard size, and it never reaches an unchecked cast.
#pragma once

#include "framework/core/Types.h"

// value (already in the small unit) toward zero as an int: FALSE, and whole untouched, when it
// is not finite or lies outside int's range.
BOOL ToWholeNumber(double value, int& whole);
// A length or thickness in metres as whole millimetres, halves up; FALSE as above.
BOOL MetresToWholeMm(double metres, int& mm);
// value toward zero as an int no further from zero than bound (0 < bound <= INT_MAX): beyond
// it, and at either infinity, the bound of its sign; NaN, which has no side, is 0. For what is
// drawn whatever a value holds, where a value far beyond any product only needs to stay far.
int WholeNumberWithin(double value, int bound);
