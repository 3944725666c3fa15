#include <cmath>
#include <vector>

#include "calc/MemberRules.h"
#include "calc/Mevanto.h"
#include "calc/Wale.h"

int CalcHbeamAuto(int beamSection, int nCandidates, int* candidates, int maxStack, int nLevels,
                  double eccentricity, int strutsInPlan, int layout, double* strutSpacings,
                  int beamsPerSide, double beamSpacing, DesignConditions* conditions,
                  int nDepths, StrutDepth* depths, int nSteps, ConstructionStep* steps,
                  int nFrames, OuterFrameResult* frameResults,
                  SlopeDeflectionResult* slopeResults, VerticalBeamResult* beamResults,
                  SteelSection* steel, WaleStrutLevel* choice)
{
    for (int i = 0; i < kMaxWaleStrutLevels; ++i) {
        choice[i].waleSection = -1;
        choice[i].waleCount = 0;
    }

    constexpr int kCells = kMaxConstructionSteps * kWaleTableStride;
    std::vector<int> counts(kMaxConstructionSteps, 0);
    std::vector<double> waleDepths(kCells, 0.0);
    std::vector<int> rowLevels(kCells, 0);
    std::vector<WaleResult> results(kCells, WaleResult{});
    BuildWaleDepthTable(nDepths, depths, nSteps, steps, counts.data(), waleDepths.data(), rowLevels.data());

    const WalePlan plan{beamsPerSide, beamSpacing, eccentricity,
                        steel[beamSection].width * 0.001, layout, strutsInPlan};
    WaleResult model;
    const int reference = WaleReferenceSection(nFrames, frameResults);
    CalcWaleModel(plan, strutSpacings, &frameResults[reference], &slopeResults[reference], &model);
    ScaleWaleModel(model, nSteps, counts.data(), waleDepths.data(), rowLevels.data(), beamResults,
                   results.data());

    // The design moment of each level: the largest over the steps, starting from its first
    // result, the earlier on ties.
    double moments[kMaxWaleStrutLevels] = {};
    bool installed[kMaxWaleStrutLevels] = {};
    for (int s = 0; s < nSteps; ++s)
        for (int j = 0; j < counts[s]; ++j) {
            const WaleResult& r = results[s * kWaleTableStride + j];
            if (!installed[r.level] || r.maxMoment > moments[r.level]) moments[r.level] = r.maxMoment;
            installed[r.level] = true;
        }

    for (int i = 0; i < nLevels && i < kMaxWaleStrutLevels; ++i) {
        // A wale is stacked at least as often as the struts it holds. Where the fewest that hold
        // the level's struts are more than the maximum, nothing meets the level.
        const int fewest = FewestWalesHolding(choice[i].strutCount);
        // The member that fits with the highest stress: the smallest sufficient one.
        double best = 0;
        for (int c = 0; c < nCandidates; ++c) {
            for (int count = fewest; count <= maxStack; ++count) {
                const double stress =
                    WaleBendingStress(moments[i], count * steel[candidates[c]].modulus);
                if (best < stress && stress < conditions->sigmaHa) {
                    choice[i].waleSection = candidates[c];
                    choice[i].waleCount = count;
                    best = stress;
                }
            }
        }
        if (std::fabs(best) < 1e-6) {
            // A wale that carries no bending (no stress even in the first candidate alone) is
            // held by any member: it takes the first, once. A level installed in no step has
            // nothing to design and gets none.
            const bool holdsAnything = installed[i] && nCandidates > 0 && 0 < conditions->sigmaHa &&
                                       WaleBendingStress(moments[i], steel[candidates[0]].modulus) == 0;
            if (!holdsAnything || fewest > maxStack) return 0;
            choice[i].waleSection = candidates[0];
            choice[i].waleCount = fewest;
        }
    }
    return 1;
}
