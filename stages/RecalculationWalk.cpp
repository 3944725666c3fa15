/*
 * Drives the recalculation as tables of Step entries, each pairing a CPageValidators check with
 * the page to open if it fails. The common steps always run. The joint and member groups run when
 * the model visits those pages, decided independently, so both, either or neither may run.
 */
#include "stages/RecalculationWalk.h"

#include "model/PageChecks.h"
#include "model/ProjectModel.h"
#include "stages/OuterFrameStages.h"
#include "stages/UnitSystemStage.h"

namespace {

struct Step {
    int (CPageValidators::*validate)();
    WalkPage::Value page;
};

using V = CPageValidators;

// ValidateLimitDepths names the outer-frame page because the limit-depth table opens from there.
const Step kCommonSteps[] = {
    {&V::ValidateProjectName, WalkPage::ShaftType},
    {&V::ValidateDesignConditions, WalkPage::DesignConditions},
    {&V::ValidateGroundWater, WalkPage::GroundWater},
    {&V::ValidateSoilConditions, WalkPage::SoilConditions},
    {&V::ValidateSoilLayers, WalkPage::SoilLayers},
    {&V::ValidateEarthPressureCorrection, WalkPage::EarthPressureCorrection},
    {&V::ValidateOuterFrame, WalkPage::OuterFrame},
    {&V::ValidateLimitDepths, WalkPage::OuterFrame},
};

// A rectangular shaft with rings and without vertical beams.
const Step kJointSteps[] = {
    {&V::ValidateJointPositions, WalkPage::JointPositions},
    {&V::ValidateReinforcementJoints, WalkPage::ReinforcementJoints},
};

// An oval or rectangular shaft on vertical beams.
const Step kMemberSteps[] = {
    {&V::ValidateStrutDepths, WalkPage::StrutDepths},
    {&V::ValidateConstructionSteps, WalkPage::ConstructionSteps},
    {&V::ValidateVerticalBeam, WalkPage::VerticalBeam},
    {&V::ValidateWales, WalkPage::Wales},
    {&V::ValidateStruts, WalkPage::Struts},
    {&V::ValidateLevellingConcrete, WalkPage::LevellingConcrete},
};

template <size_t N>
WalkPage::Value RunSteps(CPageValidators& validators, const Step (&steps)[N])
{
    // The first failing check ends the group and names its page; the checks after it never run.
    for (const Step& step : steps)
        if (!(validators.*step.validate)()) return step.page;
    return WalkPage::None;
}

}  // namespace

WalkPage::Value RunRecalculationWalk(CPageValidators& validators)
{
    // The library computes in the project's unit system, however the project came in.
    TellLibraryTheUnitSystem();
    if (WalkPage::Value failed = RunSteps(validators, kCommonSteps)) return failed;
    // The limit-depth table is recomputed in place only after the outer frame has passed and been
    // computed, since its rows use the outer-frame options.
    ComputeStoredLimitDepths();
    if (VisitsJointPages(g_ProjectModel))
        if (WalkPage::Value failed = RunSteps(validators, kJointSteps)) return failed;
    if (VisitsMemberPages(g_ProjectModel))
        if (WalkPage::Value failed = RunSteps(validators, kMemberSteps)) return failed;
    return WalkPage::None;
}
