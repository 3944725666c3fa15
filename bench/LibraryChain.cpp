/*
 * Runs the calculation library's exports straight on one project model, stage by stage: earth,
 * water and lateral pressures first, then the outer frames' design pressures, frame checks and
 * limit depths, the joints of a rectangular frame without vertical beams, and last the vertical
 * beams, wales, struts and levelling concrete. Each call reads arrays that earlier calls wrote
 * into the model, so the order of the calls cannot change. Catalogue data comes from g_LinerPlates
 * and g_SteelSections, not from the model.
 */
#include "bench/LibraryChain.h"

#include "calc/Mevanto.h"

void LibraryChain(ProjectModel& m)
{
    // The library keeps the unit system of the process, which nothing has set in a test that
    // runs first in its program: choose the project's, as the recalculation does.
    SetUnit(m.unitSystem == UnitSystem::SI ? CalcUnit::SI : CalcUnit::Conventional);
    DesignConditions& dc = m.designConditions;
    m.earthPressureCount = CalcPa(m.soilLayerCount, m.soilLayers, m.earthPressures, m.earthPressureCoefficients,
                                  dc.surcharge, m.earthPressureMethod, m.groundWaterOn, m.groundWaterTop,
                                  m.groundWaterBottom, m.constantPressureBelow, m.constantPressureDepth);
    // The water pressure reaches down to the bottom of the last soil layer, so the model needs at
    // least one soil layer here.
    m.hasWaterPressure = CalcPw(m.groundWaterTop, m.groundWaterBottom, m.waterUnitWeight,
                                m.soilLayers[m.soilLayerCount - 1].bottomDepth, &m.waterPressure, m.groundWaterOn);
    // The adopted earth pressures are the computed ones unchanged, so the lateral pressures rest
    // on CalcPa's result alone.
    for (int i = 0; i < m.earthPressureCount; ++i) m.adoptedEarthPressures[i] = m.earthPressures[i];
    m.lateralPressureCount = CalcPh(m.earthPressureCount, m.adoptedEarthPressures, m.hasWaterPressure,
                                    &m.waterPressure, m.lateralPressures);
    // Only zBottom is read from the frames: each frame starts where the one above ends, the first
    // at the design top depth. For example, with top depth 0 and bottoms 6 and 12, zTop becomes 0
    // and 6 and both lengths 6; CalcPhSwaku and CalcSwaku need these values.
    for (int i = 0; i < m.outerFrameCount; ++i) {
        m.outerFrames[i].zTop = i == 0 ? dc.topDepth : m.outerFrames[i - 1].zBottom;
        m.outerFrames[i].length = m.outerFrames[i].zBottom - m.outerFrames[i].zTop;
    }
    CalcPhSwaku(m.soilLayerCount, m.soilLayers, dc.surcharge, m.earthPressureMethod, m.groundWaterOn, m.groundWaterTop,
                m.groundWaterBottom, m.waterUnitWeight, 0, m.constantPressureBelow, m.constantPressureDepth,
                m.outerFrameCount, m.outerFrames, m.lateralPressureCount, m.lateralPressures, m.frameDesignPressures);
    CalcSwaku(m.shaftShape, m.outerFrameCount, m.outerFrames, &dc, m.frameDesignPressures, m.bendingCompressionCheck,
              m.compressionCheckMode, m.verticalBeamsPerSide, m.outerFrameResults, m.slopeDeflectionResults,
              m.slopeDeflectionTerms, m.closedFormFrameForces, m.closedFormFrameTerms, &m.frameRadius,
              &m.verticalBeamSpacing, &m.frameRatioK, &m.ovalHalfStraightLength, g_LinerPlates, g_SteelSections);
    // Takes the vertical beam spacing that CalcSwaku has just written into the model, so it must
    // come after it.
    CalcSwakuLimit(m.shaftShape, &dc, m.bendingCompressionCheck, m.compressionCheckMode, m.verticalBeamsPerSide,
                   m.limitDepthRows, m.lateralPressureCount, m.lateralPressures, g_LinerPlates, g_SteelSections,
                   m.verticalBeamSpacing);
    // Joint positions and joint checks are worked out only for a rectangular shaft with no
    // vertical beams.
    if (m.shaftShape == ShaftShape::Rectangular && m.verticalBeamsPerSide == 0) {
        CalcTugitebuPos(m.cornerType, m.outerFrameCount, m.outerFrames, &dc, m.frameDesignPressures,
                        m.closedFormFrameForces, m.jointPositions);
        CalcTugitebu(m.outerFrameCount, m.outerFrames, &dc, m.frameDesignPressures, m.jointCount, m.jointPositionsLong,
                     m.jointPositionsShort, m.jointPlates, m.jointBolts, m.outerFrameResults, m.closedFormFrameForces,
                     m.jointPlateChecks, m.jointBoltChecks);
    }
    // A circular shaft, or a shaft with no vertical beams, stops here and leaves the beam, wale,
    // strut and concrete results as they were.
    if (m.shaftShape == ShaftShape::Circular || m.verticalBeamsPerSide == 0) return;
    // Fills verticalBeamResults, which each of the three later calls reads.
    CalcTbeam(m.verticalBeamSection, m.strutDepthCount, m.strutDepths, m.constructionStepCount, m.constructionSteps,
              &dc, m.lateralPressureCount, m.lateralPressures, m.frameDesignPressures, m.outerFrameCount,
              m.outerFrameResults, m.verticalBeamResults, g_SteelSections, m.verticalBeamEndSupport);
    // The two-dimensional wale arrays are passed as a pointer to their first element, so the
    // library sees them as one flat block.
    CalcHbeam(m.verticalBeamSection, m.noWales, m.strutLevelCount, m.strutLevels, m.strutEccentricity, m.strutsInPlan,
              m.verticalBeamLayout, m.strutSpacings, m.verticalBeamsPerSide, m.verticalBeamSpacing, &dc,
              m.strutDepthCount, m.strutDepths, m.constructionStepCount, m.constructionSteps, m.outerFrameCount,
              m.outerFrameResults, m.slopeDeflectionResults, m.verticalBeamResults, &m.waleResults[0][0],
              m.waleEnvelope, m.waleCounts, &m.waleDepths[0][0], g_SteelSections);
    // Reads the wale results, counts and depths that CalcHbeam has just written.
    CalcKbeam(m.noWales, m.strutLevelCount, m.strutLevels, m.verticalBeamSection, &dc, m.constructionStepCount,
              m.constructionSteps, m.outerFrameCount, m.outerFrames, m.verticalBeamResults, &m.waleResults[0][0],
              m.waleCounts, &m.waleDepths[0][0], &m.strutResults[0][0], m.strutEnvelope, g_LinerPlates,
              g_SteelSections);
    CalcConcrete(m.verticalBeamSpacing, m.levellingConcrete, m.strutDepthCount, m.strutDepths, m.constructionStepCount,
                 m.constructionSteps, m.verticalBeamResults, m.concreteStepFlags, m.concreteResults);
}
