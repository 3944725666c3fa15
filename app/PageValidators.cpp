/*
 * Checks each input page's stored values against its field ranges and cross-rules. It sets that
 * page's completion flag in g_InputDone and, where one exists, the matching stage in
 * g_ResultsValid, and on success runs the stage's calculation. Each validator returns 1 on success
 * and 0 on failure, with Invalid showing the page's error and supplying the 0. ValidateSoilLayers
 * can set m_bPressuresToConfirm, which makes the correction page fail while it stays set, and
 * ValidateOuterFrame puts the special-design question before computing. These flags are the ones
 * PageRuleHolds reads to open later pages.
 */
#include "app/PageValidators.h"

#include "document/ZelkoDoc.h"
#include "framework/core/MessageBox.h"
#include "framework/ui/Wnd.h"
#include "model/CatalogueIndex.h"
#include "model/InputRanges.h"
#include "model/InputRules.h"
#include "model/ProjectModel.h"
#include "model/StandardRange.h"
#include "stages/JointStages.h"
#include "stages/MemberStages.h"
#include "stages/OuterFrameStages.h"
#include "stages/PressureChain.h"

namespace {

SpecialDesignQuestion& TheSpecialDesignQuestion()
{
    // A single function-local instance, so SetSpecialDesignQuestion and AcceptNonStandardSections
    // share it. Until one is set, the default-constructed value stands, and
    // AcceptNonStandardSections asks nothing while it tests false.
    static SpecialDesignQuestion ask;
    return ask;
}

void SetFlags(int inputPage, int resultStage, int value)
{
    g_InputDone[inputPage] = value;
    // A resultStage of -1 marks a page with no result stage of its own, so only its input flag is
    // written.
    if (resultStage >= 0) g_ResultsValid[resultStage] = value;
}

bool HasLevellingConcreteRow()
{
    // Stops at kMaxStrutDepths whatever the count says; a count of 0 or less finds no row.
    for (int i = 0; i < g_StrutDepthCount && i < kMaxStrutDepths; ++i)
        if (g_StrutDepths[i].kind == SupportKind::LevellingConcrete) return true;
    return false;
}

}  // namespace

void SetSpecialDesignQuestion(SpecialDesignQuestion ask) { TheSpecialDesignQuestion() = std::move(ask); }

int CPageValidators::Ask(const char* text, const char* caption, UINT type)
{
    if (m_owner) return m_owner->MessageBox(text, caption, type);
    // Without windows the box goes to whoever answers the program's messages.
    return AfxMessageBox(text, type);
}

int CPageValidators::Invalid(const char* pageText)
{
    CString text = CString("[条件][") + pageText + "] ﾀﾞｲｱﾛｸﾞﾎﾞｯｸｽに不正な入力があります。";
    Ask(text, nullptr, MB_OK | MB_ICONEXCLAMATION);
    // Always returns 0, so a validator can end with return Invalid(...) and report failure in one
    // step.
    return 0;
}

// ---- project, design conditions, groundwater, soil -------------------------------------------

int CPageValidators::ValidateProjectName()
{
    if (g_ProjectName.IsEmpty()) return Invalid("物件名・立坑形式");
    return 1;
}

int CPageValidators::ValidateDesignConditions()
{
    const DesignConditions& dc = g_DesignConditions;
    bool ok = IsInRange(dc.shortSide, kShortSideField);
    // Only non-circular shafts have a long side, which must be in range and pass
    // IsShortSideWithinLongSide against the short side.
    if (g_ShaftShape != ShaftShape::Circular) ok = IsInRange(dc.longSide, kLongSideField) && IsShortSideWithinLongSide(dc.shortSide, dc.longSide) && ok;
    // Each check is written X && ok, so X is still evaluated after an earlier failure, and ok ends
    // false if any check failed.
    ok = IsInRange(dc.topDepth, kTopDepthField) && ok;
    // The depth from the same lower bound as the design-conditions page.
    ok = IsInRange(dc.shaftDepth, kShaftDepthField) && ok;
    ok = IsInRange(dc.elasticModulus, kStoredElasticModulusField) && ok;
    // The allowable stresses divide in every check: a zero (as a defaults file may leave it)
    // must not reach the calculation.
    ok = IsInRange(dc.sigmaLa, SigmaLaField(g_UnitSystem)) && IsInRange(dc.sigmaHa, SigmaHaField(g_UnitSystem)) && ok;
    if (g_ShaftShape == ShaftShape::Rectangular) ok = IsInRange(dc.tauA, TauAField(g_UnitSystem)) && ok;
    // Only the input flag is written, since design conditions have no result stage here.
    SetFlags(InputPage::DesignConditions, -1, ok ? 1 : 0);
    return ok ? 1 : Invalid("設計条件");
}

