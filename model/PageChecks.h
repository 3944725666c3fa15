// The recalculation's checks of each input page's stored values: the ranges of the page's fields
// and the rules between them, read from a project model with the catalogues loaded now, and
// nothing else (no message, no flag, no calculation). The recalculation's walk
// (stages/RecalculationWalk.h) runs each check on the open project before the page's calculation,
// and the verdict on stored results runs that walk too, so that results stored beside a value the
// recalculation would refuse are not shown as valid.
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
