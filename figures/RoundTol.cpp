#include "figures/RoundTol.h"

int RoundTol(double x) { return x >= 0 ? (int)(x + 1e-8) : (int)(x - 1e-8); }
