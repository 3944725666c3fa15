/*
 * Binds the library's vertical beam, wale, strut and levelling concrete routines to the project's
 * global tables. Each member has a compute call that fills the tables it is given, a Stored
 * variant passing the project's own tables, and, except for the concrete, an automatic design over
 * the stored candidates. The wale, strut and concrete calls read the stored vertical beam results,
 * and the struts also read the stored wale counts and depths. Before CalcKbeam or CalcKbeamAuto
 * runs, HandRowLevels builds a copy of the stored wale results with rebuilt row levels, and a
 * failure there stops the strut run before the library is called.
 */
#include "stages/MemberStages.h"

#include <algorithm>
#include <vector>

#include "calc/Mevanto.h"
#include "model/CatalogueIndex.h"
#include "model/ProjectModel.h"
#include "model/StrutRowLevels.h"

BOOL WaleMembersLoaded(int noWales, int count, const WaleStrutLevel* levels)
{
    // With no wales there is nothing to check, not even the vertical beam. StrutMembersLoaded, by
    // contrast, always checks the beam and takes the wale flag from g_NoWales rather than a
    // parameter.
    if (noWales) return TRUE;
    if (!IsLoadedSteelSection(g_VerticalBeamSection)) return FALSE;
    for (int i = 0; i < count; ++i)
        if (!IsLoadedSteelSection(levels[i].waleSection)) return FALSE;
    return TRUE;
}

BOOL StrutMembersLoaded(int count, const WaleStrutLevel* levels)
{
    if (!IsLoadedSteelSection(g_VerticalBeamSection)) return FALSE;
    for (int i = 0; i < count; ++i) {
        if (!IsLoadedSteelSection(levels[i].strutSection)) return FALSE;
        if (!g_NoWales && !IsLoadedSteelSection(levels[i].waleSection)) return FALSE;
    }
    return TRUE;
}

// ---- vertical beam ---------------------------------------------------------------------------

int ComputeVerticalBeam(int section, int endSupport, VerticalBeamResult* results)
{
    // CalcTbeam's value passes straight through to the caller.
    return CalcTbeam(section, g_StrutDepthCount, g_StrutDepths, g_ConstructionStepCount, g_ConstructionSteps,
                     &g_DesignConditions, g_LateralPressureCount, g_LateralPressures, g_FrameDesignPressures,
                     g_OuterFrameCount, g_OuterFrameResults, results, g_SteelSections, endSupport);
}

int ComputeStoredVerticalBeam()
{
    return ComputeVerticalBeam(g_VerticalBeamSection, g_VerticalBeamEndSupport, g_VerticalBeamResults);
}

int DesignVerticalBeam(int endSupport)
{
    return CalcTbeamAuto(g_VerticalBeamCandidateCount, g_VerticalBeamCandidates, g_StrutDepthCount, g_StrutDepths,
                         g_ConstructionStepCount, g_ConstructionSteps, &g_DesignConditions, g_LateralPressureCount,
                         g_LateralPressures, g_FrameDesignPressures, g_OuterFrameCount, g_OuterFrameResults,
                         g_SteelSections, endSupport);
}

// ---- wales -----------------------------------------------------------------------------------

void ComputeWales(int noWales, int nLevels, WaleStrutLevel* levels, double* spacings, WaleResult* results,
                  WaleResult* envelope, int* counts, double* depths)
{
    CalcHbeam(g_VerticalBeamSection, noWales, nLevels, levels, g_StrutEccentricity, g_StrutsInPlan, g_VerticalBeamLayout,
              spacings, g_VerticalBeamsPerSide, g_VerticalBeamSpacing, &g_DesignConditions, g_StrutDepthCount,
              g_StrutDepths, g_ConstructionStepCount, g_ConstructionSteps, g_OuterFrameCount, g_OuterFrameResults,
              g_SlopeDeflectionResults, g_VerticalBeamResults, results, envelope, counts, depths, g_SteelSections);
}

void ComputeStoredWales()
{
    ComputeWales(g_NoWales, g_StrutLevelCount, g_StrutLevels, g_StrutSpacings, &g_WaleResults[0][0], g_WaleEnvelope,
                 g_WaleCounts, &g_WaleDepths[0][0]);
}

int DesignWales(int nLevels, WaleStrutLevel* choice)
{
    // The spacings are the library's to complete: it works on a copy.
    double spacings[kMaxStrutSpacings];
    // All kMaxStrutSpacings entries are copied, so whatever the design run writes leaves
    // g_StrutSpacings as it was.
    std::copy(g_StrutSpacings, g_StrutSpacings + kMaxStrutSpacings, spacings);
    return CalcHbeamAuto(g_VerticalBeamSection, g_WaleCandidateCount, g_WaleCandidates, g_WaleMaxStack, nLevels,
                         g_StrutEccentricity, g_StrutsInPlan, g_VerticalBeamLayout, spacings, g_VerticalBeamsPerSide,
                         g_VerticalBeamSpacing, &g_DesignConditions, g_StrutDepthCount, g_StrutDepths,
                         g_ConstructionStepCount, g_ConstructionSteps, g_OuterFrameCount, g_OuterFrameResults,
                         g_SlopeDeflectionResults, g_VerticalBeamResults, g_SteelSections, choice);
}

