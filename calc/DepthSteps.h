// The shaft cut into steps of 0.5 m from its top Ht down to Ht + H, each with the design
// pressure of its depth interval. The limit-depth table and the automatic outer-frame layout
// walk down these steps.
#pragma once

#include "calc/Records.h"

// A shaft shallower than 100 m needs at most 200 steps.
constexpr int kMaxDepthSteps = 200;

struct DepthSteps {
    int count;
    double top[kMaxDepthSteps];
    double bottom[kMaxDepthSteps];
    double pressure[kMaxDepthSteps];
};

// Number of steps of a shaft of depth H: trunc(2H), plus one for a remainder of at least
// 0.0001. 0 for a depth that is not positive; -1 when the shaft needs more than kMaxDepthSteps
// steps (or H is not a number).
int DepthStepCount(double H);

// Fills the steps of the shaft of the conditions with their design pressures from the lateral
// pressure table. Returns the step count as DepthStepCount does; with -1 nothing is filled.
int BuildDepthSteps(const DesignConditions* conditions, int segmentCount,
                    const PressureSegment* lateral, DepthSteps* steps);

// The step of the largest design pressure: the shallowest of equal ones, step 0 when no
// pressure is above 0.
int LargestPressureStep(const DepthSteps& steps);
