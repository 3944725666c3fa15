// Section forces of the outer frames for a unit design pressure. Every frame type is linear in
// the pressure, so each is solved once per calculation and scaled by each section's pressure.
// The frames on vertical beams write a 64-double array in the layout of SlopeDeflectionResult,
// the free frames a 5-double array in the layout of ClosedFormFrameForces.
#pragma once

#include "calc/Records.h"

// Oval frame on n vertical beams per side (2 to 14), arc radius r, beam spacing lambda. Writes
// [0] and [3] to [62]; leaves [1], [2] and [63]. Any other n gives only the load term and r.
void SlopeDeflectionTerms(double r, double lambda, double* terms, int n);

// Oval frame without vertical beams: arc radius r, half straight length l, k = l / r.
void OvalClosedFormTerms(double r, double l, double k, double* terms);

// Rectangular frame on 1 or 2 vertical beams per long side: short side B, the span a that does
// not touch a corner and the corner span d. Any other beam count gives only the load terms and
// the axial forces.
void RectSlopeDeflectionTerms(double B, double a, double d, double* terms, int beamsPerSide);

// The moments of each side of the rectangular frame on vertical beams in the 64-double layout.
// Short side and corners: M1,0, M1,2, M1~0, M3,2, M3,4, M3~4. Long side: M1,2, M2,1, M2,3,
// M3,2, M1~2, M2~3.
inline constexpr int kRectShortSideMoments[6] = {10, 11, 47, 14, 15, 50};
inline constexpr int kRectLongSideMoments[6] = {11, 12, 13, 14, 48, 49};

// Rectangular frame without vertical beams, k = B / L, B and L from the design conditions.
void RectClosedFormTerms(double k, const DesignConditions* conditions, double* terms);

// The record of one section copied to or from its double array (exact layouts, no padding).
void SlopeRecordToArray(const SlopeDeflectionResult& record, double* values);
void SlopeArrayToRecord(const double* values, SlopeDeflectionResult* record);
void ClosedFormRecordFromTerms(const double* terms, double pressure, ClosedFormFrameForces* record);
