// Water, lateral and design pressures derived from the earth-pressure profile, and the reading
// of a pressure table at a depth or over a depth interval.
#pragma once

#include "calc/Records.h"

// How PressureAtDepth reads a depth where two segments meet.
enum BoundaryRead : int {
    kBoundaryLarger = 0,       // the larger of the two values
    kBoundaryUpperBottom = 1,  // the bottom value of the segment above
    kBoundaryLowerTop = 2,     // the top value of the segment below
};

// Water pressure at depth z for the top end (end 0) or bottom end (end 1) of a segment: a
// segment that begins at the bottom of the water zone carries none at its top.
double WaterPressureAtDepth(int end, double z, const PressureSegment* water, int hasWater);

// The pressure of a table of n segments at depth z (0 outside the table).
double PressureAtDepth(double z, const PressureSegment* table, int n, int mode);

// The largest pressure of the table over [zTop, zBottom], never negative. How the ends are read
// at a segment boundary follows the profile entry "flagph" of section "ini" (default 1: the
// larger value of both segments), read at every call.
double DesignPressureOfInterval(double zTop, double zBottom, const PressureSegment* table, int n);
