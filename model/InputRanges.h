// Ranges of the design conditions that the design-conditions page and the recalculation's
// check of the stored inputs share, so that a project the page accepts can be recalculated.
#pragma once

// Shaft depth H, m.
constexpr double kShaftDepthMin = 0.5;
constexpr double kShaftDepthMax = 99.999;
// Depth of the shaft top Ht, m (negative above the ground).
constexpr double kTopDepthMin = -9.999;
constexpr double kTopDepthMax = 99.999;
// Plan dimensions D, B and L, m.
constexpr double kPlanSizeMin = 1.0;
constexpr double kPlanSizeMax = 99.999;
// Modulus E, in the unit of either system.
constexpr double kElasticModulusMin = 1.0;
constexpr double kElasticModulusMax = 9.9;
// Allowable stresses σLa, σHa, τa: 10 up to 900 N/mm² in SI units, 9000 kgf/cm² in conventional.
constexpr double kStressMin = 10.0;
inline double StressMax(int unitSystem) { return unitSystem == 1 ? 900.0 : 9000.0; }
// Positions of the reinforcement joints along a side: mm in SI units, cm in conventional units
// (the same lengths in both systems).
inline double JointPositionMin(int unitSystem) { return unitSystem == 1 ? 1.0 : 0.1; }
inline double JointPositionMax(int unitSystem) { return unitSystem == 1 ? 9999.9 : 999.99; }
// Distance of a rectangular shaft's vertical beams from the corner, m: more than zero and at most
// half the long side, each within this tolerance.
constexpr double kBeamDistanceTolerance = 0.000001;
inline bool IsBeamDistanceTooSmall(double d) { return !(d >= kBeamDistanceTolerance); }
inline bool IsBeamDistanceTooLarge(double d, double longSide) { return d > longSide / 2 + kBeamDistanceTolerance; }
