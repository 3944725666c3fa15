#include "tests/dialogs/StrutPageFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "calc/Enums.h"
#include "calc/Mevanto.h"

void StrutPageTest::SetUp()
{
    OuterFramePageTest::SetUp();
}

void StrutPageTest::UseShaft(int shape)
{
    const bool oval = shape == ShaftShape::Oval;
    UseShape(shape, oval ? 4 : 1);
    g_DesignConditions.shaftDepth = 10.0;
    g_NoWales = oval ? 0 : 1;
    g_VerticalBeamSpacing = oval ? 0.0 : 2.0;
    g_StrutsInPlan = 2;
    StoreRows({{4.0, Plate32, -1, 0}, {10.0, Plate40, H125, 1.0}});
    const int n = g_OuterFrameCount;
    CalcPhSwaku(g_SoilLayerCount, g_SoilLayers, g_DesignConditions.surcharge, g_EarthPressureMethod, g_GroundWaterOn,
                g_GroundWaterTop, g_GroundWaterBottom, g_WaterUnitWeight, g_UseCorrectedPressure, g_ConstantPressureBelow,
                g_ConstantPressureDepth, n, g_OuterFrames, g_LateralPressureCount, g_LateralPressures, g_FrameDesignPressures);
    CalcSwaku(g_ShaftShape, n, g_OuterFrames, &g_DesignConditions, g_FrameDesignPressures, g_BendingCompressionCheck,
              g_CompressionCheckMode, g_VerticalBeamsPerSide, g_OuterFrameResults, g_SlopeDeflectionResults,
              g_SlopeDeflectionTerms, g_ClosedFormFrameForces, g_ClosedFormFrameTerms, &g_FrameRadius,
              &g_VerticalBeamSpacing, &g_FrameRatioK, &g_OvalHalfStraightLength, g_LinerPlates, g_SteelSections);
    g_ResultsValid[ResultStage::OuterFrame] = 1;
    g_InputDone[InputPage::OuterFrame] = 1;
}

void StrutPageTest::StoreDepths(std::initializer_list<Depth> rows, int strutSection, int strutCount, int waleCount)
{
    g_StrutDepthCount = 0;
    g_StrutLevelCount = 0;
    for (const Depth& row : rows) {
        g_StrutDepths[g_StrutDepthCount++] = StrutDepth{row.depth, row.kind};
        if (row.kind != SupportKind::Strut) continue;
        g_StrutLevels[g_StrutLevelCount++] = WaleStrutLevel{row.depth, H150, strutSection, waleCount, strutCount};
    }
    g_InputDone[InputPage::StrutDepths] = 1;
}

void StrutPageTest::StoreSteps(std::initializer_list<Step> steps)
{
    g_ConstructionStepCount = 0;
    for (const Step& s : steps) {
        ConstructionStep& step = g_ConstructionSteps[g_ConstructionStepCount++];
        step = ConstructionStep{};
        step.excavationDepth = s.depth;
        step.name = s.name;
        for (int k : s.installed) step.installed[k] = 1;
    }
    g_InputDone[InputPage::ConstructionSteps] = 1;
}

void StrutPageTest::StoreUsualProject(int shape, int strutSection, int strutCount)
{
    UseShaft(shape);
    StoreDepths({{2.0, SupportKind::Strut}, {5.0, SupportKind::Strut}, {8.0, SupportKind::Strut},
                 {10.0, SupportKind::LevellingConcrete}},
                strutSection, strutCount);
    StoreSteps({{4.0, "一次掘削", {0}}, {7.0, "二次掘削", {0, 1}}, {10.0, "最終掘削", {0, 1, 2, 3}}});
    g_VerticalBeamSection = H200;
    ComputeEarlierStages();
}

void StrutPageTest::ComputeEarlierStages()
{
    ASSERT_TRUE(CalcTbeam(g_VerticalBeamSection, g_StrutDepthCount, g_StrutDepths, g_ConstructionStepCount,
                          g_ConstructionSteps, &g_DesignConditions, g_LateralPressureCount, g_LateralPressures,
                          g_FrameDesignPressures, g_OuterFrameCount, g_OuterFrameResults, g_VerticalBeamResults,
                          g_SteelSections, g_VerticalBeamEndSupport));
    CalcHbeam(g_VerticalBeamSection, g_NoWales, g_StrutLevelCount, g_StrutLevels, g_StrutEccentricity, g_StrutsInPlan,
              g_VerticalBeamLayout, g_StrutSpacings, g_VerticalBeamsPerSide, g_VerticalBeamSpacing, &g_DesignConditions,
              g_StrutDepthCount, g_StrutDepths, g_ConstructionStepCount, g_ConstructionSteps, g_OuterFrameCount,
              g_OuterFrameResults, g_SlopeDeflectionResults, g_VerticalBeamResults, &g_WaleResults[0][0], g_WaleEnvelope,
              g_WaleCounts, &g_WaleDepths[0][0], g_SteelSections);
    g_ResultsValid[ResultStage::VerticalBeam] = 1;
    g_ResultsValid[ResultStage::Wales] = 1;
}

StrutPageTest::StrutResults StrutPageTest::LibraryStruts(int count, const WaleStrutLevel* levels)
{
    StrutResults r;
    WaleStrutLevel rows[kMaxWaleStrutLevels];
    std::copy(levels, levels + kMaxWaleStrutLevels, rows);
    DesignConditions dc = g_DesignConditions;
    CalcKbeam(g_NoWales, count, rows, g_VerticalBeamSection, &dc, g_ConstructionStepCount, g_ConstructionSteps,
              g_OuterFrameCount, g_OuterFrames, g_VerticalBeamResults, &g_WaleResults[0][0], g_WaleCounts,
              &g_WaleDepths[0][0], &r.steps[0][0], r.envelope, g_LinerPlates, g_SteelSections);
    return r;
}

void StrutPageTest::ExpectSameStrut(const StrutResult& a, const StrutResult& b)
{
    EXPECT_DOUBLE_EQ(a.axialForce, b.axialForce);
    EXPECT_DOUBLE_EQ(a.stress, b.stress);
    EXPECT_DOUBLE_EQ(a.allowableStress, b.allowableStress);
    EXPECT_EQ(a.ok, b.ok);
    EXPECT_EQ(a.level, b.level);
}
