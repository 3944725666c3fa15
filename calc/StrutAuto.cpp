#include <cmath>
#include <vector>

#include "calc/MemberRules.h"
#include "calc/Mevanto.h"
#include "calc/Strut.h"
#include "calc/Wale.h"

int CalcKbeamAuto(int noWales, int nCandidates, int* candidates, int maxStack, int nLevels,
                  int beamSection, DesignConditions* conditions, int nSteps,
                  ConstructionStep* /*steps*/, int nFrames, OuterFrame* frames,
                  VerticalBeamResult* beamResults, WaleResult* waleResults, int* counts,
                  double* waleDepths, LinerPlate* /*plates*/, SteelSection* steel,
                  WaleStrutLevel* choice)
{
    for (int i = 0; i < kMaxWaleStrutLevels; ++i) {
        choice[i].strutSection = -1;
        choice[i].strutCount = 0;
    }

    std::vector<StrutResult> results(kMaxConstructionSteps * kWaleTableStride, StrutResult{});
    FindStrutLoads(noWales, nSteps, counts, waleDepths, beamResults, waleResults, results.data());

    // The design force of each level: the largest over the steps.
    double forces[kMaxWaleStrutLevels] = {};
    bool installed[kMaxWaleStrutLevels] = {};
    for (int s = 0; s < nSteps; ++s)
        for (int j = 0; j < counts[s]; ++j) {
            const StrutResult& r = results[s * kWaleTableStride + j];
            if (r.axialForce > forces[r.level]) forces[r.level] = r.axialForce;
            installed[r.level] = true;
        }

    const double ringHeight = MaxRingHeight(nFrames, frames, steel);
    for (int i = 0; i < nLevels && i < kMaxWaleStrutLevels; ++i) {
        // Struts are stacked no more often than the wale that holds them, where there are wales.
        const int most = noWales ? maxStack : MostStrutsHeld(choice[i].waleCount, maxStack);
        // The member that fits with the highest stress: the smallest sufficient one.
        double best = 0;
        int firstHolding = -1;  // the first candidate that a single strut without stress fits
        for (int c = 0; c < nCandidates; ++c) {
            StrutResult trial{};
            CalcStrutLength(candidates[c], noWales ? -1 : choice[i].waleSection, beamSection,
                            ringHeight, conditions, steel, &trial);
            if (firstHolding < 0 && 0 < trial.allowableStress &&
                StrutCompressiveStress(forces[i], steel[candidates[c]].area) == 0)
                firstHolding = candidates[c];
            for (int count = 1; count <= most; ++count) {
                const double stress =
                    StrutCompressiveStress(forces[i], count * steel[candidates[c]].area);
                if (best < stress && stress < trial.allowableStress) {
                    choice[i].strutSection = candidates[c];
                    choice[i].strutCount = count;
                    best = stress;
                }
            }
        }
        if (std::fabs(best) < 1e-6) {
            // A strut that carries no force (no stress even alone) is held by any member its
            // length allows: it takes the first such, once. A level installed in no step has
            // nothing to design and gets none.
            if (!installed[i] || firstHolding < 0 || most < 1) return 0;
            choice[i].strutSection = firstHolding;
            choice[i].strutCount = 1;
        }
    }
    return 1;
}
