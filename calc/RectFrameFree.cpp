/*
 * Checks the n sections of a rectangular frame without vertical beams. RectClosedFormTerms fills
 * five terms once from k and the two side lengths. Each section builds its forces from them and
 * its pressure. Each side then gets its governing moment and axial force and is checked as its own
 * member over its full length.
 */
#include <algorithm>
#include <cmath>

#include "calc/FrameTerms.h"
#include "calc/OuterFrame.h"

void RectClosedFormTerms(double k, const DesignConditions* conditions, double* terms)
{
    const double B = conditions->shortSide;
    const double L = conditions->longSide;
    const double L2 = L * L;
    // a: middle of the long side, b: corner, c: middle of the short side.
    terms[0] = L2 * (2 * k - 2 * k * k + 1) / 24;
    terms[1] = L2 * ((k * k - k) + 1) / (-12);
    terms[2] = L2 * ((2 * k + k * k) - 2) / 24;
    terms[3] = B / 2;
    terms[4] = L / 2;
}

void CalcRectFrameFree(int n, double ratioK, const DesignConditions* conditions,
                       const double* pressures, OuterFrameResult* results,
                       ClosedFormFrameForces* closedForces, double* terms)
{
    RectClosedFormTerms(ratioK, conditions, terms);
    for (int i = 0; i < n; ++i) {
        ClosedFormFrameForces& f = closedForces[i];
        ClosedFormRecordFromTerms(terms, pressures[i], &f);
        OuterFrameResult& r = results[i];
        // The short side spans c and the corners, and the long side spans a and the corners; the
        // corner moment b bounds both.
        r.sideMoment[0] = std::max(std::fabs(f.momentC), std::fabs(f.momentB));
        r.sideMoment[1] = std::max(std::fabs(f.momentA), std::fabs(f.momentB));
        r.sideAxialForce[0] = std::fabs(f.axialForce2);
        r.sideAxialForce[1] = std::fabs(f.axialForce1);
        // The section's design values are those of the long side.
        r.designMoment = r.sideMoment[1];
        r.axialForce = r.sideAxialForce[1];
        r.beamReaction = 0;
        ShareFrameForces(&r, 0);
        CheckFrameMember(i, 0, conditions->shortSide, r.sideMoment[0], r.sideAxialForce[0],
                         conditions, results);
        CheckFrameMember(i, 1, conditions->longSide, r.sideMoment[1], r.sideAxialForce[1],
                         conditions, results);
    }
}
