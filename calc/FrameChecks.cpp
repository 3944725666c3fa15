#include <cmath>

#include "calc/Enums.h"
#include "calc/Numerics.h"
#include "calc/OuterFrame.h"
#include "calc/UnitSystem.h"

void CheckRingBuckling(int n, double radius, const DesignConditions* conditions,
                       const double* pressures, OuterFrameResult* results)
{
    const bool si = g_CalcUnit == CalcUnit::SI;
    // E is entered in 10⁵ N/mm² or 10⁶ kgf/cm²; E0 brings it to kN/m² or tf/m², f the second
    // moment from mm⁴ or cm⁴ to m⁴.
    const double e0 = si ? 1e8 : 1e7;
    const double f = si ? 1e-12 : 1e-8;
    const double E = conditions->elasticModulus;
    for (int i = 0; i < n; ++i) {
        OuterFrameResult& r = results[i];
        const double qa =
            ((2 * E * e0) * (r.plateInertia + r.ringInertia)) * f / (radius * radius * radius);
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
        1);
    r->ringStress =
        ring ? RoundTo(r->ringAxialForce * 1000 / r->ringArea +
                           g_MomentFactor * r->ringMoment / r->ringModulus,
                       1)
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
        r.plateAxialStress = RoundTo(r.plateAxialForce * 1000 / r.plateArea, 1);
        r.ringAxialStress = ring ? RoundTo(r.ringAxialForce * 1000 / r.ringArea, 1) : 0;
        const bool ok = r.plateAxialStress <= conditions->sigmaLa &&
                        (!ring || r.ringAxialStress <= conditions->sigmaHa);
        r.axialOk = ok ? 1 : 0;
    }
}

void CheckFrameMember(int i, int side, double span, double moment, double axialForce,
                      const DesignConditions* conditions, OuterFrameResult* results)
{
    OuterFrameResult& r = results[i];
    const double sigmaLa = conditions->sigmaLa;
    const double sigmaHa = conditions->sigmaHa;
    // Half the span buckles, in cm (conventional units) or mm (SI).
    const double lk = 0.5 * span * 100 * g_LengthFactor;
    r.bucklingLength[side] = lk;

    MemberCheck& plate = r.plateCheck[side];
    plate.slenderness = lk / r.plateRadius;
    int code = 0;
    plate.allowableCompression = AllowableAxialStress(plate.slenderness, sigmaLa, sigmaHa, &code);
    plate.caseCode = code;
    plate.allowableBending = sigmaLa;
    plate.ratio = RoundTo(
        axialForce * r.plateAxialShare * 1000 / (r.plateArea * plate.allowableCompression) +
            moment * r.plateBendingShare * g_MomentFactor / (r.plateModulus * plate.allowableBending),
        3);
    plate.ok = plate.ratio <= 1 ? 1 : 0;

    MemberCheck& ring = r.ringCheck[side];
    if (r.ringName.IsEmpty()) {
        ring = MemberCheck{};
        return;
    }
    ring.slenderness = lk / r.ringRadiusX;
    ring.allowableCompression = AllowableAxialStress(ring.slenderness, sigmaHa, sigmaHa, &code);
    ring.caseCode = code;
    ring.allowableBending = sigmaHa;
    ring.ratio = RoundTo(
        axialForce * r.ringAxialShare * 1000 / (r.ringArea * ring.allowableCompression) +
            moment * r.ringBendingShare * g_MomentFactor / (r.ringModulus * ring.allowableBending),
        3);
    ring.ok = ring.ratio <= 1 ? 1 : 0;
}

double LargestMagnitude(const double* values, const int* indices, int count)
{
    double largest = 0;
    for (int j = 0; j < count; ++j) {
        const double m = std::fabs(values[indices[j]]);
        if (m >= largest) largest = m;
    }
    return largest;
}
