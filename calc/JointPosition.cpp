#include <cmath>

#include "calc/Joints.h"
#include "calc/Mevanto.h"
#include "calc/Numerics.h"
#include "calc/UnitSystem.h"

double CornerOffsetCm(int cornerType)
{
    return cornerType == CornerType::TypeII || cornerType == CornerType::TypeIII ? 4.0 : 3.3;
}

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

void CalcTugitebuPos(int cornerType, int nFrames, OuterFrame* frames,
                     DesignConditions* conditions, double* designPressures,
                     ClosedFormFrameForces* closedForces, JointPosition* positions)
{
    const double u = g_CalcUnit == 1 ? 10.0 : 1.0;  // cm to the section length unit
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
            out.roundedPitchCount[j] = RoundTo(out.pitchCount[j], 0);
            out.jointPosition[j] = out.roundedPitchCount[j] * pitch + offset;
        }
    }
}
