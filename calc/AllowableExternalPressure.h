// The allowable external pressure of a section set (a liner plate, optionally with a
// reinforcement ring at a pitch): the largest uniform pressure an outer frame of that set
// carries, the smallest pressure at which one of its checks reaches its limit. The frame forces
// are linear in the pressure (the circular frame's amplification is solved exactly), so each
// limit follows from the forces under a unit pressure. The limit-depth table and the automatic
// outer-frame layout both work through PrepareSectionSet and AllowableExternalPressure.
#pragma once

#include "calc/Records.h"

// The plan geometry of the shaft, worked out once per calculation. For a rectangular shaft on
// vertical beams radius holds the span a that does not touch a corner and spacing the corner
// span d; a beam distance of 0 takes the default of the outer-frame calculation.
struct ShaftPlan {
    int shape;
    int beamsPerSide;
    double radius;        // R or r; a for a rectangle on vertical beams
    double spacing;       // s of an oval on vertical beams; d of a rectangle on vertical beams
    double ratioK;        // k = l/r (oval without beams) or B/L (rectangle)
    double halfStraight;  // l of an oval without beams
};
ShaftPlan MakeShaftPlan(int shape, const DesignConditions* conditions, int beamsPerSide,
                        double beamDistance);

// The catalogue entries of a set brought to the unit system's scale, the ring's area, modulus
// and second moment per metre of shaft height (ring index -1, or any negative one: an empty
// ring, all values 0).
// Returns false, leaving plate and ring unspecified, when the set has a ring without a positive
// pitch: such a set has no values per metre and carries nothing.
bool PrepareSectionSet(int linerPlate, int ringSection, double ringPitch,
                       const LinerPlate* plates, const SteelSection* sections, LinerPlate* plate,
                       SteelSection* ring);

// What a limit is reached at. Exact: a judgement value of 1 and stresses equal to σLa and σHa,
// the allowable pressure proper that the limit-depth table prints. AsChecked: the largest
// unrounded values the outer frame's checks still pass, rounding as they do
// (LargestPassingValue); the automatic layout takes a set by that pressure, so it takes a set
// exactly where the check passes it.
enum class FrameEdge { Exact, AsChecked };

// The allowable external pressure of a prepared set by the plan's shape (kN/m² or tf/m²).
double AllowableExternalPressure(const ShaftPlan& plan, const DesignConditions* conditions,
                                 int bendingCheck, int compressionCheck, const LinerPlate& plate,
                                 const SteelSection& ring, FrameEdge edge = FrameEdge::Exact);

// The routines by shape and check. compressionCheck is a CompressionCheck value.
double LimitPressureCircular(const DesignConditions* conditions, double R, int bendingCheck,
                             int compressionCheck, const LinerPlate& plate,
                             const SteelSection& ring, FrameEdge edge = FrameEdge::Exact);
double BendingLimitCircular(const DesignConditions* conditions, double R,
                            const LinerPlate& plate, const SteelSection& ring,
                            FrameEdge edge = FrameEdge::Exact);
double AxialLimitCircular(const DesignConditions* conditions, double R, const LinerPlate& plate,
                          const SteelSection& ring, FrameEdge edge = FrameEdge::Exact);
double LimitPressureOval(const DesignConditions* conditions, double r, double l, double k,
                         double s, int n, int compressionCheck, const LinerPlate& plate,
                         const SteelSection& ring, FrameEdge edge = FrameEdge::Exact);
double MemberLimitOval(const DesignConditions* conditions, double length, double M, double N,
                       const LinerPlate& plate, const SteelSection& ring, int compressionCheck,
                       FrameEdge edge = FrameEdge::Exact);
double AxialLimitOval(const DesignConditions* conditions, double N, const LinerPlate& plate,
                      const SteelSection& ring, FrameEdge edge = FrameEdge::Exact);
double LimitPressureRect(const DesignConditions* conditions, double a, double k, double d, int n,
                         const LinerPlate& plate, const SteelSection& ring,
                         FrameEdge edge = FrameEdge::Exact);
double MemberLimitRect(const DesignConditions* conditions, double d, int n, double Mshort,
                       double Nshort, double Mlong, double Nlong, const LinerPlate& plate,
                       const SteelSection& ring, FrameEdge edge = FrameEdge::Exact);
