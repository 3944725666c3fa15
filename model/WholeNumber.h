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
