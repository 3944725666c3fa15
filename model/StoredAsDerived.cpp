/*
 * Compares stored values with the ones the calculation derives again, one overload per record. A
 * real number goes through a relative tolerance with a floor of 1, and NaN or infinity matches
 * only its own kind. Each record overload lists its fields and hands them to Same. For every
 * field, Same's fold calls the overload that the field's type selects: whole numbers and text
 * compare exactly, and a field that is itself a table or a record goes through its own overload.
 * The first field that differs makes the answer false.
 */
#include "model/StoredAsDerived.h"

#include <algorithm>
#include <cmath>

namespace {

// Every field named, in the record's order.
template <class T, class... Fields>
bool Same(const T& stored, const T& derived, Fields T::*... fields)
{
    // A fold over &&, so the fields are tested left to right and the first false one stops the
    // rest. A double or int field gets no argument-dependent lookup, so its overload must already
    // be declared where this template is defined, and the header's declarations make sure it is.
    return (IsStoredAsDerived(stored.*fields, derived.*fields) && ...);
}

}  // namespace

bool IsStoredAsDerived(double stored, double derived)
{
    // A value that is not finite holds only where the calculation derives the same again: the
    // circular frame at exactly its critical pressure has an unbounded moment, and the shares of
    // it a member without stiffness takes are not numbers.
    if (std::isnan(stored) || std::isnan(derived)) return std::isnan(stored) && std::isnan(derived);
    // Reached only when neither value is NaN: an infinity matches only the same signed infinity,
    // so +inf against -inf, or against any finite value, fails.
    if (std::isinf(stored) || std::isinf(derived)) return stored == derived;
    // The scale is the larger magnitude but never below 1, so near zero the test is absolute.
    // 1e-12 against 0 matches, and 0.5 against 0.5000000015 does not. 1000 against 1000.0000005
    // differ by 5e-7, which is under 1e-9 x 1000 = 1e-6, so they match.
    const double scale = std::max({1.0, std::fabs(stored), std::fabs(derived)});
    return std::fabs(stored - derived) <= kStoredResultTolerance * scale;
}

bool IsStoredAsDerived(const SoilLayer& s, const SoilLayer& d)
{
    using R = SoilLayer;
    return Same(s, d, &R::atRestCoefficient, &R::coulombCoefficient, &R::bottomDepth, &R::wetUnitWeight,
                &R::submergedUnitWeight, &R::frictionAngle, &R::wallFrictionAngle, &R::cohesion);
}

bool IsStoredAsDerived(const PressureSegment& s, const PressureSegment& d)
{
    using R = PressureSegment;
    return Same(s, d, &R::zTop, &R::pTop, &R::zBottom, &R::pBottom);
}

bool IsStoredAsDerived(const OuterFrame& s, const OuterFrame& d)
{
    using R = OuterFrame;
    // linerPlate and ringSection take whatever overload their type selects, and they compare
    // exactly if they are 32-bit whole numbers, so a different plate or ring fails even when the
    // depths are equal.
    return Same(s, d, &R::linerPlate, &R::ringSection, &R::ringPitch, &R::zTop, &R::zBottom, &R::length);
}

bool IsStoredAsDerived(const LimitDepthRow& s, const LimitDepthRow& d)
{
    using R = LimitDepthRow;
    return Same(s, d, &R::linerPlate, &R::ringSection, &R::ringPitch, &R::lateralPressure, &R::allowablePressure,
                &R::limitDepth);
}

bool IsStoredAsDerived(const WaleStrutLevel& s, const WaleStrutLevel& d)
{
    using R = WaleStrutLevel;
    return Same(s, d, &R::depth, &R::waleSection, &R::strutSection, &R::waleCount, &R::strutCount);
}

bool IsStoredAsDerived(const JointPlate& s, const JointPlate& d)
{
    using R = JointPlate;
    return Same(s, d, &R::neutralAxis, &R::width, &R::thickness, &R::holeDiameter);
}

bool IsStoredAsDerived(const JointBolts& s, const JointBolts& d)
{
    return Same(s, d, &JointBolts::boltCount, &JointBolts::boltArea);
}

bool IsStoredAsDerived(const MemberCheck& s, const MemberCheck& d)
{
    using R = MemberCheck;
    // ok and caseCode are compared as well, so a differing verdict or case fails even where every
    // figure lies within tolerance.
    return Same(s, d, &R::slenderness, &R::allowableCompression, &R::allowableBending, &R::ratio, &R::ok,
                &R::caseCode);
}

