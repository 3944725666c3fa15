// The outer frames of a shaft: plan geometry, section values of liner plate and ring, the
// section forces of the five frame types and the checks of their members. CalcSwaku runs them
// in this order for every section; the limit-depth and automatic-layout calculations reuse them.
#pragma once

#include "calc/Records.h"

// The plan geometry shared by every section. spacing is in/out: for a rectangular shaft on
// vertical beams it carries the entered distance of the beams from the corner (0 for the
// default). ratioK and halfStraight are left alone where the shape does not define them.
void ComputeFramePlan(int shape, const DesignConditions* conditions, int beamsPerSide,
                      double* radius, double* spacing, double* ratioK, double* halfStraight);

// Section values of plate and ring; the ring values per metre of shaft height (not a number
// for a ring without a positive pitch).
void FillSectionValues(int n, const OuterFrame* frames, const LinerPlate* plates,
                       const SteelSection* sections, OuterFrameResult* results);

// Buckling pressure 2EI/r³ of a ring of radius r with the second moment inertia per metre of
// shaft height (plate plus ring, in the unit system's scale), in kN/m² or tf/m².
double RingBucklingPressure(const DesignConditions* conditions, double inertia, double radius);

// Allowable buckling pressure of plate plus ring as a ring of radius r, and its check.
void CheckRingBuckling(int n, double radius, const DesignConditions* conditions,
                       const double* pressures, OuterFrameResult* results);

// The frame types. Each writes the forces of every section and runs its checks.
void CalcCircularFrame(int n, double radius, const DesignConditions* conditions,
                       const double* pressures, OuterFrameResult* results, int bendingCheck);
void CalcOvalFrameBeams(int n, double radius, double spacing, const DesignConditions* conditions,
                        const double* pressures, int beamsPerSide, OuterFrameResult* results,
                        SlopeDeflectionResult* slopeResults, double* terms, int compressionCheck);
void CalcOvalFrameFree(int n, double radius, double halfStraight, double ratioK,
                       const DesignConditions* conditions, const double* pressures,
                       OuterFrameResult* results, ClosedFormFrameForces* closedForces,
                       double* terms, int compressionCheck);
void CalcRectFrameBeams(int n, double a, double d, const DesignConditions* conditions,
                        const double* pressures, int beamsPerSide, OuterFrameResult* results,
                        SlopeDeflectionResult* slopeResults, double* terms);
void CalcRectFrameFree(int n, double ratioK, const DesignConditions* conditions,
                       const double* pressures, OuterFrameResult* results,
                       ClosedFormFrameForces* closedForces, double* terms);

// Shares of plate and ring in the axial force (by area) and the moment (by second moment).
// With memberForces 1 also splits designMoment and axialForce into the four member forces.
void ShareFrameForces(OuterFrameResult* result, int memberForces);

// The checks round a stress to 0.1 and a judgement value (compression with bending) to 0.001,
// print it so, and pass it where it is then at most its allowable value, or 1.
constexpr int kCheckedStressDecimals = 1;
constexpr int kCheckedJudgementDecimals = 3;

// The largest unrounded value that such a check of that many decimals passes against limit: a
// hair under the value that rounds beyond the limit. What is designed to it passes the check.
double LargestPassingValue(double limit, int decimals);

// Combined stresses of plate and ring under their member forces, and bendingOk.
void CheckCombinedStress(OuterFrameResult* result, const DesignConditions* conditions);

// Axial stresses of plate and ring alone, and axialOk, for every section.
void CheckAxialOnly(int n, const DesignConditions* conditions, OuterFrameResult* results);

// Member check of side 0 or 1 of section i against compression and bending: span in m, moment
// and axial force of the whole frame as magnitudes.
void CheckFrameMember(int i, int side, double span, double moment, double axialForce,
                      const DesignConditions* conditions, OuterFrameResult* results);

// The largest magnitude among values[indices[0 .. count-1]], 0 for none, not a number when
// any of them is not a number.
double LargestMagnitude(const double* values, const int* indices, int count);
