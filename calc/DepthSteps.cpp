/*
 * Cuts the shaft into 0.5 m depth steps starting at its top, and gives each step the design
 * pressure of its interval from the lateral pressure table. LargestPressureStep then scans the
 * filled steps for the largest of those pressures.
 */
#include "calc/DepthSteps.h"

#include <cmath>

#include "calc/LateralPressure.h"

int DepthStepCount(double H)
{
    const double twoH = 2 * H;
    // Checked before the conversion to int, which must not see an out-of-range value.
    if (!(twoH < kMaxDepthSteps + 1)) return -1;
    if (twoH <= 0) return 0;
    int n = static_cast<int>(twoH);
    if (twoH - n >= 0.0001) ++n;
    return n <= kMaxDepthSteps ? n : -1;
}

int BuildDepthSteps(const DesignConditions* conditions, int segmentCount,
                    const PressureSegment* lateral, DepthSteps* steps)
{
    const double Ht = conditions->topDepth;
    const double H = conditions->shaftDepth;
    const int n = DepthStepCount(H);
    steps->count = n < 0 ? 0 : n;
    for (int i = 0; i < n; ++i) {
        steps->top[i] = Ht + 0.5 * i;
        // The last step ends at the true shaft bottom. H = 3.2 gives 7 steps, the last from Ht +
        // 3.0 to Ht + 3.2. H = 3.00004 gives 6 steps, because its remainder is under 0.0001, so
        // the sixth step stretches to Ht + 3.00004.
        steps->bottom[i] = i == n - 1 ? Ht + H : Ht + 0.5 * (i + 1);
        steps->pressure[i] =
            DesignPressureOfInterval(steps->top[i], steps->bottom[i], lateral, segmentCount);
    }
    return n;
}

int LargestPressureStep(const DepthSteps& steps)
{
    int largest = 0;
    double pmax = 0;
    for (int i = 0; i < steps.count; ++i) {
        if (steps.pressure[i] > pmax) {
            pmax = steps.pressure[i];
            largest = i;
        }
    }
    return largest;
}
