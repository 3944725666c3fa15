// The vertical beams of an oval or rectangular shaft, one beam per construction step: supports
// at the installed strut levels (and at the excavation level when the lowest strut stands above
// it), spans loaded by the lateral pressure times one load width, solved span by span with the
// beam engine. The wales, struts and levelling concrete take their loads from its reactions.
#pragma once

#include "calc/Records.h"

// The supports of one step, shallow to deep: the depth of every row installed in the step (with
// includeConcrete 0 only rows of kind Strut), then the excavation depth when it lies below the
// level of the last of them (IsSameLevel; bottomAdded 1). A step without installed rows has the
// excavation depth alone. supports holds kMaxStrutDepths + 1 values.
int CollectSupports(int nDepths, const StrutDepth* depths, const ConstructionStep* step,
                    double* supports, int includeConcrete, int* bottomAdded);

// The load pieces of the span from zTop down to zBottom, x measured upward from zBottom: one
// piece between neighbouring depth points (both ends and every segment boundary in between).
// pieces holds kMaxSpanParts entries. Returns the number of pieces.
int BuildSpanLoads(double zTop, double zBottom, int nSegments, const PressureSegment* lateral,
                   double loadWidth, LoadPiece* pieces);

// Spans, loads, reactions and moments of every step into results (no stresses). Supports at one
// level (IsSameLevel) are one support to the beam: the span between them is
// empty, the first span with a length carries the overhang, and each support of the level gets
// the level's whole reaction. Returns 1, or 0 at the first step with fewer than two levels.
int CalcVerticalBeamSteps(int nDepths, const StrutDepth* depths, int nSteps,
                          const ConstructionStep* steps, const DesignConditions* conditions,
                          int nSegments, const PressureSegment* lateral,
                          const double* designPressures, int nFrames,
                          const OuterFrameResult* frameResults, VerticalBeamResult* results,
                          int endSupport);

// The reaction of the first support of a step's beam (supports 1 .. spanCount + 1 of
// pointDepths) at the level of depth z (IsSameLevel). Returns 1 and writes *reaction when one
// does, else 0 with *reaction 0.
int SupportReactionAtDepth(const VerticalBeamResult* beam, double z, double* reaction);

// Bending stress of a span's extreme moment in a section of modulus Z (catalogue cm³), rounded
// to 0.1: N/mm² in SI, kgf/cm² in conventional units.
double BeamBendingStress(double moment, double modulus);