int CPageValidators::ValidateGroundWater()
{
    // With groundwater switched off, the levels are not checked at all and no flag is touched.
    if (!g_GroundWaterOn) return 1;
    bool ok = IsInRange(g_GroundWaterTop, kGroundWaterTopField) && IsInRange(g_GroundWaterBottom, kGroundWaterBottomField) &&
              IsInRange(g_WaterUnitWeight, kStoredWaterUnitWeightField);
    ok = IsGroundWaterBottomBelowTop(g_GroundWaterTop, g_GroundWaterBottom) && ok;
    return ok ? 1 : Invalid("地下水位");
}

int CPageValidators::ValidateSoilConditions()
{
    // The depth is checked only while constant pressure below it is chosen.
    if (g_ConstantPressureBelow && !IsInRange(g_ConstantPressureDepth, kConstantPressureDepthField)) return Invalid("土質条件");
    return 1;
}

int CPageValidators::ValidateSoilLayers()
{
    const DesignConditions& dc = g_DesignConditions;
    const int n = g_SoilLayerCount;
    // An empty table, or one over kMaxSoilLayers, fails before any layer is read.
    bool ok = n > 0 && n <= kMaxSoilLayers;
    for (int i = 0; ok && i < n; ++i) {
        const SoilLayer& layer = g_SoilLayers[i];
        ok = IsInRange(layer.bottomDepth, kSoilDepthField) && IsInRange(layer.wetUnitWeight, kWetUnitWeightField) &&
             IsInRange(layer.submergedUnitWeight, kSubmergedUnitWeightField) && IsInRange(layer.cohesion, kCohesionField);
        // Bottoms must strictly increase: layers at 2.0, 5.0 and 5.0 fail at the third.
        if (i > 0) ok = ok && layer.bottomDepth > g_SoilLayers[i - 1].bottomDepth;
        // The at-rest method checks each layer's coefficient; every other method checks the two
        // friction angles instead.
        if (g_EarthPressureMethod == EarthPressureMethod::AtRest)
            ok = ok && IsInRange(layer.atRestCoefficient, kAtRestCoefficientField);
        else
            ok = ok && IsInRange(layer.frictionAngle, kFrictionAngleField) && IsInRange(layer.wallFrictionAngle, kWallFrictionAngleField);
    }
    // Guarded by the same count range, so g_SoilLayers[n - 1] is read only for a valid n.
    if (n > 0 && n <= kMaxSoilLayers) ok = DoLayersReachShaftBottom(g_SoilLayers[n - 1].bottomDepth, dc) && ok;
    ok = IsInRange(dc.surcharge, kSurchargeField) && ok;
    if (!ok) {
        // Clearing Pressures as well keeps the later pages that require valid pressures closed.
        SetFlags(InputPage::SoilLayers, ResultStage::Pressures, 0);
        return Invalid("土層");
    }

    // Hand-corrected pressures stay where their depths still are, as on the pages; otherwise the
    // computed ones are adopted. A file or a store that recomputed nothing (a new γw alone, then
    // a new water level) can leave corrections on segments that exist no more.
    const StoredPressureFit fit = RunPressureChainOnStoredSegments();
    SetFlags(InputPage::SoilLayers, ResultStage::Pressures, 1);
    if (g_UseCorrectedPressure && fit.unfit > 0) {
        // What was computed from the old segments no longer stands, and nothing is computed
        // from the adopted ones before the user has seen them on the correction page.
        Ask(kCorrectionsReplacedNotice, nullptr, MB_OK | MB_ICONEXCLAMATION);
        // Every stage from ResultStage::OuterFrame to the last is marked invalid, so the pages
        // needing those results close until they are validated again.
        for (int stage = ResultStage::OuterFrame; stage < kResultStages; ++stage) g_ResultsValid[stage] = 0;
        // While this is set, ValidateEarthPressureCorrection fails at its first line.
        m_bPressuresToConfirm = TRUE;
    }
    return 1;
}

