/*
 * Finds the highest external pressure that one shaft section, a liner plate with an optional
 * reinforcing ring, can carry for each shaft shape. MakeShaftPlan gathers the plan geometry,
 * PrepareSectionSet scales the catalogue sections and spreads the ring over its pitch, and
 * AllowableExternalPressure picks the limit function by shape. Every limit is the smallest of
 * several checks: ring buckling and the stresses or buckling interaction of the plate and of the
 * ring. The forces come from terms per unit pressure, slope-deflection terms when there are
 * vertical beams and closed-form terms when there are none. Each stress check is therefore linear
 * in pressure, and its limit is the allowable divided by the stress per unit pressure, except for
 * the amplified circular bending. FrameEdge::AsChecked moves each allowable to the value its
 * rounded check is still reached at.
 */
#include "calc/AllowableExternalPressure.h"

#include <algorithm>
#include <cmath>

#include "calc/Enums.h"
#include "calc/FrameTerms.h"
#include "calc/MemberRules.h"
#include "calc/Numerics.h"
#include "calc/OuterFrame.h"
#include "calc/UnitSystem.h"

namespace {

// The oval frame on vertical beams is judged on the moment at the junction with the arc, the
// end moments of the first three straight spans, the crown of the arc and the extreme moments
// of those spans.
const int kOvalLimitMoments[] = {10, 11, 12, 13, 14, 15, 16, 47, 48, 49, 50};

// A ring is present when its name is set; PrepareSectionSet leaves the name empty when no ring
// section is chosen, and the ring's checks are then skipped.
bool HasRing(const SteelSection& ring) { return !ring.name.IsEmpty(); }

// Metres to the section length unit (mm in SI, cm in conventional units).
double MetresToLengthUnit() { return 100 * g_LengthFactor; }

// The stress a check of that allowable value is reached at, and the judgement value.
double StressEdge(double allowable, FrameEdge edge)
{
    // With AsChecked the edge is the largest value that still passes at the decimals the checked
    // stress is shown with; any other edge uses the allowable as it is.
    return edge == FrameEdge::AsChecked ? LargestPassingValue(allowable, kCheckedStressDecimals)
                                        : allowable;
}
double JudgementEdge(FrameEdge edge)
{
    // The judgement ratio is reached at 1, or at the largest value that passes at the decimals the
    // judgement is shown with.
    return edge == FrameEdge::AsChecked ? LargestPassingValue(1, kCheckedJudgementDecimals) : 1;
}

// The stresses of liner plate and steel their checks are reached at, in the pressure unit.
double PlateAllowable(const DesignConditions* c, FrameEdge edge)
{
    return StressEdge(c->sigmaLa, edge) * g_StressToPressure;
}
double SteelAllowable(const DesignConditions* c, FrameEdge edge)
{
    return StressEdge(c->sigmaHa, edge) * g_StressToPressure;
}

// Shares of one member (plate or ring) in the frame's axial force (by area) and moment (by
// second moment).
struct Shares {
    double axial;
    double bending;
};
// The plate's and the ring's shares add up to 1 for each force. For example, plate area 30 and
// ring area 10 give the plate 0.75 and the ring 0.25 of the axial force.
Shares PlateShares(const LinerPlate& plate, const SteelSection& ring)
{
    return {plate.area / (plate.area + ring.area), plate.inertia / (plate.inertia + ring.inertia)};
}
Shares RingShares(const LinerPlate& plate, const SteelSection& ring)
{
    return {ring.area / (plate.area + ring.area), ring.inertia / (plate.inertia + ring.inertia)};
}

// The pressure at which the stress of one member of the circular frame, axial force plus the
// amplified moment, reaches its allowable S: the smaller root of a·p² − b·p + c = 0.
double CircularBendingRoot(double R, double P, double S, double area, double modulus,
                           const Shares& share)
{
    const double A = area * g_AreaToM2;
    const double Z = modulus * g_ModulusToM3;
    // The stress is share.axial·p·R/A plus share.bending·0.01·p·R²/Z amplified by P/(P−p). Setting
    // it equal to S and multiplying by (P−p)·Z/share.bending gives a·p² − b·p + c = 0 with these
    // a, b and c.
    const double a = R * share.axial * Z / (A * share.bending);
    const double b = P * a + 0.01 * P * R * R + S * Z / share.bending;
    const double c = P * S * Z / share.bending;
    // The stress rises from zero as p rises from zero and first reaches S at the smaller root,
    // which lies below P; the larger root lies beyond the critical pressure.
    return (b - std::sqrt(b * b - 4 * a * c)) / (2 * a);
}

// The pressure at which one member reaches the buckling interaction of compression and bending
// under the unit-pressure forces M and N (its judgement value reaching the edge).
double InteractionLimit(double lk, double radius, double sigmaScale, double sigmaRef, double M,
                        double N, double area, double modulus, const Shares& share,
                        FrameEdge edge)
{
    const double g = g_StressToPressure;
    // The allowable axial stress follows from the slenderness lk/radius.
    const double sigmaCa = AllowableAxialStress(lk / radius, sigmaScale, sigmaRef, nullptr);
    // A member too slender to carry an axial force carries no pressure.
    if (IsZeroAllowableStress(sigmaCa)) return 0;
    // The interaction sum per unit pressure is share·N/(A·σca) plus share·M/(Z·σscale); since it
    // grows linearly with pressure, the limit is the edge divided by that sum.
    return JudgementEdge(edge) / (share.axial * N / (area * g_AreaToM2 * sigmaCa * g) +
                share.bending * M / (modulus * g_ModulusToM3 * sigmaScale * g));
}

// The pressure at which the combined stress of one member reaches its allowable S.
double CombinedStressLimit(double S, double M, double N, double area, double modulus,
                           const Shares& share)
{
    return S / (share.axial * N / (area * g_AreaToM2) +
                share.bending * M / (modulus * g_ModulusToM3));
}

}  // namespace

