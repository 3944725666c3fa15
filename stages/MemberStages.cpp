#include "stages/MemberStages.h"

#include <algorithm>

#include "calc/Mevanto.h"
#include "model/CatalogueIndex.h"
#include "model/ProjectModel.h"

BOOL WaleMembersLoaded(int noWales, int count, const WaleStrutLevel* levels)
{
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
    std::copy(g_StrutSpacings, g_StrutSpacings + kMaxStrutSpacings, spacings);
    return CalcHbeamAuto(g_VerticalBeamSection, g_WaleCandidateCount, g_WaleCandidates, g_WaleMaxStack, nLevels,
                         g_StrutEccentricity, g_StrutsInPlan, g_VerticalBeamLayout, spacings, g_VerticalBeamsPerSide,
                         g_VerticalBeamSpacing, &g_DesignConditions, g_StrutDepthCount, g_StrutDepths,
                         g_ConstructionStepCount, g_ConstructionSteps, g_OuterFrameCount, g_OuterFrameResults,
                         g_SlopeDeflectionResults, g_VerticalBeamResults, g_SteelSections, choice);
}

// ---- struts ----------------------------------------------------------------------------------

void ComputeStruts(int nLevels, WaleStrutLevel* levels, StrutResult* results, StrutResult* envelope)
{
    CalcKbeam(g_NoWales, nLevels, levels, g_VerticalBeamSection, &g_DesignConditions, g_ConstructionStepCount,
              g_ConstructionSteps, g_OuterFrameCount, g_OuterFrames, g_VerticalBeamResults, &g_WaleResults[0][0],
              g_WaleCounts, &g_WaleDepths[0][0], results, envelope, g_LinerPlates, g_SteelSections);
}

void ComputeStoredStruts() { ComputeStruts(g_StrutLevelCount, g_StrutLevels, &g_StrutResults[0][0], g_StrutEnvelope); }

void RecomputeValidStruts()
{
    if (!g_ResultsValid[ResultStage::Struts]) return;
    // Struts that cannot be computed again keep results of the former members: not valid.
    if (!StrutMembersLoaded(g_StrutLevelCount, g_StrutLevels)) {
        g_ResultsValid[ResultStage::Struts] = 0;
        return;
    }
    ComputeStoredStruts();
}

int DesignStruts(WaleStrutLevel* choice)
{
    return CalcKbeamAuto(g_NoWales, g_StrutCandidateCount, g_StrutCandidates, g_StrutMaxStack, g_StrutLevelCount,
                         g_VerticalBeamSection, &g_DesignConditions, g_ConstructionStepCount, g_ConstructionSteps,
                         g_OuterFrameCount, g_OuterFrames, g_VerticalBeamResults, &g_WaleResults[0][0], g_WaleCounts,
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
