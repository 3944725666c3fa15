/*
 * Checks the n sections of an oval frame without vertical beams. OvalClosedFormTerms fills five
 * terms once from the geometry alone, and the caller's terms array keeps them. Each section builds
 * its forces from those terms and its own pressure, keeps the largest moment and axial magnitudes,
 * and runs one of two member checks chosen by compressionCheck.
 */
#include <algorithm>
#include <cmath>

#include "calc/Enums.h"
#include "calc/FrameTerms.h"
#include "calc/OuterFrame.h"

void OvalClosedFormTerms(double r, double l, double k, double* terms)
{
    const double threePi = 9.42477796076938;
    const double sixPi = 18.84955592153876;
    const double threePiLessSix = 3.4247779607693793;
    const double twoK2 = k * k + k * k;
    const double r2 = r * r;
    // a: middle of a straight side, b: junction with the arc, c: crown of the arc.
    terms[0] = r2 * ((twoK2 + threePi * k + 12) * k) / (12 * k + sixPi);
    terms[1] = r2 * ((3 - k * k) * k * 2) / (6 * k + threePi);
    terms[2] = r2 * (-(twoK2 + 6 * k + threePiLessSix) * k) / (6 * k + threePi);
    terms[3] = r;
    terms[4] = r + l;
}

void CalcOvalFrameFree(int n, double radius, double halfStraight, double ratioK,
                       const DesignConditions* conditions, const double* pressures,
                       OuterFrameResult* results, ClosedFormFrameForces* closedForces,
                       double* terms, int compressionCheck)
{
    OvalClosedFormTerms(radius, halfStraight, ratioK, terms);
    for (int i = 0; i < n; ++i) {
        ClosedFormFrameForces& f = closedForces[i];
        ClosedFormRecordFromTerms(terms, pressures[i], &f);
        OuterFrameResult& r = results[i];
        r.designMoment =
            std::max({std::fabs(f.momentA), std::fabs(f.momentB), std::fabs(f.momentC)});
        r.axialForce = std::max(std::fabs(f.axialForce1), std::fabs(f.axialForce2));
        // This frame has no vertical beams, so no beam reaction is carried.
        r.beamReaction = 0;
        ShareFrameForces(&r, 1);
        // With bending, member 0 is checked over a buckling length of twice halfStraight.
        if (compressionCheck == CompressionCheck::WithBending)
            CheckFrameMember(i, 0, 2 * halfStraight, std::fabs(r.designMoment),
                             std::fabs(r.axialForce), conditions, results);
        else
            CheckCombinedStress(&r, conditions);
    }
}
