// The exports of the calculation library Mevanto (libMevanto.so): what the program includes to
// call it. Every export is a plain C-named free function that takes ints and doubles by value
// and the records of calc/Records.h by pointer; it writes its outputs in place into the
// caller's tables and reports nothing but its result.
#pragma once

#include "calc/Records.h"

// Only the exports are visible in the library's dynamic symbol table; the library is built
// with -fvisibility=hidden and MEVANTO_BUILDING set.
#if defined(MEVANTO_BUILDING)
#define MEVANTO_API extern "C" __attribute__((visibility("default")))
#else
#define MEVANTO_API extern "C"
#endif

// Unit system: 1 SI, any other value conventional units.
MEVANTO_API void SetUnit(int unit);

// Earth pressure profile: returns the number of segments written into earth (14 entries,
// cleared first) and coefficients (14). With the Coulomb method also writes Ka into the
// layers' coulombCoefficient.
MEVANTO_API int CalcPa(int nLayers, SoilLayer* layers, PressureSegment* earth, double* coefficients,
                       double surcharge, int method, int waterOn, double waterTop,
                       double waterBottom, int constantBelowOn, double constantDepth);

// Groundwater pressure as one segment: 1 when there is one, 0 with the segment cleared.
MEVANTO_API int CalcPw(double waterTop, double waterBottom, double waterUnitWeight,
                       double soilBottom, PressureSegment* water, int waterOn);

// Lateral pressure = earth + water, segment by segment, into lateral (14, cleared first).
// Returns n.
MEVANTO_API int CalcPh(int n, PressureSegment* earth, int hasWater, PressureSegment* water,
                       PressureSegment* lateral);

// Design pressure of each outer-frame section: designPressures[0 .. nFrames-1].
MEVANTO_API void CalcPhSwaku(int nLayers, SoilLayer* layers, double surcharge, int method,
                             int waterOn, double waterTop, double waterBottom,
                             double waterUnitWeight, int manualPressure, int constantBelowOn,
                             double constantDepth, int nFrames, OuterFrame* frames,
                             int nSegments, PressureSegment* lateral, double* designPressures);

// Cantilever formulas: free end at x = 0, fixed end at x = L, a load from a to a + c varying
// from q1 to q2 (a point load q1 at a when |c| < 1e-10).
MEVANTO_API double CantiBeamMoment(double a, double c, double q1, double q2, double L, double x);
MEVANTO_API double CantiBeamShear(double a, double c, double q1, double q2, double L, double x);
MEVANTO_API double CantiBeamReaction(double q1, double q2, double c);

// Outer frames: for each of the first n sections the section values, the buckling check, the
// section forces of the frame type chosen by shape and vertical beams per side, and the member
// checks. slopeTerms holds 64 doubles, closedTerms 5; spacing is in/out (for a rectangular
// shaft the entered beam distance from the corner, 0 for the default). Writes only what the
// frame type defines; other fields keep their values.
MEVANTO_API void CalcSwaku(int shape, int n, OuterFrame* frames, DesignConditions* conditions,
                           double* designPressures, int bendingCheck, int compressionCheck,
                           int verticalBeamsPerSide, OuterFrameResult* results,
                           SlopeDeflectionResult* slopeResults, double* slopeTerms,
                           ClosedFormFrameForces* closedForces, double* closedTerms,
                           double* radius, double* spacing, double* ratioK, double* halfStraight,
                           LinerPlate* plates, SteelSection* sections);
