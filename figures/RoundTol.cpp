#include "figures/RoundTol.h"

#include "model/Tolerance.h"

int RoundTol(double x) { return x >= 0 ? (int)(x + kWholeNumberNudge) : (int)(x - kWholeNumberNudge); }
