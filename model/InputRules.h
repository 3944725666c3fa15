// The rules that compare one input with another (or with a stored value), each written once for
// the page that checks it and for the recalculation's check of the stored project, so that the
// two never drift apart. Lengths and depths in metres.
#pragma once

#include <cmath>

#include "calc/Enums.h"
#include "calc/MemberLayout.h"
#include "calc/Records.h"
#include "model/InputRanges.h"
#include "model/StandardRange.h"
#include "model/Tolerance.h"

// Depth of the shaft bottom, Ht + H.
inline double ShaftBottomDepth(const DesignConditions& dc) { return dc.shaftDepth + dc.topDepth; }

// The short side B of an oval or rectangular shaft is at most its long side L (equal passes).
inline bool IsShortSideWithinLongSide(double shortSide, double longSide) { return !(shortSide > longSide); }

// Groundwater with a bottom (a bottom of 0 stands for down to the last layer) ends below its top.
inline bool IsGroundWaterBottomBelowTop(double top, double bottom) { return !(bottom > 0 && top >= bottom); }

// The soil layers reach the shaft bottom, to the millimetre.
inline bool DoLayersReachShaftBottom(double lastLayerBottom, const DesignConditions& dc)
{
    return CompareMm(lastLayerBottom, ShaftBottomDepth(dc)) != -1;
}

// A depth of a table that starts at the shaft top lies at or below it.
inline bool IsNotAboveShaftTop(double depth, const DesignConditions& dc) { return !(depth < dc.topDepth); }

// A depth of a table that ends at the shaft bottom may lie there, not below it.
inline bool IsNotBelowShaftBottom(double depth, const DesignConditions& dc)
{
    return !(depth - ShaftBottomDepth(dc) > kSameLevelTolerance);
}
// The outer frame's last section ends at the shaft bottom.
inline bool IsAtShaftBottom(double depth, const DesignConditions& dc) { return IsSameLevel(depth, ShaftBottomDepth(dc)); }
// The supports a step installs of the first `rows` strut-depth rows all stand at its excavation
// level (one, or several sharing it): they are one support there, and the vertical beam has no
// span. True when it installs none.
inline bool AreStepSupportsAllAtExcavation(const ConstructionStep& step, const StrutDepth* depths, int rows)
{
    for (int k = 0; k < rows; ++k)
        if (step.installed[k] && !IsSameLevel(depths[k].depth, step.excavationDepth)) return false;
    return true;
}

// A joint plate keeps a net width after its two bolt holes: Bf − 2·bo > 0. The net area divides
// the plate's check, so a plate of exactly two holes' width has none.
inline bool HasJointPlateNetWidth(double width, double holeDiameter) { return width - 2 * holeDiameter > 0; }

// What keeps the vertical beams of an oval or rectangular outer frame from standing as laid out,
// in the order the outer-frame page names it.
enum class BeamLayoutFault {
    None,
    DistanceTooSmall,    // rectangular: the distance from the corner is not above zero
    DistanceBeyondHalf,  // rectangular: beyond half the long side
    NoMiddleSpan,        // rectangular, two beams a side: they stand on one another (L − 2·d ≈ 0)
    NoStraightPart,      // oval on beams: L = B leaves no straight part to space them along
};

// The beams of a shaft of this shape with beamsPerSide beams a side at distance (m, rectangular
// shafts only) from the corner of its long side. Without beams nothing is laid out; an oval's
// beams are spaced (L − B)/(n − 1) apart, a rectangular shaft's two stand L − 2·d apart.
inline BeamLayoutFault FindBeamLayoutFault(int shape, int beamsPerSide, double distance, const DesignConditions& dc)
{
    if (beamsPerSide <= 0) return BeamLayoutFault::None;
    if (shape == ShaftShape::Oval)
        return dc.longSide - dc.shortSide >= kShortestSpan ? BeamLayoutFault::None : BeamLayoutFault::NoStraightPart;
    if (shape != ShaftShape::Rectangular) return BeamLayoutFault::None;
    if (IsBeamDistanceTooSmall(distance)) return BeamLayoutFault::DistanceTooSmall;
    if (IsBeamDistanceTooLarge(distance, dc.longSide)) return BeamLayoutFault::DistanceBeyondHalf;
    if (beamsPerSide == 2 && !(dc.longSide - 2 * distance >= kShortestSpan)) return BeamLayoutFault::NoMiddleSpan;
    return BeamLayoutFault::None;
}

// The total of the strut spacings in plan (m) leaves the wale a span: above zero, not at it.
inline bool IsStrutSpacingTotalPositive(double total) { return total >= kShortestSpan; }

// A strut of this clear length (m) has room between the members it holds apart.
inline bool HasStrutRoom(double clearLength) { return clearLength >= kShortestSpan; }

// The first count strut spacings in plan add up to the wale length.
inline bool DoStrutSpacingsAddUp(const double* spacings, int count, double waleLength)
{
    double sum = 0.0;
    for (int k = 0; k < count; ++k) sum += spacings[k];
    return !(std::fabs(sum - waleLength) > kSpacingSumTolerance);
}

// An adopted earth-pressure row stands on a computed row when its two depths are the computed
// row's to the millimetre; its pressures may be the user's corrections.
inline bool IsOnComputedRow(const PressureSegment& adopted, const PressureSegment& computed)
{
    return CompareMm(adopted.zTop, computed.zTop) == 0 && CompareMm(adopted.zBottom, computed.zBottom) == 0;
}

// The adopted earth-pressure rows stand on the rows the soil layers compute: as many rows, each on
// the computed row in its place, and nothing stored beyond the count. Both tables hold
// kMaxPressureSegments rows; a count outside the table fits nothing.
inline bool DoAdoptedRowsFitComputed(const PressureSegment* adopted, int adoptedCount,
                                     const PressureSegment* computed, int computedCount)
{
    if (adoptedCount != computedCount || adoptedCount < 0 || adoptedCount > kMaxPressureSegments) return false;
    for (int i = 0; i < adoptedCount; ++i)
        if (!IsOnComputedRow(adopted[i], computed[i])) return false;
    for (int i = adoptedCount; i < kMaxPressureSegments; ++i) {
        const PressureSegment& s = adopted[i];
        if (!(s.zTop == 0 && s.pTop == 0 && s.zBottom == 0 && s.pBottom == 0)) return false;
    }
    return true;
}
