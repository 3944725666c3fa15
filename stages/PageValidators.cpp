/*
 * Implements the recalculation's per-page checks on the global project model. Each check asks a
 * rule function whether its page passes. On a pass it runs the page's calculation and sets the
 * page's input flag, plus its result-stage flag where the page has one, through SetFlags. On a
 * fail it clears those flags and reports through Invalid, which shows its message through the
 * installed prompt and returns 0. The soil-layer check and the earth-pressure correction check
 * share m_bPressuresToConfirm, so the soil layers must be checked before the correction.
 */
#include "stages/PageValidators.h"

#include "framework/core/MessageBox.h"
#include "model/LimitDepthRules.h"
#include "model/PageChecks.h"
#include "model/ProjectModel.h"
#include "model/StandardRange.h"
#include "stages/JointStages.h"
#include "stages/MemberStages.h"
#include "stages/OuterFrameStages.h"
#include "stages/PressureChain.h"

namespace {

SpecialDesignQuestion& TheSpecialDesignQuestion()
{
    // A function-local static is built on its first call, so a question installed before any
    // validator exists is the one InstalledSpecialDesignQuestion hands out later.
    static SpecialDesignQuestion ask;
    return ask;
}

// A resultStage of -1 means the page has no result stage of its own; only its input flag is
// written.
void SetFlags(int inputPage, int resultStage, int value)
{
    g_InputDone[inputPage] = value;
    if (resultStage >= 0) g_ResultsValid[resultStage] = value;
}

}  // namespace

void SetSpecialDesignQuestion(SpecialDesignQuestion ask) { TheSpecialDesignQuestion() = std::move(ask); }

const SpecialDesignQuestion& InstalledSpecialDesignQuestion() { return TheSpecialDesignQuestion(); }

// Every message goes through m_prompt, so a silent prompt can answer the questions and let the
// walk go on.
int CPageValidators::Ask(const char* text, const char* caption, UINT type) { return m_prompt(text, caption, type); }

int CPageValidators::Invalid(const char* pageText)
{
    CString text = CString("[条件][") + pageText + "] ﾀﾞｲｱﾛｸﾞﾎﾞｯｸｽに不正な入力があります。";
    Ask(text, nullptr, MB_OK | MB_ICONEXCLAMATION);
    return 0;
}

// ---- project, design conditions, groundwater, soil -------------------------------------------

int CPageValidators::ValidateProjectName()
{
    // This is the only check that writes no flag, passing or failing.
    if (!ProjectNamePasses(g_ProjectModel)) return Invalid("物件名・立坑形式");
    return 1;
}

int CPageValidators::ValidateDesignConditions()
{
    const bool ok = DesignConditionsPass(g_ProjectModel);
    SetFlags(InputPage::DesignConditions, -1, ok ? 1 : 0);
    return ok ? 1 : Invalid("設計条件");
}

int CPageValidators::ValidateGroundWater() { return GroundWaterPasses(g_ProjectModel) ? 1 : Invalid("地下水位"); }

int CPageValidators::ValidateSoilConditions() { return SoilConditionsPass(g_ProjectModel) ? 1 : Invalid("土質条件"); }

int CPageValidators::ValidateSoilLayers()
{
    // A failed layer table also marks the pressure results invalid, since they derive from the
    // layers.
    if (!SoilLayersPass(g_ProjectModel)) {
        SetFlags(InputPage::SoilLayers, ResultStage::Pressures, 0);
        return Invalid("土層");
    }

    // Hand-corrected pressures stay where their depths still are, as on the pages; otherwise the
    // computed ones are adopted. A file or a store that recomputed nothing (a new γw alone, then
    // a new water level) can leave corrections on segments that exist no more.
    const StoredPressureFit fit = RunPressureChainOnStoredSegments();
    // The page counts as done even when corrections no longer fit; that case instead invalidates
    // the later stages and fails the correction check.
    SetFlags(InputPage::SoilLayers, ResultStage::Pressures, 1);
    if (g_UseCorrectedPressure && !fit.fits) {
        // What was computed from the old segments no longer stands, and nothing is computed
        // from the adopted ones before the user has seen them on the correction page.
        Ask(kCorrectionsReplacedNotice, nullptr, MB_OK | MB_ICONEXCLAMATION);
        // Only the stages from the outer frame onward are cleared; the pressure stage just
        // recomputed stays valid.
        for (int stage = ResultStage::OuterFrame; stage < kResultStages; ++stage) g_ResultsValid[stage] = 0;
        m_bPressuresToConfirm = TRUE;
    }
    return 1;
}

