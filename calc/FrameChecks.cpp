#include <cmath>

#include "calc/Enums.h"
#include "calc/MemberRules.h"
#include "calc/Numerics.h"
#include "calc/OuterFrame.h"
#include "calc/UnitSystem.h"

double LargestPassingValue(double limit, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // The largest rounded value at most the limit, compared as the check compares it.
    double k = std::floor(limit * scale + 0.5);
    if (k / scale > limit) k -= 1;
    // Everything under (k + 0.5) / scale rounds to k / scale or less. The margin, far under any
    // printed digit and far over the rounding noise of forces computed another way, keeps the
    // edge on the passing side.
    return (k + 0.5 - 1e-6) / scale;
}

double RingBucklingPressure(const DesignConditions* conditions, double inertia, double radius)
{
    // E is entered in 10⁵ N/mm² or 10⁶ kgf/cm²; E0 brings it to kN/m² or tf/m².
    const double e0 = g_CalcUnit == CalcUnit::SI ? 1e8 : 1e7;
    const double E = conditions->elasticModulus;
    return ((2 * E * e0) * inertia) * g_InertiaToM4 / (radius * radius * radius);
}

void CheckRingBuckling(int n, double radius, const DesignConditions* conditions,
                       const double* pressures, OuterFrameResult* results)
{
    for (int i = 0; i < n; ++i) {
        OuterFrameResult& r = results[i];
        const double qa = RingBucklingPressure(conditions, r.plateInertia + r.ringInertia, radius);
        r.bucklingPressure = qa;
        r.bucklingOk = qa >= pressures[i] ? 1 : 0;
    }
}

void ShareFrameForces(OuterFrameResult* r, int memberForces)
{
    r->plateAxialShare = r->plateArea / (r->plateArea + r->ringArea);
    r->ringAxialShare = 1 - r->plateAxialShare;
    r->plateBendingShare = r->plateInertia / (r->plateInertia + r->ringInertia);
    r->ringBendingShare = 1 - r->plateBendingShare;
    if (memberForces) {
        r->plateMoment = r->designMoment * r->plateBendingShare;
        r->ringMoment = r->designMoment * r->ringBendingShare;
        r->plateAxialForce = r->axialForce * r->plateAxialShare;
        r->ringAxialForce = r->axialForce * r->ringAxialShare;
    } else {
        r->plateMoment = r->plateAxialForce = r->ringMoment = r->ringAxialForce = 0;
    }
}

void CheckCombinedStress(OuterFrameResult* r, const DesignConditions* conditions)
{
    // The checks treat a ring without a name as no ring, even where its values were shared.
    const bool ring = !r->ringName.IsEmpty();
    r->plateStress = RoundTo(
        r->plateAxialForce * 1000 / r->plateArea + g_MomentFactor * r->plateMoment / r->plateModulus,
        kCheckedStressDecimals);
    r->ringStress =
        ring ? RoundTo(r->ringAxialForce * 1000 / r->ringArea +
                           g_MomentFactor * r->ringMoment / r->ringModulus,
                       kCheckedStressDecimals)
             : 0;
    const bool ok = r->plateStress <= conditions->sigmaLa &&
                    (!ring || r->ringStress <= conditions->sigmaHa);
    r->bendingOk = ok ? 1 : 0;
}

void CheckAxialOnly(int n, const DesignConditions* conditions, OuterFrameResult* results)
{
    for (int i = 0; i < n; ++i) {
        OuterFrameResult& r = results[i];
        const bool ring = !r.ringName.IsEmpty();
        r.plateAxialStress =
            RoundTo(r.plateAxialForce * 1000 / r.plateArea, kCheckedStressDecimals);
        r.ringAxialStress =
            ring ? RoundTo(r.ringAxialForce * 1000 / r.ringArea, kCheckedStressDecimals) : 0;
        const bool ok = r.plateAxialStress <= conditions->sigmaLa &&
                        (!ring || r.ringAxialStress <= conditions->sigmaHa);
        r.axialOk = ok ? 1 : 0;
    }
}

namespace {

// One member against compression and bending: its slenderness over the buckling length, the
// allowable axial stress reduced from sigmaScale, and the interaction of its shares of the
// frame's axial force and moment.
void CheckMember(MemberCheck* c, double lk, double radius, double sigmaScale, double sigmaRef,
                 double axialForce, double axialShare, double area, double moment,
                 double bendingShare, double modulus)
{
    c->slenderness = lk / radius;
    int code = 0;
    c->allowableCompression = AllowableAxialStress(c->slenderness, sigmaScale, sigmaRef, &code);
    c->caseCode = code;
    c->allowableBending = sigmaScale;
    if (IsZeroAllowableStress(c->allowableCompression)) {
        // Too slender to carry the axial force: the interaction would divide by zero.
        c->ratio = 0;
        c->ok = 0;
        return;
    }
    c->ratio = RoundTo(axialForce * axialShare * 1000 / (area * c->allowableCompression) +
                           moment * bendingShare * g_MomentFactor / (modulus * c->allowableBending),
                       kCheckedJudgementDecimals);
    c->ok = c->ratio <= 1 ? 1 : 0;
}

}  // namespace

void CheckFrameMember(int i, int side, double span, double moment, double axialForce,
                      const DesignConditions* conditions, OuterFrameResult* results)
{
    OuterFrameResult& r = results[i];
    const double sigmaLa = conditions->sigmaLa;
    const double sigmaHa = conditions->sigmaHa;
    // Half the span buckles, in cm (conventional units) or mm (SI).
    const double lk = 0.5 * span * 100 * g_LengthFactor;
    r.bucklingLength[side] = lk;
    // The plate's allowable stress is reduced, but the steel's decides whether the case code
    // marks a raised allowable stress.
    CheckMember(&r.plateCheck[side], lk, r.plateRadius, sigmaLa, sigmaHa, axialForce,
                r.plateAxialShare, r.plateArea, moment, r.plateBendingShare, r.plateModulus);
    if (r.ringName.IsEmpty())
        r.ringCheck[side] = MemberCheck{};
    else
        CheckMember(&r.ringCheck[side], lk, r.ringRadiusX, sigmaHa, sigmaHa, axialForce,
                    r.ringAxialShare, r.ringArea, moment, r.ringBendingShare, r.ringModulus);
}

double LargestMagnitude(const double* values, const int* indices, int count)
{
    double largest = 0;
    for (int j = 0; j < count; ++j) {
        const double m = std::fabs(values[indices[j]]);
        // A value that is not a number (a frame solved on a span of length 0) must not drop
        // out of the maximum: it is kept, so the checks on the design value fail.
        if (m >= largest || std::isnan(m)) largest = m;
        if (std::isnan(largest)) break;
    }
    return largest;
}
