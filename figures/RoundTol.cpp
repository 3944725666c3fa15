/*
 * Turns reals into whole numbers within ±kFigureWholeLimit; RoundTol nudges away from zero before
 * truncating.
 */
#include "figures/RoundTol.h"

#include "model/Tolerance.h"
#include "model/WholeNumber.h"

int RoundTol(double x)
{
    return WholeNumberWithin(x >= 0 ? x + kWholeNumberNudge : x - kWholeNumberNudge, kFigureWholeLimit);
}

int ToDevice(double units) { return WholeNumberWithin(units, kFigureWholeLimit); }