int CPageValidators::ValidateEarthPressureCorrection()
{
    if (m_bPressuresToConfirm) return Invalid("土圧強度の修正");
    const int n = g_EarthPressureCount;
    // A count outside 0..kMaxPressureSegments fails before the array is read.
    if (n < 0 || n > kMaxPressureSegments) return Invalid("土圧強度の修正");
    // Without corrections in use, the adopted pressures are not range-checked here.
    if (g_UseCorrectedPressure) {
        bool ok = true;
        for (int i = 0; i < n; ++i)
            ok = IsInRange(g_AdoptedEarthPressures[i].pTop, kCorrectedPressureField) &&
                 IsInRange(g_AdoptedEarthPressures[i].pBottom, kCorrectedPressureField) && ok;
        if (!ok) return Invalid("土圧強度の修正");
    }
    // Reached with corrections off or all of them in range; this validator writes no flag.
    RecomputeLateralPressure();
    return 1;
}

// ---- outer frame ---------------------------------------------------------------------------

BOOL CPageValidators::AcceptNonStandardSections()
{
    const SpecialDesignQuestion& ask = TheSpecialDesignQuestion();
    // No question is asked for a rectangular shaft, without a document, when the document already
    // holds special sections, or while no question is installed. In all of these cases the
    // sections are accepted.
    if (g_ShaftShape == ShaftShape::Rectangular || !m_doc || m_doc->m_bSpecialSections != 0 || !ask) return TRUE;
    int special = 0;
    int bad = 0;
    // Plate thickness is checked first. bad receives the index of the offending section, whose
    // depth range and plate thickness go into the question.
    if (!CheckStandardPlateThickness(g_OuterFrames, g_OuterFrameCount, &bad)) {
        const OuterFrame& f = g_OuterFrames[bad];
        // Refusing returns FALSE and leaves m_bSpecialSections as it was.
        if (ask(0, f.zTop, f.zBottom, g_LinerPlates[f.linerPlate].thickness) != IDOK) return FALSE;
        special = 1;
    }
    // Skipped once the plates have already made the design special, so the user is asked at most
    // once.
    if (!special && !CheckStandardRingMember(g_OuterFrames, g_OuterFrameCount, &bad)) {
        const OuterFrame& f = g_OuterFrames[bad];
        if (ask(1, f.zTop, f.zBottom, g_SteelSections[f.ringSection].height) != IDOK) return FALSE;
        special = 1;
    }
    // This is 0 when both checks passed and 1 once the user accepted a non-standard section.
    m_doc->m_bSpecialSections = special;
    return TRUE;
}

