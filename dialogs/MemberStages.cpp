/*
 * Reruns the wale and strut stages on the project's global inputs and results. ComputeStoredWales
 * always runs CalcHbeam into the global wale results. RecomputeValidStruts reruns CalcKbeam only
 * while the strut results are flagged valid, and clears that flag instead when the strut inputs
 * name members that are not loaded.
 */
#include "dialogs/MemberStages.h"

#include "calc/Mevanto.h"
#include "dialogs/StrutDlg.h"
#include "model/ProjectModel.h"

void ComputeStoredWales()
{
    CalcHbeam(g_VerticalBeamSection, g_NoWales, g_StrutLevelCount, g_StrutLevels, g_StrutEccentricity, g_StrutsInPlan,
              g_VerticalBeamLayout, g_StrutSpacings, g_VerticalBeamsPerSide, g_VerticalBeamSpacing, &g_DesignConditions,
              g_StrutDepthCount, g_StrutDepths, g_ConstructionStepCount, g_ConstructionSteps, g_OuterFrameCount,
              g_OuterFrameResults, g_SlopeDeflectionResults, g_VerticalBeamResults, &g_WaleResults[0][0], g_WaleEnvelope,
              g_WaleCounts, &g_WaleDepths[0][0], g_SteelSections);
}

void RecomputeValidStruts()
{
    // Invalid strut results have nothing to keep current, so the function returns early.
    if (!g_ResultsValid[ResultStage::Struts]) return;
    // Struts that cannot be computed again keep results of the former members: not valid.
    if (!CStrutDlg::CalculationInputsLoaded(g_StrutLevelCount, g_StrutLevels)) {
        g_ResultsValid[ResultStage::Struts] = 0;
        return;
    }
    CalcKbeam(g_NoWales, g_StrutLevelCount, g_StrutLevels, g_VerticalBeamSection, &g_DesignConditions,
              g_ConstructionStepCount, g_ConstructionSteps, g_OuterFrameCount, g_OuterFrames, g_VerticalBeamResults,
              &g_WaleResults[0][0], g_WaleCounts, &g_WaleDepths[0][0], &g_StrutResults[0][0], g_StrutEnvelope,
              g_LinerPlates, g_SteelSections);
}
