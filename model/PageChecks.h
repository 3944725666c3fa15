// The recalculation's checks of each input page's stored values: the ranges of the page's fields
// and the rules between them, read from a project model with the catalogues loaded now, and
// nothing else (no message, no flag, and no calculation but the earth-pressure rows that stored
// corrections are held against, which the caller's function computes on copies). The
// recalculation runs each check on the open project before the page's calculation; opening a
// project runs the whole walk on a copy, so that results stored beside a value the recalculation
// would refuse are not shown as valid.
//
// The steps that derive values on the way (the outer frame's tops and lengths, the rings and
// wales settled after the outer frame, the strut levels rebuilt from the strut depths) write them
// into the model they are given, as the recalculation stores them.
#pragma once

#include "calc/MemberLayout.h"
#include "model/ProjectModel.h"

bool ProjectNamePasses(const ProjectModel& m);
bool DesignConditionsPass(const ProjectModel& m);
bool GroundWaterPasses(const ProjectModel& m);
bool SoilConditionsPass(const ProjectModel& m);
bool SoilLayersPass(const ProjectModel& m);
bool EarthPressureCorrectionPasses(const ProjectModel& m);

// Every section's top is Ht or the bottom of the section above, its length bottom − top: set
// before the outer frame is checked, whatever the file held.
void DeriveOuterFrameTops(ProjectModel& m);
bool OuterFramePasses(const ProjectModel& m);
// Whether the limit-depth page takes the stored table (CheckLimitDepthRows). The table shares the
// outer frame's results and page.
bool LimitDepthsPass(const ProjectModel& m);
// Settled once the outer frame passed: a rectangular shaft without vertical beams has
// reinforcement rings when any section has a ring (the joint pages follow), a shaft with more
// than two vertical beams a side has wales.
void SettleRingsAndWales(ProjectModel& m);

bool JointPositionsPass(const ProjectModel& m);
bool ReinforcementJointsPass(const ProjectModel& m);

bool StrutDepthsPass(const ProjectModel& m);
// One strut level per strut row of the strut depths, in table order, at the row's depth; the
// members of each level stay. Made once the strut depths passed.
void RebuildStrutLevels(ProjectModel& m);
bool ConstructionStepsPass(const ProjectModel& m);
bool VerticalBeamSectionPasses(const ProjectModel& m);
bool WalesPass(const ProjectModel& m);
bool StrutsPass(const ProjectModel& m);
// The ring the strut calculation allows for at one end of a strut, of the sections and the steel
// sections loaded now (calc/MemberLayout.h): -1 when no section has one (StrutRingHeight then
// takes kStrutRingAllowance mm).
int HighestRingSection(const ProjectModel& m);
// The clear length (m) of a strut across the short side between what it holds apart, as the
// strut calculation takes it (StrutClearLengthAcross): B less the ring allowance, and at both
// ends the vertical beam and, with wales, the level's wale (waleSection). False, length
// untouched, when the vertical beam or a wale in use is not a loaded section.
bool StrutClearLength(const ProjectModel& m, int waleSection, double& length);
// Whether a strut-depth row in use is the levelling concrete.
bool HasLevellingConcreteRow(const ProjectModel& m);
// Passes at once without a levelling-concrete row.
bool LevellingConcretePasses(const ProjectModel& m);

// The pages the recalculation visits after the outer frame: the two joint pages of a rectangular
// shaft with rings and without vertical beams, the six member pages of a shaft on vertical beams.
bool VisitsJointPages(const ProjectModel& m);
bool VisitsMemberPages(const ProjectModel& m);

// The total of the strut spacings in plan as the wale calculation takes it (WaleLength of the
// straight part L − B): L − B + 2·le, less the vertical beam's flange width when the beams stand
// in the straight part (layout not AtNodes) and the stored section is loaded.
double StrutSpacingTotal(const ProjectModel& m, int layout, double eccentricity);
inline double StrutSpacingTotal(int layout, double eccentricity)
{
    return StrutSpacingTotal(g_ProjectModel, layout, eccentricity);
}

// The earth-pressure rows the soil layers of a model compute, into rows (room for
// kMaxPressureSegments), leaving the model as it stands: the count. The calculation library
// computes them (ComputedEarthPressureRows of the stages), which the model does not call itself.
using EarthPressureRowsOf = int(const ProjectModel& m, PressureSegment* rows);

// While the corrected earth pressure is in use, the adopted rows stand on the rows the soil
// layers compute (DoAdoptedRowsFitComputed), as the recalculation's soil step requires before it
// keeps a correction. The soil inputs must have passed their checks.
bool CorrectedPressuresFit(const ProjectModel& m, EarthPressureRowsOf& computedRows);

// Whether every page the recalculation would visit for this project passes its checks, walked in
// the recalculation's order on a copy of the model (nothing is written back); the adopted earth
// pressures are held against the rows computedRows gives.
bool StoredInputsPass(const ProjectModel& m, EarthPressureRowsOf& computedRows);
