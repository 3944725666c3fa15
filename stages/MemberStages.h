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

// The strut calculation and design take each installed row's level from the wale results
// (CalcKbeam): before every run they are handed a copy of the stored wale results whose rows
// hold the levels rebuilt from the construction steps and the strut-depth table for the levels
// given (InstalledRowLevels), whatever level the stored results hold. FALSE, handed untouched,
// where the rule gives a row no level (the per-step table is not of today's steps, or the level
// table not of the strut rows): then no strut is computed or designed.
BOOL HandRowLevels(int nLevels, const WaleStrutLevel* levels, WaleResult* handed);
// What a page or the recalculation says then.
extern const char kStrutRowsWithoutLevel[];

// CalcKbeam of the levels given into the tables given: FALSE, nothing computed, where the rows'
// levels cannot be given (HandRowLevels).
BOOL ComputeStruts(int nLevels, WaleStrutLevel* levels, StrutResult* results, StrutResult* envelope);
// The stored levels into the stored strut results: FALSE as ComputeStruts.
BOOL ComputeStoredStruts();
// The stored struts again when their results are valid and every member the calculation reads
// is loaded; valid results whose members are not loaded are marked not valid. FALSE when they
// could not be computed again for want of the rows' levels: they are marked not valid too.
BOOL RecomputeValidStruts();
// CalcKbeamAuto over the stored candidates for the stored levels: 1 when every level got a
// member, 0 when a level found none, -1 (nothing designed) where the rows' levels cannot be given.
int DesignStruts(WaleStrutLevel* choice);

// CalcConcrete of the values {thickness, reduction factor, allowable stress} into the tables given.
void ComputeLevellingConcrete(double* values, int* stepFlags, ConcreteResult* results);
// The stored values into the stored results.
void ComputeStoredLevellingConcrete();