int CPageValidators::ValidateOuterFrame()
{
    const DesignConditions& dc = g_DesignConditions;
    const int n = g_OuterFrameCount;
    bool ok = n > 0 && n <= kMaxOuterFrames;
    if (ok) {
        // The tops and lengths follow from the bottoms, whatever the file held.
        for (int i = 0; i < n; ++i) {
            OuterFrame& f = g_OuterFrames[i];
            // For example, a top depth of 0.5 with bottoms 3.0 and 6.0 gives tops 0.5 and 3.0 and
            // lengths 2.5 and 3.0. These are rewritten before any check, so even a failing table
            // keeps the derived values.
            f.zTop = i == 0 ? dc.topDepth : g_OuterFrames[i - 1].zBottom;
            f.length = f.zBottom - f.zTop;
        }
        for (int i = 0; i < n; ++i) {
            const OuterFrame& f = g_OuterFrames[i];
            ok = IsInRange(f.zBottom, kStoredFrameDepthField) && IsLoadedLinerPlate(f.linerPlate) && ok;
            // A ring spreads its section over its pitch: the pitch must be a length.
            if (f.ringSection != -1) ok = IsLoadedSteelSection(f.ringSection) && IsInRange(f.ringPitch, kStoredRingPitchField) && ok;
            // Bottoms must strictly increase and all lie below the shaft top, and the last one
            // must pass IsAtShaftBottom.
            if (i > 0) ok = f.zBottom > g_OuterFrames[i - 1].zBottom && ok;
            ok = f.zBottom > dc.topDepth && ok;
        }
        ok = IsAtShaftBottom(g_OuterFrames[n - 1].zBottom, dc) && ok;
        // A rectangular shaft's stored beam distance is used as it stands unless it is 0 (not
        // entered: the frame takes its own), so it must be one the outer-frame page accepts.
        const double d = g_VerticalBeamSpacing;
        if (g_ShaftShape == ShaftShape::Rectangular && g_VerticalBeamsPerSide != 0 && d != 0.0)
            ok = !IsBeamDistanceTooSmall(d) && !IsBeamDistanceTooLarge(d, dc.longSide) && ok;
    }
    if (!ok) {
        SetFlags(InputPage::OuterFrame, ResultStage::OuterFrame, 0);
        return Invalid("外枠");
    }
    // A refused special-design question clears the flags and returns 0 without the invalid-input
    // message.
    if (!AcceptNonStandardSections()) {
        SetFlags(InputPage::OuterFrame, ResultStage::OuterFrame, 0);
        return 0;
    }

    ComputeOuterFrame();

    if (g_ShaftShape == ShaftShape::Circular) {
        for (int i = 0; i < n; ++i) {
            // The test is negated, so a NaN stress is skipped just like a non-negative one.
            if (!(g_OuterFrameResults[i].plateStress < 0)) continue;
            CString question;
            question.Format("外枠区間[%2d]の最大曲げモーメントが負の値になります。\n関連される値が不正な値として表示される場合があります。\n"
                            "外枠の再設定を行いますか？",
                            i + 1);
            if (Ask(question, "計算不可", MB_YESNO | MB_ICONEXCLAMATION) == IDYES) {
                SetFlags(InputPage::OuterFrame, ResultStage::OuterFrame, 0);
                return 0;
            }
            // Only the first section with a negative stress is asked about; answering no accepts
            // the page without asking about the rest.
            break;
        }
    }
    // A rectangular shaft without beams records whether any section has a ring, recomputed from
    // scratch on every pass.
    if (g_ShaftShape == ShaftShape::Rectangular && g_VerticalBeamsPerSide == 0) {
        g_HasReinforcementRings = 0;
        for (int i = 0; i < n; ++i)
            if (g_OuterFrames[i].ringSection != -1) g_HasReinforcementRings = 1;
    }
    // More than two beams per side forces wales on. ValidateWales fails such a shaft if g_NoWales
    // is 1.
    if (g_VerticalBeamsPerSide > 2) g_NoWales = 0;
    SetFlags(InputPage::OuterFrame, ResultStage::OuterFrame, 1);
    return 1;
}

// ---- reinforcement joints ------------------------------------------------------------------

int CPageValidators::ValidateJointPositions()
{
    const int count = g_JointCount;
    bool ok = IsJointCount(count);
    // The entry counts follow the joint count: 4 checks 2 long and 2 short positions, and 8 checks
    // 4 and 4. Any other count checks 4 long and 2 short, with IsJointCount having already decided
    // ok.
    const int longEntries = count == 4 ? 2 : 4;
    const int shortEntries = count == 8 ? 4 : 2;
    // mm in SI units, cm in conventional units: the range the joint-position page admits.
    const InputField& position = JointPositionField(g_UnitSystem);
    for (int i = 0; i < longEntries; ++i) ok = IsInRange(g_JointPositionsLong[i], position) && ok;
    for (int i = 0; i < shortEntries; ++i) ok = IsInRange(g_JointPositionsShort[i], position) && ok;
    if (!ok) {
        SetFlags(InputPage::JointPositions, -1, 0);
        return Invalid("継手位置");
    }
    ComputeJointPositions();
    SetFlags(InputPage::JointPositions, -1, 1);
    return 1;
}