// ---- struts ----------------------------------------------------------------------------------

const char kStrutRowsWithoutLevel[] = "切梁深度の段と施工ステップの切梁が対応しない為、切梁の計算が出来ません。";

BOOL HandRowLevels(int nLevels, const WaleStrutLevel* levels, WaleResult* handed)
{
    // Cells are indexed s·kMaxStrutDepths + j for construction step s and installed row j. For
    // example, step 1, row 2 is cell kMaxStrutDepths + 2.
    int rowLevels[kInstalledRowCells];
    if (!InstalledRowLevels(g_ProjectModel, nLevels, levels, rowLevels)) return FALSE;
    // handed starts as a full copy of the stored wale results, and only the level is then
    // overwritten, in the first g_WaleCounts[s] rows of each step.
    std::copy(&g_WaleResults[0][0], &g_WaleResults[0][0] + kInstalledRowCells, handed);
    // The step count is clamped to 0 through kMaxConstructionSteps, so a negative count loops zero
    // times and an oversized one stops at the table's end.
    const int nSteps = std::clamp(g_ConstructionStepCount, 0, (int)kMaxConstructionSteps);
    for (int s = 0; s < nSteps; ++s)
        for (int j = 0; j < g_WaleCounts[s]; ++j) handed[s * kMaxStrutDepths + j].level = rowLevels[s * kMaxStrutDepths + j];
    return TRUE;
}

BOOL ComputeStruts(int nLevels, WaleStrutLevel* levels, StrutResult* results, StrutResult* envelope)
{
    // The handed copy lives only for this call, so the stored wale results keep their own levels.
    std::vector<WaleResult> handed(kInstalledRowCells);
    if (!HandRowLevels(nLevels, levels, handed.data())) return FALSE;
    CalcKbeam(g_NoWales, nLevels, levels, g_VerticalBeamSection, &g_DesignConditions, g_ConstructionStepCount,
              g_ConstructionSteps, g_OuterFrameCount, g_OuterFrames, g_VerticalBeamResults, handed.data(),
              g_WaleCounts, &g_WaleDepths[0][0], results, envelope, g_LinerPlates, g_SteelSections);
    return TRUE;
}

BOOL ComputeStoredStruts()
{
    return ComputeStruts(g_StrutLevelCount, g_StrutLevels, &g_StrutResults[0][0], g_StrutEnvelope);
}

BOOL RecomputeValidStruts()
{
    // Results that are not valid are left alone. TRUE here and after marking them not valid for
    // unloaded members: FALSE comes only from a failed recomputation.
    if (!g_ResultsValid[ResultStage::Struts]) return TRUE;
    // Struts that cannot be computed again keep results of the former members: not valid.
    if (!StrutMembersLoaded(g_StrutLevelCount, g_StrutLevels)) {
        g_ResultsValid[ResultStage::Struts] = 0;
        return TRUE;
    }
    if (ComputeStoredStruts()) return TRUE;
    g_ResultsValid[ResultStage::Struts] = 0;
    return FALSE;
}

int DesignStruts(WaleStrutLevel* choice)
{
    std::vector<WaleResult> handed(kInstalledRowCells);
    // When the row levels cannot be built, the library is not called and choice is left as it was.
    if (!HandRowLevels(g_StrutLevelCount, choice, handed.data())) return -1;
    return CalcKbeamAuto(g_NoWales, g_StrutCandidateCount, g_StrutCandidates, g_StrutMaxStack, g_StrutLevelCount,
                         g_VerticalBeamSection, &g_DesignConditions, g_ConstructionStepCount, g_ConstructionSteps,
                         g_OuterFrameCount, g_OuterFrames, g_VerticalBeamResults, handed.data(), g_WaleCounts,
                         &g_WaleDepths[0][0], g_LinerPlates, g_SteelSections, choice);
}

// ---- levelling concrete ----------------------------------------------------------------------

void ComputeLevellingConcrete(double* values, int* stepFlags, ConcreteResult* results)
{
    CalcConcrete(g_VerticalBeamSpacing, values, g_StrutDepthCount, g_StrutDepths, g_ConstructionStepCount,
                 g_ConstructionSteps, g_VerticalBeamResults, stepFlags, results);
}

void ComputeStoredLevellingConcrete()
{
    ComputeLevellingConcrete(g_LevellingConcrete, g_ConcreteStepFlags, g_ConcreteResults);
}
