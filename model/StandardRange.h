// Tests that decide whether a shaft is a standard design: its dimensions lie on the grid of
// the standard liner-plate products, and its outer-frame sections use the plate thicknesses
// and ring members the standard allows for its diameter. Also the two small comparisons the
// input dialogs use for their range and change tests. Lengths in metres.
#pragma once

#include "calc/Records.h"
#include "framework/core/Types.h"

// Circular shaft of diameter D and depth H.
BOOL IsStandardCircle(double D, double H);
// Oval shaft of width B, length L and depth H.
BOOL IsStandardOval(double B, double L, double H);
// Rectangular shaft of sides B and L and depth H, for the corner type g_CornerType.
BOOL IsStandardRect(double B, double L, double H);

// Plate thickness of every section allowed for the diameter (shortSide of
// g_DesignConditions). On a failure writes the index of the first failing section to bad and
// returns FALSE; leaves bad alone when all pass.
BOOL CheckStandardPlateThickness(const OuterFrame* sections, int count, int* bad);
// Ring member of every section with a ring allowed for the diameter; as above.
BOOL CheckStandardRingMember(const OuterFrame* sections, int count, int* bad);

// TRUE when lo - kRangeTolerance <= x <= hi + kRangeTolerance (model/Tolerance.h: 1e-10).
BOOL IsInRangeTol(double x, double lo, double hi);
// -1, 0 or 1 as a is below, equal to or above b to the millimetre (a and b in m).
int CompareMm(double a, double b);