// ComputeFramePlan writes the radius, spacing, frame ratio and half straight length into the plan
// it is given.
ShaftPlan MakeShaftPlan(int shape, const DesignConditions* conditions, int beamsPerSide,
                        double beamDistance)
{
    ShaftPlan plan{shape, beamsPerSide, 0, beamDistance, 0, 0};
    ComputeFramePlan(shape, conditions, beamsPerSide, &plan.radius, &plan.spacing, &plan.ratioK,
                     &plan.halfStraight);
    return plan;
}

bool PrepareSectionSet(int linerPlate, int ringSection, double ringPitch,
                       const LinerPlate* plates, const SteelSection* sections, LinerPlate* plate,
                       SteelSection* ring)
{
    // The plate is always filled, even when the ring turns out to be invalid.
    const LinerPlate& p = plates[linerPlate];
    *plate = LinerPlate{p.thickness, ScaleArea(p.area), ScaleModulus(p.modulus),
                        ScaleInertia(p.inertia), ScaleRadius(p.radius)};
    *ring = SteelSection{};
    // A negative ring section means no ring: the plate alone, which counts as success.
    if (ringSection < 0) return true;
    // A ring needs a positive pitch; the negated comparison also rejects NaN. On false the plate
    // is set and the ring is left blank.
    if (!(ringPitch > 0)) return false;
    const SteelSection& s = sections[ringSection];
    ring->name = s.name;
    ring->height = s.height;
    ring->width = s.width;
    ring->webThickness = s.webThickness;
    ring->flangeThickness = s.flangeThickness;
    ring->area = ScaleArea(s.area) / ringPitch;
    ring->modulus = ScaleModulus(s.modulus) / ringPitch;
    ring->inertia = ScaleInertia(s.inertia) / ringPitch;
    ring->radiusX = ScaleRadius(s.radiusX);
    ring->radiusY = ScaleRadius(s.radiusY);
    return true;
}

double AllowableExternalPressure(const ShaftPlan& plan, const DesignConditions* conditions,
                                 int bendingCheck, int compressionCheck, const LinerPlate& plate,
                                 const SteelSection& ring, FrameEdge edge)
{
    switch (plan.shape) {
    case ShaftShape::Circular:
        return LimitPressureCircular(conditions, plan.radius, bendingCheck, compressionCheck,
                                     plate, ring, edge);
    case ShaftShape::Oval:
        return LimitPressureOval(conditions, plan.radius, plan.halfStraight, plan.ratioK,
                                 plan.spacing, plan.beamsPerSide, compressionCheck, plate, ring,
                                 edge);
    case ShaftShape::Rectangular:
        return LimitPressureRect(conditions, plan.radius, plan.ratioK, plan.spacing,
                                 plan.beamsPerSide, plate, ring, edge);
    // A shape outside the three gives 0.
    default:
        return 0;
    }
}

