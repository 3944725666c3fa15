#include "app/Recalculation.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/PageValidators.h"
#include "app/ZelkoView.h"
#include "dialogs/SpecialDesignDlg.h"
#include "document/ZelkoDoc.h"
#include "model/PageChecks.h"
#include "model/ProjectModel.h"
#include "stages/OuterFrameStages.h"
#include "stages/UnitSystemStage.h"

namespace {

struct Step {
    int (CPageValidators::*validate)();
    UINT page;
};

using V = CPageValidators;

const Step kCommonSteps[] = {
    {&V::ValidateProjectName, ID_SHAFT_TYPE},
    {&V::ValidateDesignConditions, ID_DESIGN_CONDITIONS},
    {&V::ValidateGroundWater, ID_GROUND_WATER},
    {&V::ValidateSoilConditions, ID_SOIL_CONDITIONS},
    {&V::ValidateSoilLayers, ID_SOIL_LAYERS},
    {&V::ValidateEarthPressureCorrection, ID_EARTH_PRESSURE_CORRECTION},
    {&V::ValidateOuterFrame, ID_OUTER_FRAME},
    {&V::ValidateLimitDepths, ID_OUTER_FRAME},
};

// A rectangular shaft with rings and without vertical beams.
const Step kJointSteps[] = {
    {&V::ValidateJointPositions, ID_JOINT_POSITIONS},
    {&V::ValidateReinforcementJoints, ID_REINFORCEMENT_JOINTS},
};

// An oval or rectangular shaft on vertical beams.
const Step kMemberSteps[] = {
    {&V::ValidateStrutDepths, ID_STRUT_DEPTHS},
    {&V::ValidateConstructionSteps, ID_CONSTRUCTION_STEPS},
    {&V::ValidateVerticalBeam, ID_VERTICAL_BEAM},
    {&V::ValidateWales, ID_WALES},
    {&V::ValidateStruts, ID_STRUTS},
    {&V::ValidateLevellingConcrete, ID_LEVELLING_CONCRETE},
};

template <size_t N>
UINT RunSteps(CPageValidators& validators, const Step (&steps)[N])
{
    for (const Step& step : steps)
        if (!(validators.*step.validate)()) return step.page;
    return 0;
}

// The special-design dialog, without a parent, for the section that does not fit.
int AskWithSpecialDesignDialog(int mode, double zTop, double zBottom, double value)
{
    CSpecialDesignDlg dlg(mode, nullptr);
    dlg.m_dDepthFrom = zTop;
    dlg.m_dDepthTo = zBottom;
    dlg.m_dValue = value;
    return (int)dlg.DoModal();
}

const char kReadyPrompt[] = "ﾍﾙﾌﾟを表示するには [F1] を押してください。";

}  // namespace

UINT RecalculateModel(CWnd* owner, CZelkoDoc* doc)
{
    // The library computes in the project's unit system, however the project came in.
    TellLibraryTheUnitSystem();
    if (doc) doc->DropResultsReadNotFinite();
    CPageValidators validators(owner, doc);
    if (UINT failed = RunSteps(validators, kCommonSteps)) return failed;
    ComputeStoredLimitDepths();
    if (VisitsJointPages(g_ProjectModel))
        if (UINT failed = RunSteps(validators, kJointSteps)) return failed;
    if (VisitsMemberPages(g_ProjectModel))
        if (UINT failed = RunSteps(validators, kMemberSteps)) return failed;
    return 0;
}

void RunRecalculationCommand(CZelkoView& view)
{
    CMainFrame* frame = dynamic_cast<CMainFrame*>(view.GetParentFrame());
    view.BeginWaitCursor();
    if (frame) frame->SetStatusText(0, "再計算を行っています", TRUE);
    const UINT failed = RecalculateModel(&view, view.GetDocument());
    view.EndWaitCursor();
    if (frame) frame->SetStatusText(0, kReadyPrompt, TRUE);
    if (failed) {
        view.OpenPage(failed);
        return;
    }
    if (CZelkoDoc* doc = view.GetDocument()) {
        doc->SetModifiedFlag(TRUE);
        doc->SetDataChanged(1);
    }
    view.OnShowResults();
    view.RefreshTreeState();
}

void RunShowResultsCommand(CZelkoView& view)
{
    CZelkoDoc* doc = view.GetDocument();
    if (doc && doc->AreResultsComplete()) {
        RunPageRunner(ID_SHOW_RESULTS);
        return;
    }
    if (view.MessageBox("未計算のﾃﾞｰﾀがあります。\n再計算を行いますか？", nullptr, MB_YESNO | MB_ICONEXCLAMATION) == IDYES)
        view.OnRecalculate();
}

void RegisterRecalculationCommands()
{
    SetViewCommand(ID_RECALCULATE, RunRecalculationCommand);
    SetViewCommand(ID_SHOW_RESULTS, RunShowResultsCommand);
    SetSpecialDesignQuestion(AskWithSpecialDesignDialog);
}
