/*
 * Checks the n sections of a rectangular frame on vertical beams. RectSlopeDeflectionTerms solves
 * the frame once for unit pressure. Each section scales the load-linear slots by its pressure,
 * copies the position slots, and stores the result in its record. It then checks the short side
 * over B and the long side over its longest span.
 */
#include <cmath>

#include "calc/FrameTerms.h"
#include "calc/OuterFrame.h"

namespace {

// The doubles of the 64-double layout that this frame type scales, and those it copies.
const int kScaled[] = {0,  1,  2,  3,  4,  5,  10, 11, 12, 13, 14, 15, 25, 26,
                       27, 28, 29, 30, 40, 41, 47, 48, 49, 50, 62, 63};
const int kCopied[] = {55, 56};

}  // namespace

void CalcRectFrameBeams(int n, double a, double d, const DesignConditions* conditions,
                        const double* pressures, int beamsPerSide, OuterFrameResult* results,
                        SlopeDeflectionResult* slopeResults, double* terms)
{
    const double B = conditions->shortSide;
    const double L = conditions->longSide;
    RectSlopeDeflectionTerms(B, a, d, terms, beamsPerSide);
    // The long side buckles over its longest span between supports.
    double longSpan;
    if (beamsPerSide == 1)
        longSpan = L - d <= d ? d : L - d;
    else
        longSpan = L - 2 * d <= d ? d : L - 2 * d;

    for (int i = 0; i < n; ++i) {
        const double p = pressures[i];
        double v[kSlopeDeflectionTermCount];
        SlopeRecordToArray(slopeResults[i], v);
        for (int k : kScaled) v[k] = terms[k] * p;
        // Slots 55 and 56 are positions along a span, so they do not scale with the pressure.
        for (int k : kCopied) v[k] = terms[k];
        SlopeArrayToRecord(v, &slopeResults[i]);

        OuterFrameResult& r = results[i];
        r.sideMoment[0] = LargestMagnitude(v, kRectShortSideMoments, 6);
        r.sideMoment[1] = LargestMagnitude(v, kRectLongSideMoments, 6);
        const double m0 = std::fabs(r.sideMoment[0]);
        const double m1 = std::fabs(r.sideMoment[1]);
        // Unlike the frame without beams, the design moment is the larger of the two sides.
        r.designMoment = m0 > m1 ? m0 : m1;
        // Slot 41 sums the end shears that meet at the beam node.
        r.beamReaction = std::fabs(v[41]);
        r.sideAxialForce[0] = v[63];
        r.sideAxialForce[1] = v[62];
        const double n0 = std::fabs(r.sideAxialForce[0]);
        const double n1 = std::fabs(r.sideAxialForce[1]);
        r.axialForce = n0 > n1 ? n0 : n1;
        ShareFrameForces(&r, 0);
        // The checks get magnitudes, so the sign of the moment or axial force does not matter.
        CheckFrameMember(i, 0, B, m0, n0, conditions, results);
        CheckFrameMember(i, 1, longSpan, m1, n1, conditions, results);
    }
}