double LimitPressureCircular(const DesignConditions* conditions, double R, int bendingCheck,
                             int compressionCheck, const LinerPlate& plate,
                             const SteelSection& ring, FrameEdge edge)
{
    // The buckling check compares the pressures themselves, unrounded.
    double result = RingBucklingPressure(conditions, plate.inertia + ring.inertia, R);
    // Bending and axial checks are optional; buckling always counts.
    if (bendingCheck != 0)
        result = std::min(result, BendingLimitCircular(conditions, R, plate, ring, edge));
    if (compressionCheck != CompressionCheck::None)
        result = std::min(result, AxialLimitCircular(conditions, R, plate, ring, edge));
    return result;
}

double BendingLimitCircular(const DesignConditions* conditions, double R,
                            const LinerPlate& plate, const SteelSection& ring, FrameEdge edge)
{
    // The critical pressure of the amplification, 1.5 times the buckling pressure.
    const double E = conditions->elasticModulus * (g_CalcUnit == CalcUnit::SI ? 1e8 : 1e7);
    const double P = 3 * E * ((plate.inertia + ring.inertia) * g_InertiaToM4) / (R * R * R);
    double result = CircularBendingRoot(R, P, PlateAllowable(conditions, edge), plate.area,
                                        plate.modulus, PlateShares(plate, ring));
    if (HasRing(ring))
        result = std::min(result, CircularBendingRoot(R, P, SteelAllowable(conditions, edge),
                                                      ring.area, ring.modulus,
                                                      RingShares(plate, ring)));
    return result;
}

double AxialLimitCircular(const DesignConditions* conditions, double R, const LinerPlate& plate,
                          const SteelSection& ring, FrameEdge edge)
{
    // The ring force per unit pressure is R, as in CircularBendingRoot's axial term, so the radius
    // takes the place of N.
    return AxialLimitOval(conditions, R, plate, ring, edge);
}

double LimitPressureOval(const DesignConditions* conditions, double r, double l, double k,
                         double s, int n, int compressionCheck, const LinerPlate& plate,
                         const SteelSection& ring, FrameEdge edge)
{
    const double buckling = RingBucklingPressure(conditions, plate.inertia + ring.inertia, r);
    double M;
    double N;
    double length;
    // With vertical beams the moment is the largest magnitude at kOvalLimitMoments, N is term 62
    // and the buckling length is the beam spacing. Without them, terms 0 to 2 are the moments, 3
    // and 4 the axial forces, and the buckling length is the half straight length.
    if (n > 0) {
        double terms[kSlopeDeflectionTermCount] = {};
        SlopeDeflectionTerms(r, s, terms, n);
        M = LargestMagnitude(terms, kOvalLimitMoments,
                             sizeof kOvalLimitMoments / sizeof kOvalLimitMoments[0]);
        N = terms[62];
        length = s;
    } else {
        double terms[kClosedFormTermCount] = {};
        OvalClosedFormTerms(r, l, k, terms);
        M = std::max({std::fabs(terms[0]), std::fabs(terms[1]), std::fabs(terms[2])});
        N = std::max(std::fabs(terms[3]), std::fabs(terms[4]));
        length = l;
    }
    double result = std::min(
        buckling, MemberLimitOval(conditions, length, M, N, plate, ring, compressionCheck, edge));
    // Only Separate adds a pure axial check. WithBending folds compression into MemberLimitOval's
    // interaction, and every other mode uses the combined stress there.
    if (compressionCheck == CompressionCheck::Separate)
        result = std::min(result, AxialLimitOval(conditions, N, plate, ring, edge));
    return result;
}

double MemberLimitOval(const DesignConditions* conditions, double length, double M, double N,
                       const LinerPlate& plate, const SteelSection& ring, int compressionCheck,
                       FrameEdge edge)
{
    const double sigmaLa = conditions->sigmaLa;
    const double sigmaHa = conditions->sigmaHa;
    const Shares ps = PlateShares(plate, ring);
    const Shares rs = RingShares(plate, ring);
    double result;
    if (compressionCheck == CompressionCheck::WithBending) {
        // The whole length between supports buckles, as in the oval frame's member check.
        const double lk = length * MetresToLengthUnit();
        // The plate is judged with σLa as its scale and σHa as its reference; the ring uses σHa
        // for both.
        result = InteractionLimit(lk, plate.radius, sigmaLa, sigmaHa, M, N, plate.area,
                                  plate.modulus, ps, edge);
        if (HasRing(ring))
            result = std::min(result, InteractionLimit(lk, ring.radiusX, sigmaHa, sigmaHa, M, N,
                                                       ring.area, ring.modulus, rs, edge));
    } else {
        result = CombinedStressLimit(PlateAllowable(conditions, edge), M, N, plate.area,
                                     plate.modulus, ps);
        if (HasRing(ring))
            result = std::min(result, CombinedStressLimit(SteelAllowable(conditions, edge), M, N,
                                                          ring.area, ring.modulus, rs));
    }
    return result;
}

