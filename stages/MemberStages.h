// The member stages of a shaft on vertical beams: the vertical beam, the wales (which also lay
// out the strut levels installed per construction step), the struts and the levelling concrete,
// each with its automatic design. The pages and the recalculation compute on the stored
// project; a result dialog computes the members its opener shows into tables of its own.
#pragma once

#include "calc/Records.h"
#include "framework/core/Types.h"

// Whether every member the wale or strut calculation reads by its catalogue index is loaded
// (the stored vertical beam and the levels' wales, and for the struts their struts).
BOOL WaleMembersLoaded(int noWales, int count, const WaleStrutLevel* levels);
BOOL StrutMembersLoaded(int count, const WaleStrutLevel* levels);

// CalcTbeam of a section: 1, or 0 when a step has fewer than two supports.
int ComputeVerticalBeam(int section, int endSupport, VerticalBeamResult* results);
// The stored section and end support into the stored results.
int ComputeStoredVerticalBeam();
// CalcTbeamAuto over the stored candidates: the steel index chosen, -1 none, -2 a step without
// two supports.
int DesignVerticalBeam(int endSupport);

// CalcHbeam of the levels given (spacings are completed in place) into the tables given.
void ComputeWales(int noWales, int nLevels, WaleStrutLevel* levels, double* spacings, WaleResult* results,
                  WaleResult* envelope, int* counts, double* depths);
// The stored levels into the stored wale results.
void ComputeStoredWales();
// CalcHbeamAuto over the stored candidates for the first nLevels rows of choice, on a copy of
// the stored spacings: 1 when every level got a member.
int DesignWales(int nLevels, WaleStrutLevel* choice);

// CalcKbeam of the levels given into the tables given.
void ComputeStruts(int nLevels, WaleStrutLevel* levels, StrutResult* results, StrutResult* envelope);
// The stored levels into the stored strut results.
void ComputeStoredStruts();
// The stored struts again when their results are valid and every member the calculation reads
// is loaded; valid results whose members are not loaded are marked not valid.
void RecomputeValidStruts();
// CalcKbeamAuto over the stored candidates for the stored levels: 1 when every level got a member.
int DesignStruts(WaleStrutLevel* choice);

// CalcConcrete of the values {thickness, reduction factor, allowable stress} into the tables given.
void ComputeLevellingConcrete(double* values, int* stepFlags, ConcreteResult* results);
// The stored values into the stored results.
void ComputeStoredLevellingConcrete();
