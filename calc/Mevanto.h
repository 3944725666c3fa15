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

// Limit-depth table (10 rows): for every row whose linerPlate is not -1 the allowable external
// pressure of its section set, and the depth (from the ground surface) down to which the set
// carries the design pressure of the 0.5-m steps of the shaft, with the pressure of the step at
// that depth. verticalBeamDistance is read for a rectangular shaft on vertical beams only.
// Returns 1.
MEVANTO_API int CalcSwakuLimit(int shape, DesignConditions* conditions, int bendingCheck,
                               int compressionCheck, int verticalBeamsPerSide, LimitDepthRow* rows,
                               int segmentCount, PressureSegment* lateral, LinerPlate* plates,
                               SteelSection* sections, double verticalBeamDistance);

// Automatic outer-frame layout from the candidate lists of the method (OuterFrameAutoMethod).
// Returns the number of sections written into frames (10 records, rows from n on marked empty),
// 0 when more than 10 sections would be needed (or the shaft has no depth), -1 when no
// candidate carries the design pressure of some step; on 0 and -1 frames is left untouched.
MEVANTO_API int CalcSwakuAuto(int shape, DesignConditions* conditions, int bendingCheck,
                              int compressionCheck, int verticalBeamsPerSide, int method,
                              int plateCount, int* plates, int ringCount, int* rings,
                              int pitchCount, double* pitches, int segmentCount,
                              PressureSegment* lateral, LinerPlate* linerPlates,
                              SteelSection* sections, OuterFrame* frames,
                              double verticalBeamDistance);

// Vertical beams per construction step (results: 10 records, all cleared first). endSupport 1
// lets the lowest span hang free below the last strut; any other value props it at the
// excavation level. Returns 1, or 0 when a step has fewer than two supports.
MEVANTO_API int CalcTbeam(int section, int nDepths, StrutDepth* depths, int nSteps,
                          ConstructionStep* steps, DesignConditions* conditions, int nSegments,
                          PressureSegment* lateral, double* designPressures, int nFrames,
                          OuterFrameResult* frameResults, VerticalBeamResult* results,
                          SteelSection* steel, int endSupport);
// The passing candidate with the highest bending stress: its steel index, -1 when none passes,
// -2 when a step has fewer than two supports. Writes nothing into the caller's records.
MEVANTO_API int CalcTbeamAuto(int nCandidates, int* candidates, int nDepths, StrutDepth* depths,
                              int nSteps, ConstructionStep* steps, DesignConditions* conditions,
                              int nSegments, PressureSegment* lateral, double* designPressures,
                              int nFrames, OuterFrameResult* frameResults, SteelSection* steel,
                              int endSupport);

// Wales per step and installed strut level (results [10][15], envelope [15] per level) and the
// table of installed strut depths per step (counts [10], depths [10][15]) that CalcKbeam reads;
// the table is built even when noWales is nonzero, and so is the level of every result (the
// level of the row's own strut-depth row), which CalcKbeam takes. The strut spacings are
// completed and written back so that they add up to the wale length.
MEVANTO_API void CalcHbeam(int beamSection, int noWales, int nLevels, WaleStrutLevel* levels,
                           double eccentricity, int strutsInPlan, int layout,
                           double* strutSpacings, int beamsPerSide, double beamSpacing,
                           DesignConditions* conditions, int nDepths, StrutDepth* depths,
                           int nSteps, ConstructionStep* steps, int nFrames,
                           OuterFrameResult* frameResults, SlopeDeflectionResult* slopeResults,
                           VerticalBeamResult* beamResults, WaleResult* results,
                           WaleResult* envelope, int* counts, double* waleDepths,
                           SteelSection* steel);
// Chooses waleSection and waleCount of every level of choice (15 rows, reset to -1 and 0
// first), a level's stack from its strutCount (at least 1) to maxStack. Returns 1 when every
// level got a member, 0 at the first level that found none.
MEVANTO_API int CalcHbeamAuto(int beamSection, int nCandidates, int* candidates, int maxStack,
                              int nLevels, double eccentricity, int strutsInPlan, int layout,
                              double* strutSpacings, int beamsPerSide, double beamSpacing,
                              DesignConditions* conditions, int nDepths, StrutDepth* depths,
                              int nSteps, ConstructionStep* steps, int nFrames,
                              OuterFrameResult* frameResults,
                              SlopeDeflectionResult* slopeResults,
                              VerticalBeamResult* beamResults, SteelSection* steel,
                              WaleStrutLevel* choice);

// Struts per step and installed strut level (results [10][15], envelope [15]), from the depth
// table CalcHbeam wrote (counts, waleDepths) and the wale or vertical-beam reactions. Each row
// is checked as the level that the `level` of its wale result names: the caller hands there the
// level of the row's own strut-depth row (CalcHbeam writes it, with or without wales; a level
// outside the 15 rows is taken as 0). CalcKbeamAuto takes the levels the same way.
MEVANTO_API void CalcKbeam(int noWales, int nLevels, WaleStrutLevel* levels, int beamSection,
                           DesignConditions* conditions, int nSteps, ConstructionStep* steps,
                           int nFrames, OuterFrame* frames, VerticalBeamResult* beamResults,
                           WaleResult* waleResults, int* counts, double* waleDepths,
                           StrutResult* results, StrutResult* envelope, LinerPlate* plates,
                           SteelSection* steel);
// Chooses strutSection and strutCount of every level of choice (15 rows, reset to -1 and 0
// first), a level's stack from 1 to maxStack and, with wales, to its waleCount. Returns 1 when
// every level got a member, 0 at the first level that found none.
MEVANTO_API int CalcKbeamAuto(int noWales, int nCandidates, int* candidates, int maxStack,
                              int nLevels, int beamSection, DesignConditions* conditions,
                              int nSteps, ConstructionStep* steps, int nFrames,
                              OuterFrame* frames, VerticalBeamResult* beamResults,
                              WaleResult* waleResults, int* counts, double* waleDepths,
                              LinerPlate* plates, SteelSection* steel, WaleStrutLevel* choice);

// Levelling-concrete slab per step: concrete is {thickness, reduction factor, allowable
// stress}; stepFlags[s] is 1 when step s has the slab in place (results: 10, cleared first).
MEVANTO_API void CalcConcrete(double beamSpacing, double* concrete, int nDepths,
                              StrutDepth* depths, int nSteps, ConstructionStep* steps,
                              VerticalBeamResult* beamResults, int* stepFlags,
                              ConcreteResult* results);

// Proposed reinforcement-joint positions of every section with a ring (others keep their
// records), long side [0] and short side [1].
MEVANTO_API void CalcTugitebuPos(int cornerType, int nFrames, OuterFrame* frames,
                                 DesignConditions* conditions, double* designPressures,
                                 ClosedFormFrameForces* closedForces, JointPosition* positions);
// Joint-plate, joint-bolt and ring-deflection checks of every section with a ring (both
// outputs: 10 records, cleared first). jointCount 4, 6 or 8 decides how many of the four
// positions per side are used.
MEVANTO_API void CalcTugitebu(int nFrames, OuterFrame* frames, DesignConditions* conditions,
                              double* designPressures, int jointCount, double* positionsLong,
                              double* positionsShort, JointPlate* plates, JointBolts* bolts,
                              OuterFrameResult* frameResults, ClosedFormFrameForces* closedForces,
                              JointPlateCheck* plateChecks, JointBoltCheck* boltChecks);
