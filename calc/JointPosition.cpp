#include <algorithm>
#include <cmath>

#include "calc/Joints.h"
#include "calc/MemberLayout.h"
#include "calc/Mevanto.h"
#include "calc/Numerics.h"
#include "calc/UnitSystem.h"

double SideMoment(double momentB, double p, double side, double x)
{
    return momentB + p / 2 * x * (side - x);
}

double QuadraticRoot(double a, double b, double c)
{
    const double d = b * b - 4 * a * c;
    if (IsZeroAtMm(d) || d < 0) return 0.0;
    const double n = -b - std::sqrt(d);
    if (IsZeroAtMm(n) || n < 0) return 0.0;
    return SafeDivide(n, 2 * a);
}

namespace {

// Whether `joints` joints at position (cm or mm, toMetres to m) from their corners leave a ring
// piece on a side of length side (m).
bool JointsFitSide(int joints, double position, double side, double toMetres)
{
    return LeavesRingPiece(joints == 2 ? position + position : position, side, toMetres);
}

}  // namespace

// A joint nearer its corner fits wherever a farther one does, so the count is halved in on
// rather than counted down: a side far beyond any shaft, whose count no longer changes by one
// in a double, ends as soon as any other.
double FarthestFittingPitchCount(int joints, double from, double pitch, double offset, double side, double toMetres)
{
    if (!(from > 0) || JointsFitSide(joints, from * pitch + offset, side, toMetres)) return from;
    double fits = 0;  // the largest count known to fit, or 0
    double fails = from;  // the smallest count known not to
    while (fails - fits > 1) {
        const double middle = std::floor(fits + (fails - fits) / 2);
        if (!(middle > fits && middle < fails)) break;
        if (JointsFitSide(joints, middle * pitch + offset, side, toMetres))
            fits = middle;
        else
            fails = middle;
    }
    return fits;
}

void CalcTugitebuPos(int cornerType, int nFrames, OuterFrame* frames,
                     DesignConditions* conditions, double* designPressures,
                     ClosedFormFrameForces* closedForces, JointPosition* positions)
{
    const double u = g_CalcUnit == 1 ? 10.0 : 1.0;  // cm to the section length unit
    const double toMetres = JointPositionToMetres(g_CalcUnit == 1);
    const double offset = CornerOffsetCm(cornerType) * u;
    const double pitch = kBoltPitchCm * u;
    const double sides[2] = {conditions->longSide, conditions->shortSide};
    for (int k = 0; k < nFrames; ++k) {
        if (frames[k].ringSection < 0) continue;
        JointPosition& out = positions[k];
        for (int j = 0; j < 2; ++j) {
            // M(x) = momentB + p/2·x·(side - x) vanishes nearest the corner at this root.
            const double a = designPressures[k] / 2;
            const double x = QuadraticRoot(a, -a * sides[j], std::fabs(closedForces[k].momentB));
            out.rootPosition[j] = x * 100 * u;
            if (IsZeroAtMm(out.rootPosition[j])) {
                // No usable zero: the joint goes where the moment is smallest, mid-side.
                out.onMidSide[j] = 1;
                out.jointPosition[j] = sides[j] * 50 * u;
                continue;
            }
            out.onMidSide[j] = 0;
            out.pitchCount[j] = (out.rootPosition[j] - offset) / pitch;
            out.roundedPitchCount[j] = NearestPitchCount(out.pitchCount[j]);
            out.jointPosition[j] = out.roundedPitchCount[j] * pitch + offset;
        }
        // Where the bolt hole nearest the zero would put a joint on or past its partner, the
        // joint takes the farthest hole that still leaves a ring piece between them: that is the
        // nearest hole to the zero the side has room for.
        for (int j = 0; j < 2; ++j) {
            if (out.onMidSide[j] == 1) continue;
            const int joints = JointsOnSide(j, out.onMidSide);
            if (JointsFitSide(joints, out.jointPosition[j], sides[j], toMetres)) continue;
            double n = FarthestFittingPitchCount(joints, std::floor((sides[j] * 100 * u / joints - offset) / pitch),
                                                 pitch, offset, sides[j], toMetres);
            // A side too short for any hole but the first keeps the first (no side the design
            // conditions admit is that short).
            n = std::max(n, 0.0);
            out.roundedPitchCount[j] = n;
            out.jointPosition[j] = n * pitch + offset;
        }
    }
}