bool IsStoredAsDerived(const OuterFrameResult& s, const OuterFrameResult& d)
{
    using R = OuterFrameResult;
    // One field out of tolerance among these properties, forces, stresses and verdicts marks the
    // whole outer-frame result as not derived again.
    return Same(s, d, &R::plateThickness, &R::plateArea, &R::plateModulus, &R::plateInertia, &R::plateRadius,
                &R::ringName, &R::ringHeight, &R::ringWidth, &R::ringWebThickness, &R::ringFlangeThickness, &R::ringArea,
                &R::ringModulus, &R::ringInertia, &R::ringRadiusX, &R::ringRadiusY, &R::designMoment,
                &R::beamReaction, &R::axialForce, &R::plateMoment, &R::plateAxialForce, &R::ringMoment,
                &R::ringAxialForce, &R::plateAxialShare, &R::ringAxialShare, &R::plateBendingShare,
                &R::ringBendingShare, &R::bucklingPressure, &R::amplificationPressure, &R::plateStress,
                &R::ringStress, &R::plateAxialStress, &R::ringAxialStress, &R::bucklingOk, &R::bendingOk,
                &R::axialOk, &R::bucklingLength, &R::plateCheck, &R::ringCheck, &R::sideMoment,
                &R::sideAxialForce);
}

bool IsStoredAsDerived(const SlopeDeflectionResult& s, const SlopeDeflectionResult& d)
{
    using R = SlopeDeflectionResult;
    return Same(s, d, &R::loadTerms, &R::rotations, &R::nodeMoments, &R::endShears, &R::reactions, &R::spanMoments,
                &R::extremePositions, &R::axialTerms);
}

bool IsStoredAsDerived(const ClosedFormFrameForces& s, const ClosedFormFrameForces& d)
{
    using R = ClosedFormFrameForces;
    return Same(s, d, &R::momentA, &R::momentB, &R::momentC, &R::axialForce1, &R::axialForce2);
}

bool IsStoredAsDerived(const VerticalBeamSpan& s, const VerticalBeamSpan& d)
{
    using R = VerticalBeamSpan;
    // If parts is a fixed-size array, the table template compares every cell, including those
    // beyond partCount, so unused cells must match too.
    return Same(s, d, &R::reactionAtStart, &R::reactionAtEnd, &R::extremeMoment, &R::extremePosition, &R::loadPolys,
                &R::shearPolys, &R::momentPolys, &R::parts, &R::partCount, &R::stress, &R::ok, &R::extremePart,
                &R::extremeKind);
}

bool IsStoredAsDerived(const VerticalBeamResult& s, const VerticalBeamResult& d)
{
    using R = VerticalBeamResult;
    return Same(s, d, &R::spanCount, &R::hasTopOverhang, &R::spanLengths, &R::supportReactions, &R::lineLoads,
                &R::pointDepths, &R::spans, &R::maxMomentSpan, &R::maxMoment, &R::maxReaction, &R::ok, &R::loadWidth,
                &R::pointPressures);
}

bool IsStoredAsDerived(const WaleResult& s, const WaleResult& d)
{
    using R = WaleResult;
    return Same(s, d, &R::loads, &R::verticalBeamReaction, &R::referenceReaction, &R::frameReactions,
                &R::spanLeftReactions, &R::spanRightReactions, &R::loadMoments, &R::strutReactions,
                &R::reservedMoments, &R::maxMoment, &R::maxReaction, &R::sectionModulus, &R::stress, &R::ok,
                &R::level);
}

bool IsStoredAsDerived(const StrutResult& s, const StrutResult& d)
{
    using R = StrutResult;
    return Same(s, d, &R::axialForce, &R::stress, &R::allowableStress, &R::strutLength, &R::slenderness,
                &R::totalArea, &R::ok, &R::allowableCase, &R::level);
}

bool IsStoredAsDerived(const ConcreteResult& s, const ConcreteResult& d)
{
    using R = ConcreteResult;
    return Same(s, d, &R::axialForce, &R::area, &R::stress, &R::ok);
}

bool IsStoredAsDerived(const JointPosition& s, const JointPosition& d)
{
    using R = JointPosition;
    // Both pitchCount and its rounded form must match, so a change in the rounding alone fails the
    // record.
    return Same(s, d, &R::onMidSide, &R::rootPosition, &R::pitchCount, &R::roundedPitchCount, &R::jointPosition);
}

bool IsStoredAsDerived(const JointPlateCheck& s, const JointPlateCheck& d)
{
    using R = JointPlateCheck;
    return Same(s, d, &R::jointAxialForce, &R::longSideMoments, &R::shortSideMoments, &R::maxSideMoment,
                &R::jointMoment, &R::jointPlateArea, &R::jointPlateModulus, &R::jointRingHeight, &R::jointRatio,
                &R::jointOk, &R::allowableDeflection, &R::ringDeflection);
}

bool IsStoredAsDerived(const JointBoltCheck& s, const JointBoltCheck& d)
{
    using R = JointBoltCheck;
    return Same(s, d, &R::boltForce, &R::boltShearStress, &R::boltOk);
}