double AxialLimitOval(const DesignConditions* conditions, double N, const LinerPlate& plate,
                      const SteelSection& ring, FrameEdge edge)
{
    // The limit is the allowable stress times the member's area, divided by its share of N per
    // unit pressure.
    double result = PlateAllowable(conditions, edge) * (plate.area * g_AreaToM2) /
                    (PlateShares(plate, ring).axial * N);
    if (HasRing(ring))
        result = std::min(result, SteelAllowable(conditions, edge) * (ring.area * g_AreaToM2) /
                                      (RingShares(plate, ring).axial * N));
    return result;
}

double LimitPressureRect(const DesignConditions* conditions, double a, double k, double d, int n,
                         const LinerPlate& plate, const SteelSection& ring, FrameEdge edge)
{
    double Mshort;
    double Nshort;
    double Mlong;
    double Nlong;
    // Always the interaction check, whatever the compression mode: the short side takes term 63 as
    // its axial force, the long side term 62, both as magnitudes.
    if (n > 0) {
        double terms[kSlopeDeflectionTermCount] = {};
        RectSlopeDeflectionTerms(conditions->shortSide, a, d, terms, n);
        Mshort = LargestMagnitude(terms, kRectShortSideMoments, 6);
        Mlong = LargestMagnitude(terms, kRectLongSideMoments, 6);
        Nshort = std::fabs(terms[63]);
        Nlong = std::fabs(terms[62]);
    } else {
        double terms[kClosedFormTermCount] = {};
        RectClosedFormTerms(k, conditions, terms);
        // Closed-form term 1 counts among the moments of both sides.
        Mshort = std::max(std::fabs(terms[1]), std::fabs(terms[2]));
        Mlong = std::max(std::fabs(terms[0]), std::fabs(terms[1]));
        Nshort = std::fabs(terms[4]);
        Nlong = std::fabs(terms[3]);
    }
    return MemberLimitRect(conditions, d, n, Mshort, Nshort, Mlong, Nlong, plate, ring, edge);
}

double MemberLimitRect(const DesignConditions* conditions, double d, int n, double Mshort,
                       double Nshort, double Mlong, double Nlong, const LinerPlate& plate,
                       const SteelSection& ring, FrameEdge edge)
{
    const double B = conditions->shortSide;
    const double L = conditions->longSide;
    // The longest span without support on the long side is the whole side when there are no beams,
    // max(L−d, d) with one beam and max(L−2d, d) with more. For example, L = 12 and d = 4 give 8
    // with one beam and 4 with two, so the long buckling length becomes 4 m or 2 m.
    double span = L;
    if (n == 1)
        span = std::max(L - d, d);
    else if (n > 1)
        span = std::max(L - 2 * d, d);
    // Half of the longest unsupported span buckles on each side.
    const double lkLong = 0.5 * span * MetresToLengthUnit();
    const double lkShort = 0.5 * B * MetresToLengthUnit();
    const double sigmaLa = conditions->sigmaLa;
    const double sigmaHa = conditions->sigmaHa;
    const Shares ps = PlateShares(plate, ring);
    // Two checks for the plate alone and four with a ring, one per side and member; the smallest
    // of them is the limit.
    double result = std::min(
        InteractionLimit(lkShort, plate.radius, sigmaLa, sigmaHa, Mshort, Nshort, plate.area,
                         plate.modulus, ps, edge),
        InteractionLimit(lkLong, plate.radius, sigmaLa, sigmaHa, Mlong, Nlong, plate.area,
                         plate.modulus, ps, edge));
    if (HasRing(ring)) {
        const Shares rs = RingShares(plate, ring);
        result = std::min({result,
                           InteractionLimit(lkShort, ring.radiusX, sigmaHa, sigmaHa, Mshort,
                                            Nshort, ring.area, ring.modulus, rs, edge),
                           InteractionLimit(lkLong, ring.radiusX, sigmaHa, sigmaHa, Mlong, Nlong,
                                            ring.area, ring.modulus, rs, edge)});
    }
    return result;
}