int CPageValidators::ValidateEarthPressureCorrection()
{
    // While set, this check fails before the rules are looked at, so the walk stops at the
    // correction page.
    if (m_bPressuresToConfirm) return Invalid("土圧強度の修正");
    if (!EarthPressureCorrectionPasses(g_ProjectModel)) return Invalid("土圧強度の修正");
    // The lateral pressure is recomputed from the adopted, possibly hand-corrected, pressures that
    // this page owns.
    RecomputeLateralPressure();
    return 1;
}

// ---- outer frame ---------------------------------------------------------------------------

BOOL CPageValidators::AcceptNonStandardSections()
{
    const SpecialDesignQuestion& ask = m_special;
    // No question is asked for a rectangular shaft, without a flag to write, once special sections
    // are already accepted (flag nonzero), or with no question installed.
    if (g_ShaftShape == ShaftShape::Rectangular || !m_specialSections || *m_specialSections != 0 || !ask) return TRUE;
    int special = 0;
    int bad = 0;
    // At most one question is asked: the plate thickness is checked first, and the ring member
    // only when every plate is standard. bad receives the index of the first offending frame.
    if (!CheckStandardPlateThickness(g_OuterFrames, g_OuterFrameCount, &bad)) {
        const OuterFrame& f = g_OuterFrames[bad];
        // Any answer other than IDOK refuses the special design and fails the page.
        if (ask(0, f.zTop, f.zBottom, g_LinerPlates[f.linerPlate].thickness) != IDOK) return FALSE;
        special = 1;
    }
    if (!special && !CheckStandardRingMember(g_OuterFrames, g_OuterFrameCount, &bad)) {
        const OuterFrame& f = g_OuterFrames[bad];
        if (ask(1, f.zTop, f.zBottom, g_SteelSections[f.ringSection].height) != IDOK) return FALSE;
        special = 1;
    }
    *m_specialSections = special;
    return TRUE;
}

int CPageValidators::ValidateOuterFrame()
{
    const int n = g_OuterFrameCount;
    // The frame tops are derived before the rules run, so the checks see them.
    DeriveOuterFrameTops(g_ProjectModel);
    if (!OuterFramePasses(g_ProjectModel)) {
        SetFlags(InputPage::OuterFrame, ResultStage::OuterFrame, 0);
        return Invalid("外枠");
    }
    if (!AcceptNonStandardSections()) {
        SetFlags(InputPage::OuterFrame, ResultStage::OuterFrame, 0);
        return 0;
    }

    ComputeOuterFrame();

    // Only a circular frame is checked. Only the first frame that turns over is asked about: Yes
    // fails the page; No breaks out and the results stand. For example, i = 0 is shown as section
    // [ 1].
    if (g_ShaftShape == ShaftShape::Circular) {
        for (int i = 0; i < n; ++i) {
            if (!CircularFrameMomentTurnsOver(g_OuterFrameResults[i], g_FrameDesignPressures[i])) continue;
            CString question;
            question.Format("外枠区間[%2d]の最大曲げモーメントが負の値になります。\n関連される値が不正な値として表示される場合があります。\n"
                            "外枠の再設定を行いますか？",
                            i + 1);
            if (Ask(question, "計算不可", MB_YESNO | MB_ICONEXCLAMATION) == IDYES) {
                SetFlags(InputPage::OuterFrame, ResultStage::OuterFrame, 0);
                return 0;
            }
            break;
        }
    }
    // This runs only once the computed frame is accepted.
    SettleRingsAndWales(g_ProjectModel);
    SetFlags(InputPage::OuterFrame, ResultStage::OuterFrame, 1);
    return 1;
}