int CPageValidators::ValidateReinforcementJoints()
{
    bool ok = true;
    // Only sections with a ring are checked, so a shaft with no ringed section passes and is still
    // computed; the loop stops at kMaxOuterFrames.
    for (int i = 0; i < g_OuterFrameCount && i < kMaxOuterFrames; ++i) {
        if (g_OuterFrames[i].ringSection == -1) continue;
        const JointPlate& plate = g_JointPlates[i];
        const JointBolts& bolts = g_JointBolts[i];
        ok = IsInRange(plate.width, kJointPlateWidthField) && IsInRange(plate.thickness, kJointPlateThicknessField) &&
             IsInRange(plate.holeDiameter, kBoltHoleDiameterField) && HasJointPlateNetWidth(plate.width, plate.holeDiameter) && ok;
        ok = IsInRange(bolts.boltCount, kBoltCountField) &&
             IsInRange(bolts.boltArea, BoltAreaField(g_UnitSystem)) && ok;
    }
    if (!ok) {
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
    const DesignConditions& dc = g_DesignConditions;
    const int n = g_StrutDepthCount;
    // The row count must lie in 1..kMaxStrutDepths, and the loop stops at the first failing row.
    bool ok = n > 0 && n <= kMaxStrutDepths;
    int concreteRows = 0;
    for (int i = 0; ok && i < n; ++i) {
        const StrutDepth& row = g_StrutDepths[i];
        ok = IsInRange(row.depth, kStrutDepthField) && IsNotAboveShaftTop(row.depth, dc) && ok;
        // Equal depths pass: two supports may share a level.
        if (i > 0) ok = row.depth >= g_StrutDepths[i - 1].depth && ok;
        if (row.kind == SupportKind::LevellingConcrete) ++concreteRows;
    }
    // Runs only while ok holds, so n - 1 indexes a real row; at most one levelling concrete row is
    // allowed.
    if (ok) ok = IsNotBelowShaftBottom(g_StrutDepths[n - 1].depth, dc) && concreteRows <= 1;
    if (!ok) {
        SetFlags(InputPage::StrutDepths, -1, 0);
        return Invalid("切梁深度");
    }
    // One strut level per strut row, in table order; the members of each level stay.
    int levels = 0;
    // For example, rows of strut 2.0, levelling concrete 3.5 and strut 4.0 give levels 2.0 and 4.0
    // and a count of 2; only each level's depth field is written.
    for (int i = 0; i < n; ++i)
        if (g_StrutDepths[i].kind == SupportKind::Strut) g_StrutLevels[levels++].depth = g_StrutDepths[i].depth;
    g_StrutLevelCount = levels;
    SetFlags(InputPage::StrutDepths, -1, 1);
    return 1;
}

int CPageValidators::ValidateConstructionSteps()
{
    const DesignConditions& dc = g_DesignConditions;
    const int nSteps = g_ConstructionStepCount, nRows = g_StrutDepthCount;
    // Requiring nRows to be at most kMaxStrutDepths keeps the index into everyRowInstalled in
    // range.
    bool ok = nSteps > 0 && nSteps <= kMaxConstructionSteps && nRows <= kMaxStrutDepths;
    bool everyRowInstalled[kMaxStrutDepths] = {};
    for (int s = 0; ok && s < nSteps; ++s) {
        const ConstructionStep& step = g_ConstructionSteps[s];
        const double depth = step.excavationDepth;
        ok = IsInRange(depth, kExcavationDepthField) && !step.name.IsEmpty() && IsNotAboveShaftTop(depth, dc) &&
             IsNotBelowShaftBottom(depth, dc) && ok;
        int installed = 0, lastInstalled = -1;
        for (int k = 0; k < nRows; ++k) {
            if (!step.installed[k]) continue;
            ++installed;
            lastInstalled = k;
            everyRowInstalled[k] = true;
            // An installed support must be at or above the step's excavation depth: an excavation
            // depth of 5.0 admits rows at 5.0 or shallower.
            ok = depth >= g_StrutDepths[k].depth && ok;
        }
        ok = installed > 0 && ok;
        // A single support must be a strut above the excavation level: the vertical beam needs
        // a span.
        if (installed == 1) {
            const StrutDepth& row = g_StrutDepths[lastInstalled];
            ok = row.kind == SupportKind::Strut && !IsSameDepth(depth, row.depth) && ok;
        }
    }
    // Every strut-depth row must be installed by at least one step; a row that is never installed
    // fails the page.
    for (int k = 0; ok && k < nRows; ++k) ok = everyRowInstalled[k];
    if (!ok) {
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
    if (!IsLoadedSteelSection(g_VerticalBeamSection) || !ComputeStoredVerticalBeam()) {
        SetFlags(InputPage::VerticalBeam, ResultStage::VerticalBeam, 0);
        return Invalid("縦梁");
    }
    SetFlags(InputPage::VerticalBeam, ResultStage::VerticalBeam, 1);
    return 1;
}

int CPageValidators::ValidateWales()
{
    // Fails a shaft with more than two beams per side that is marked as having no wales, a state
    // ValidateOuterFrame resets.
    bool ok = !(g_VerticalBeamsPerSide > 2 && g_NoWales == 1) && g_StrutLevelCount >= 0 &&
              g_StrutLevelCount <= kMaxWaleStrutLevels;
    // With no wales, nothing beyond the level count is checked, yet the wales are still computed
    // below.
    if (ok && g_NoWales == 0) {
        for (int i = 0; i < g_StrutLevelCount; ++i)
            ok = IsLoadedSteelSection(g_StrutLevels[i].waleSection) && IsInRange(g_StrutLevels[i].waleCount, kMemberStackField) && ok;
        ok = IsInRange(g_StrutsInPlan, kStrutsInPlanField) && ok;
        ok = IsInRange(g_StrutEccentricity, kStrutEccentricityField) && ok;
        // Two struts in plan skip the spacing check. Otherwise each of the g_StrutsInPlan - 1
        // spacings is range-checked, and together they must pass DoStrutSpacingsAddUp against
        // length.
        if (ok && g_StrutsInPlan != 2) {
            // The spacings of the struts in plan add up to the wale's length.
            const double length = StrutSpacingTotal(g_VerticalBeamLayout, g_StrutEccentricity);
            for (int i = 0; i < g_StrutsInPlan - 1; ++i) ok = IsInRange(g_StrutSpacings[i], kStrutSpacingField) && ok;
            ok = DoStrutSpacingsAddUp(g_StrutSpacings, g_StrutsInPlan - 1, length) && ok;
        }
    }
    if (!ok) {
        SetFlags(InputPage::Wales, ResultStage::Wales, 0);
        return Invalid("腹起し");
    }
    ComputeStoredWales();
    SetFlags(InputPage::Wales, ResultStage::Wales, 1);
    return 1;
}

int CPageValidators::ValidateStruts()
{
    bool ok = g_StrutLevelCount >= 0 && g_StrutLevelCount <= kMaxWaleStrutLevels;
    // The stack count multiplies the strut's area, with wales too: no count, no strut.
    for (int i = 0; ok && i < g_StrutLevelCount; ++i)
        ok = IsLoadedSteelSection(g_StrutLevels[i].strutSection) && IsInRange(g_StrutLevels[i].strutCount, kMemberStackField);
    if (!ok) {
        SetFlags(InputPage::Struts, ResultStage::Struts, 0);
        return Invalid("切梁");
    }
    ComputeStoredStruts();
    SetFlags(InputPage::Struts, ResultStage::Struts, 1);
    return 1;
}

int CPageValidators::ValidateLevellingConcrete()
{
    // With no levelling concrete row, the page passes untouched: no flag is written and nothing is
    // computed.
    if (!HasLevellingConcreteRow()) return 1;
    const double* c = g_LevellingConcrete;
    // The three stored values are checked in order against the thickness, reduction and stress
    // fields.
    if (!IsInRange(c[0], kStoredConcreteThicknessField) || !IsInRange(c[1], kConcreteReductionField) ||
        !IsInRange(c[2], kStoredConcreteStressField)) {
        SetFlags(InputPage::LevellingConcrete, ResultStage::LevellingConcrete, 0);
        return Invalid("均しｺﾝｸﾘｰﾄ");
    }
    ComputeStoredLevellingConcrete();
    SetFlags(InputPage::LevellingConcrete, ResultStage::LevellingConcrete, 1);
    return 1;
}
