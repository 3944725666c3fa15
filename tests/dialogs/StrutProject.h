// The calculation stages before the struts, run by the library on the project model as the
// outer-frame, vertical-beam and wale pages store them: used by the strut page tests of both
// backends to give the strut pages real earlier results.
#pragma once

#include "calc/Mevanto.h"
#include "model/ProjectModel.h"

// The design pressures and results of the stored outer frame; its results marked valid.
// ComputeVerticalBeamAndWales: the vertical beam and the wales of the stored strut depths,
// steps and levels, both marked valid; false when the library refused the vertical beam (a
// step with fewer than two supports).
inline void ComputeStoredOuterFrame()
{
    const int n = g_OuterFrameCount;
    CalcPhSwaku(g_SoilLayerCount, g_SoilLayers, g_DesignConditions.surcharge, g_EarthPressureMethod, g_GroundWaterOn,
                g_GroundWaterTop, g_GroundWaterBottom, g_WaterUnitWeight, g_UseCorrectedPressure, g_ConstantPressureBelow,
                g_ConstantPressureDepth, n, g_OuterFrames, g_LateralPressureCount, g_LateralPressures, g_FrameDesignPressures);
    CalcSwaku(g_ShaftShape, n, g_OuterFrames, &g_DesignConditions, g_FrameDesignPressures, g_BendingCompressionCheck,
              g_CompressionCheckMode, g_VerticalBeamsPerSide, g_OuterFrameResults, g_SlopeDeflectionResults,
              g_SlopeDeflectionTerms, g_ClosedFormFrameForces, g_ClosedFormFrameTerms, &g_FrameRadius,
              &g_VerticalBeamSpacing, &g_FrameRatioK, &g_OvalHalfStraightLength, g_LinerPlates, g_SteelSections);
    g_ResultsValid[ResultStage::OuterFrame] = 1;
}

inline bool ComputeVerticalBeamAndWales()
{
    if (!CalcTbeam(g_VerticalBeamSection, g_StrutDepthCount, g_StrutDepths, g_ConstructionStepCount, g_ConstructionSteps,
                   &g_DesignConditions, g_LateralPressureCount, g_LateralPressures, g_FrameDesignPressures, g_OuterFrameCount,
                   g_OuterFrameResults, g_VerticalBeamResults, g_SteelSections, g_VerticalBeamEndSupport))
        return false;
    CalcHbeam(g_VerticalBeamSection, g_NoWales, g_StrutLevelCount, g_StrutLevels, g_StrutEccentricity, g_StrutsInPlan,
              g_VerticalBeamLayout, g_StrutSpacings, g_VerticalBeamsPerSide, g_VerticalBeamSpacing, &g_DesignConditions,
              g_StrutDepthCount, g_StrutDepths, g_ConstructionStepCount, g_ConstructionSteps, g_OuterFrameCount,
              g_OuterFrameResults, g_SlopeDeflectionResults, g_VerticalBeamResults, &g_WaleResults[0][0], g_WaleEnvelope,
              g_WaleCounts, &g_WaleDepths[0][0], g_SteelSections);
    g_ResultsValid[ResultStage::VerticalBeam] = 1;
    g_ResultsValid[ResultStage::Wales] = 1;
    return true;
}