int CPageValidators::ValidateLimitDepths()
{
    // The row the limit-depth page marks: for values after an empty row, the first of them.
    const LimitDepthCheck check = CheckLimitDepthRows(g_LimitDepthRows);
    if (check.fault == LimitDepthFault::None) return 1;
    // The table shares the outer frame's page and result stage, so a faulty table clears those
    // flags. For example, check.row = 2 names row 3.
    SetFlags(InputPage::OuterFrame, ResultStage::OuterFrame, 0);
    CString page;
    page.Format("外枠 限界深度 %d行目", check.row + 1);
    return Invalid(page);
}

// ---- reinforcement joints ------------------------------------------------------------------

int CPageValidators::ValidateJointPositions()
{
    if (!JointPositionsPass(g_ProjectModel)) {
        SetFlags(InputPage::JointPositions, -1, 0);
        return Invalid("継手位置");
    }
    // Joint positions have no result stage, so only the input flag is set.
    ComputeJointPositions();
    SetFlags(InputPage::JointPositions, -1, 1);
    return 1;
}

int CPageValidators::ValidateReinforcementJoints()
{
    if (!ReinforcementJointsPass(g_ProjectModel)) {
        SetFlags(InputPage::ReinforcementJoints, ResultStage::Joints, 0);
        return Invalid("補強材継手部");
    }
    ComputeStoredJoints();
    SetFlags(InputPage::ReinforcementJoints, ResultStage::Joints, 1);
    return 1;
}

// ---- strut depths, construction steps, members -----------------------------------------------

int CPageValidators::ValidateStrutDepths()
{
    if (!StrutDepthsPass(g_ProjectModel)) {
        SetFlags(InputPage::StrutDepths, -1, 0);
        return Invalid("切梁深度");
    }
    RebuildStrutLevels(g_ProjectModel);
    SetFlags(InputPage::StrutDepths, -1, 1);
    return 1;
}

int CPageValidators::ValidateConstructionSteps()
{
    if (!ConstructionStepsPass(g_ProjectModel)) {
        SetFlags(InputPage::ConstructionSteps, -1, 0);
        return Invalid("施工ｽﾃｯﾌﾟ");
    }
    SetFlags(InputPage::ConstructionSteps, -1, 1);
    return 1;
}

int CPageValidators::ValidateVerticalBeam()
{
    // The library refuses a step with fewer than two supports: that step's beam has no result,
    // so the page is not done.
    if (!VerticalBeamSectionPasses(g_ProjectModel) || !ComputeStoredVerticalBeam()) {
        SetFlags(InputPage::VerticalBeam, ResultStage::VerticalBeam, 0);
        return Invalid("縦梁");
    }
    SetFlags(InputPage::VerticalBeam, ResultStage::VerticalBeam, 1);
    return 1;
}

int CPageValidators::ValidateWales()
{
    if (!WalesPass(g_ProjectModel)) {
        SetFlags(InputPage::Wales, ResultStage::Wales, 0);
        return Invalid("腹起し");
    }
    ComputeStoredWales();
    SetFlags(InputPage::Wales, ResultStage::Wales, 1);
    return 1;
}

int CPageValidators::ValidateStruts()
{
    if (!StrutsPass(g_ProjectModel)) {
        SetFlags(InputPage::Struts, ResultStage::Struts, 0);
        return Invalid("切梁");
    }
    if (!ComputeStoredStruts()) {
        SetFlags(InputPage::Struts, ResultStage::Struts, 0);
        // Rows that pass the rules but fail the calculation get their own notice instead of the
        // page message.
        Ask(kStrutRowsWithoutLevel, nullptr, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    SetFlags(InputPage::Struts, ResultStage::Struts, 1);
    return 1;
}

int CPageValidators::ValidateLevellingConcrete()
{
    // With no levelling-concrete row, the page passes without touching any flag.
    if (!HasLevellingConcreteRow(g_ProjectModel)) return 1;
    if (!LevellingConcretePasses(g_ProjectModel)) {
        SetFlags(InputPage::LevellingConcrete, ResultStage::LevellingConcrete, 0);
        return Invalid("均しｺﾝｸﾘｰﾄ");
    }
    ComputeStoredLevellingConcrete();
    SetFlags(InputPage::LevellingConcrete, ResultStage::LevellingConcrete, 1);
    return 1;
}
