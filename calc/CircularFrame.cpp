#include "calc/OuterFrame.h"

#include "calc/CircularBendingStress.h"

void CalcCircularFrame(int n, double radius, const DesignConditions* conditions,
                       const double* pressures, OuterFrameResult* results, int bendingCheck)
{
    const double r = radius;
    for (int i = 0; i < n; ++i) {
        OuterFrameResult& res = results[i];
        const double p = pressures[i];
        // The ring is built with an initial radial distortion of 1 % of its radius; the pressure
        // amplifies its moment towards the critical pressure 3EI/r³ = 1.5 qa. Above that the
        // denominator turns negative and so does the moment: the values are kept as computed
        // (the pages warn of them), but the check cannot be made there and fails.
        res.amplificationPressure = res.bucklingPressure * 1.5;
        res.designMoment = (r * 0.01 * p * r) / (1 - p / res.amplificationPressure);
        res.axialForce = p * r;
        res.beamReaction = 0;
        ShareFrameForces(&res, 1);
        CheckCombinedStress(&res, conditions);
        const bool uncomputable =
            IsUncomputableCircularBendingStress(res.plateStress, p, res.amplificationPressure) ||
            (!res.ringName.IsEmpty() &&
             IsUncomputableCircularBendingStress(res.ringStress, p, res.amplificationPressure));
        if (bendingCheck == 0 || uncomputable) res.bendingOk = 0;
    }
}
