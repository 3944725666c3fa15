/*
 * Checks the n sections of an oval frame on vertical beams. SlopeDeflectionTerms solves the frame
 * once for unit pressure. Each section scales that solution by its pressure into its 64-double
 * slope-deflection record, then takes the largest moment, the largest beam reaction and the axial
 * force from fixed slots before the member check.
 */
#include <cmath>

#include "calc/Enums.h"
#include "calc/FrameTerms.h"
#include "calc/OuterFrame.h"

namespace {

// Nodal moments, span moments and support reactions of the oval frame in the 64-double layout.
const int kMomentIndices[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                              47, 48, 49, 50, 51, 52, 53, 54};
const int kReactionIndices[] = {40, 41, 42, 43, 44, 45, 46};

}  // namespace

void CalcOvalFrameBeams(int n, double radius, double spacing, const DesignConditions* conditions,
                        const double* pressures, int beamsPerSide, OuterFrameResult* results,
                        SlopeDeflectionResult* slopeResults, double* terms, int compressionCheck)
{
    // For beamsPerSide outside 2 to 14, only slots 0 and 62 are nonzero, so every moment and
    // reaction comes out zero.
    SlopeDeflectionTerms(radius, spacing, terms, beamsPerSide);
    for (int i = 0; i < n; ++i) {
        const double p = pressures[i];
        double v[kSlopeDeflectionTermCount];
        // Reading the record first keeps slots 1, 2 and 63, which this loop never writes.
        SlopeRecordToArray(slopeResults[i], v);
        v[0] = terms[0] * p;
        // The solution is linear in the load, so scaling the unit-pressure terms by p gives this
        // section's values.
        for (int k = 3; k <= 54; ++k) v[k] = terms[k] * p;
        // Positions along a span do not scale with the pressure.
        for (int k = 55; k <= 61; ++k) v[k] = terms[k];
        v[62] = terms[62] * p;
        SlopeArrayToRecord(v, &slopeResults[i]);

        OuterFrameResult& r = results[i];
        r.designMoment = LargestMagnitude(v, kMomentIndices, sizeof kMomentIndices / sizeof(int));
        r.beamReaction =
            LargestMagnitude(v, kReactionIndices, sizeof kReactionIndices / sizeof(int));
        // Slot 62 holds the radius, so the axial force is r·p.
        r.axialForce = v[62];
        ShareFrameForces(&r, 1);
        if (compressionCheck == CompressionCheck::WithBending)
            CheckFrameMember(i, 0, 2 * spacing, std::fabs(r.designMoment),
                             std::fabs(r.axialForce), conditions, results);
        else
            CheckCombinedStress(&r, conditions);
    }
}
