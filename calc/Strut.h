// The struts in plan at every strut level: the axial force per step (from the wale, or from the
// vertical beam when there are no wales), the clear length between the members they hold
// apart, which is also their buckling length, and the compressive-stress check.
#pragma once

#include "calc/Records.h"

// Axial force and level of every step's installed rows: results[s * 15 + j]. Each row takes
// the level its caller handed in the wale results (the level of the row's own strut-depth row,
// with or without wales); one outside the level tables takes level 0.
void FindStrutLoads(int noWales, int nSteps, const int* counts, const double* waleDepths,
                    const VerticalBeamResult* beamResults, const WaleResult* waleResults,
                    StrutResult* results);

// The largest ring height H (mm) among the outer-frame sections with a ring,
// kStrutRingAllowance when none has.
double MaxRingHeight(int nFrames, const OuterFrame* frames, const SteelSection* steel);

// Length, slenderness, allowable stress and its case for a strut of section strutSection
// between vertical beams (and wales of waleSection, -1 without wales); into *out.
void CalcStrutLength(int strutSection, int waleSection, int beamSection, double ringHeight,
                     const DesignConditions* conditions, const SteelSection* steel,
                     StrutResult* out);

// The rounded compressive stress of an axial force in a stacked area (catalogue cm²).
double StrutCompressiveStress(double axialForce, double totalArea);
