#include <gtest/gtest.h>

#include "model/ProjectModel.h"
#include "tests/document/ModelFixture.h"
#include "tests/support/SampleProjects.h"

using testing_support::BuildEveryFieldDistinctProject;
using model_testing::Sandbox;

TEST(UnitConversion, SiToConventionalOnANewProject)
{
    Sandbox sandbox;
    CZelkoDoc doc;
    doc.OnNewDocument();
    EXPECT_EQ(doc.ConvertUnits(1), 1);
    EXPECT_DOUBLE_EQ(g_DesignConditions.surcharge, 1.0);
    EXPECT_DOUBLE_EQ(g_WaterUnitWeight, 1.0);
    EXPECT_DOUBLE_EQ(g_DesignConditions.sigmaLa, 1800.0);
    EXPECT_DOUBLE_EQ(g_DesignConditions.sigmaHa, 2100.0);
    EXPECT_DOUBLE_EQ(g_DesignConditions.tauA, 2250.0);
    EXPECT_EQ(g_DesignConditions.elasticModulus, 2.1);
    EXPECT_DOUBLE_EQ(g_LevellingConcrete[2], 55.0);
}

TEST(UnitConversion, ThereAndBackGivesTheInputsBackAndDropsResults)
{
    Sandbox sandbox;
    CZelkoDoc doc;
    BuildEveryFieldDistinctProject(doc, ShaftShape::Rectangular, UnitSystem::SI);
    const ProjectModel before = g_ProjectModel;
    const SoilLayer unusedLayer = g_SoilLayers[7];
    doc.ConvertUnits(1);
    EXPECT_NEAR(g_SoilLayers[0].cohesion, before.soilLayers[0].cohesion * 0.1, 1e-12);
    EXPECT_NEAR(g_JointBolts[1].boltArea, before.jointBolts[1].boltArea * 0.01, 1e-12);
    EXPECT_NEAR(g_JointPlates[3].holeDiameter, before.jointPlates[3].holeDiameter * 0.1, 1e-12);
    EXPECT_EQ(g_JointPlates[5].width, before.jointPlates[5].width);  // beyond the frame count
    EXPECT_EQ(g_SoilLayers[7].cohesion, unusedLayer.cohesion);        // beyond the layer count
    // Unused rows of the adopted pressures are converted too.
    EXPECT_NEAR(g_AdoptedEarthPressures[13].pTop, before.adoptedEarthPressures[13].pTop * 0.1, 1e-12);
    EXPECT_NEAR(g_LevellingConcrete[0], before.levellingConcrete[0] * 0.1, 1e-12);
    EXPECT_EQ(g_LevellingConcrete[1], before.levellingConcrete[1]);
    EXPECT_EQ(g_LevellingConcreteThickness, before.levellingConcreteThickness);
    EXPECT_EQ(g_DesignConditions.shortSide, before.designConditions.shortSide);
    EXPECT_EQ(g_StrutSpacings[1], before.strutSpacings[1]);
    for (int valid : g_ResultsValid)
        EXPECT_EQ(valid, 0);
    EXPECT_EQ(g_OuterFrameResults[0].ringName, CString(""));
    EXPECT_EQ(g_LateralPressureCount, 0);
    EXPECT_EQ(g_InputDone[2], before.inputDone[2]);
    EXPECT_EQ(g_LimitDepthRows[4].limitDepth, before.limitDepthRows[4].limitDepth);

    doc.ConvertUnits(0);
    const double relative = 1e-13;
    EXPECT_EQ(g_DesignConditions.elasticModulus, 2.0);
    EXPECT_NEAR(g_DesignConditions.surcharge, before.designConditions.surcharge,
                relative * before.designConditions.surcharge);
    EXPECT_NEAR(g_DesignConditions.tauA, before.designConditions.tauA, relative * before.designConditions.tauA);
    EXPECT_NEAR(g_WaterUnitWeight, before.waterUnitWeight, relative * before.waterUnitWeight);
    EXPECT_NEAR(g_SoilLayers[2].wetUnitWeight, before.soilLayers[2].wetUnitWeight,
                relative * before.soilLayers[2].wetUnitWeight);
    EXPECT_NEAR(g_JointPositionsShort[3], before.jointPositionsShort[3], relative * before.jointPositionsShort[3]);
    EXPECT_NEAR(g_JointBolts[0].boltArea, before.jointBolts[0].boltArea, relative * before.jointBolts[0].boltArea);
    EXPECT_NEAR(g_LevellingConcrete[2], before.levellingConcrete[2], relative * before.levellingConcrete[2]);
}

TEST(UnitConversion, KeepsTheRowsOfTheHandCorrectedEarthPressures)
{
    // The adopted earth pressures are an input; their row count must survive the result reset
    // so that a save right after the conversion still holds them.
    Sandbox sandbox;
    CZelkoDoc doc;
    BuildEveryFieldDistinctProject(doc, ShaftShape::Circular, UnitSystem::SI);
    ASSERT_EQ(g_EarthPressureCount, 3);
    const double corrected = g_AdoptedEarthPressures[2].pTop;
    doc.ConvertUnits(1);
    EXPECT_EQ(g_EarthPressureCount, 3);
    std::string saved = model_testing::SaveProject(doc, sandbox);
    CZelkoDoc other;
    ASSERT_TRUE(model_testing::LoadProject(other, sandbox, saved));
    EXPECT_EQ(g_EarthPressureCount, 3);
    EXPECT_NEAR(g_AdoptedEarthPressures[2].pTop, corrected * 0.1, 1e-12);
}

TEST(UnitConversion, KeepsTheVerticalBeamDistanceOfARectangularShaft)
{
    // A rectangular shaft's distance of its vertical beams from the corner is entered on the
    // outer-frame page (in m in both systems); an oval shaft's spacing is computed and goes
    // with the other results.
    struct Case {
        int shape;
        double expected;
    } cases[] = {
        {ShaftShape::Rectangular, 0.85},
        {ShaftShape::Oval, 0.0},
    };
    for (const Case& c : cases) {
        Sandbox sandbox;
        CZelkoDoc doc;
        BuildEveryFieldDistinctProject(doc, c.shape, UnitSystem::SI);
        g_VerticalBeamsPerSide = 2;
        g_VerticalBeamSpacing = 0.85;
        doc.ConvertUnits(1);
        EXPECT_EQ(g_VerticalBeamSpacing, c.expected) << "shape " << c.shape;
        EXPECT_EQ(g_FrameRatioK, 0.0);  // the computed geometry goes
    }
}
