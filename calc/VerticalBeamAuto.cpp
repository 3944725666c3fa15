#include <vector>

#include "calc/Mevanto.h"
#include "calc/VerticalBeam.h"

int CalcTbeamAuto(int nCandidates, int* candidates, int nDepths, StrutDepth* depths, int nSteps,
                  ConstructionStep* steps, DesignConditions* conditions, int nSegments,
                  PressureSegment* lateral, double* designPressures, int nFrames,
                  OuterFrameResult* frameResults, SteelSection* steel, int endSupport)
{
    std::vector<VerticalBeamResult> results(kMaxConstructionSteps, VerticalBeamResult{});
    if (!CalcVerticalBeamSteps(nDepths, depths, nSteps, steps, conditions, nSegments, lateral,
                               designPressures, nFrames, frameResults, results.data(), endSupport))
        return -2;

    double largest = 0;
    for (int s = 0; s < nSteps; ++s)
        if (results[s].maxMoment > largest) largest = results[s].maxMoment;

    // The passing candidate with the highest stress is the one with the smallest sufficient
    // section modulus; a stress of 0 (no load at all) chooses nothing.
    int best = -1;
    double bestStress = 0;
    for (int c = 0; c < nCandidates; ++c) {
        const double stress = BeamBendingStress(largest, steel[candidates[c]].modulus);
        if (stress < conditions->sigmaHa && stress > bestStress) {
            best = candidates[c];
            bestStress = stress;
        }
    }
    return best;
}
