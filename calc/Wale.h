// The wales of an oval shaft on vertical beams: at every strut level a horizontal beam that
// takes the vertical beams of one long side as point loads and rests on the struts in plan.
// The wale is solved once for a vertical-beam reaction of 1 (the unit model, whose load pattern
// comes from the first outer-frame section) and scaled per step and level by the actual
// reaction of the vertical beam there.
#pragma once

#include "calc/MemberLayout.h"
#include "calc/Records.h"

// Rows of a per-step table: results [10][15], depths [10][15].
constexpr int kWaleTableStride = kMaxStrutDepths;

// The strut rows installed per step (ForEachInstalledStrutRow): counts[s], their depths
// waleDepths[s * stride + j] and their own strut levels rowLevels[s * stride + j], written for
// s < nSteps.
void BuildWaleDepthTable(int nDepths, const StrutDepth* depths, int nSteps, const ConstructionStep* steps,
                         int* counts, double* waleDepths, int* rowLevels);

// The plan of one wale: beams per side n, their spacing s, the offset le of the first beam
// from the wale end, the flange width b of the vertical beam (m), the layout and the struts.
struct WalePlan {
    int beamsPerSide;
    double beamSpacing;
    double eccentricity;
    double flangeWidth;
    int layout;
    int strutsInPlan;
};

// The unit model into *model (cleared first). A reference reaction of 0 (no pressure anywhere)
// gives zero loads. Completes the strut spacings and writes them
// back: they add up to the wale length.
void CalcWaleModel(const WalePlan& plan, double* strutSpacings, const OuterFrameResult* frame,
                   const SlopeDeflectionResult* slope, WaleResult* model);

// results[s * stride + j] for every step and installed row: the unit model scaled by the
// vertical beam's reaction at that depth, with its level from rowLevels. No stress.
void ScaleWaleModel(const WaleResult& model, int nSteps, const int* counts,
                    const double* waleDepths, const int* rowLevels,
                    const VerticalBeamResult* beamResults, WaleResult* results);

// Section modulus of count stacked members of modulus Z (cm³) and the rounded bending stress
// of a moment in it.
double WaleBendingStress(double moment, double stackedModulus);
