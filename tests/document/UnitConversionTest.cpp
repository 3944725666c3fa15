/*
 * Tests ConvertUnits, which rescales the global project model in place: argument 1 converts to
 * conventional units, 0 converts back to SI. Each test builds a project through a fresh document,
 * converts it, and reads the converted values straight from the globals that document fills. Only
 * some fields are scaled. Lengths in metres and rows past their table counts are left alone, and
 * most results are dropped. The scaled values must equal the exact double of their decimal product
 * in both directions.
 */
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
    // The return value is checked along with the values. On a new project the stresses come out
    // ten times their SI value, the same factor the last test uses (175.3 to 1753.0).
    EXPECT_EQ(doc.ConvertUnits(1), 1);
    EXPECT_DOUBLE_EQ(g_DesignConditions.surcharge, 1.0);
    EXPECT_DOUBLE_EQ(g_WaterUnitWeight, 1.0);
    EXPECT_DOUBLE_EQ(g_DesignConditions.sigmaLa, 1800.0);
    EXPECT_DOUBLE_EQ(g_DesignConditions.sigmaHa, 2100.0);
    EXPECT_DOUBLE_EQ(g_DesignConditions.tauA, 2250.0);
    // Compared exactly because the modulus is set to a fixed value for each system, not scaled.
    // Converting back gives 2.0, not the 2.1 the SI project started with.
    EXPECT_EQ(g_DesignConditions.elasticModulus, 2.1);
    EXPECT_DOUBLE_EQ(g_LevellingConcrete[2], 55.0);
}

TEST(UnitConversion, ThereAndBackGivesTheInputsBackAndDropsResults)
{
    Sandbox sandbox;
    CZelkoDoc doc;
    BuildEveryFieldDistinctProject(doc, ShaftShape::Rectangular, UnitSystem::SI);
    // A full copy of the model taken before converting, so each field can be compared with its
    // original value.
    const ProjectModel before = g_ProjectModel;
    // Layer 7 lies beyond the built project's layer count, so its cohesion must come through
    // unconverted.
    const SoilLayer unusedLayer = g_SoilLayers[7];
    doc.ConvertUnits(1);
    // Cohesion and hole diameter scale by 0.1. Bolt area scales by 0.01, the square of the length
    // factor.
    EXPECT_NEAR(g_SoilLayers[0].cohesion, before.soilLayers[0].cohesion * 0.1, 1e-12);
    EXPECT_NEAR(g_JointBolts[1].boltArea, before.jointBolts[1].boltArea * 0.01, 1e-12);
    EXPECT_NEAR(g_JointPlates[3].holeDiameter, before.jointPlates[3].holeDiameter * 0.1, 1e-12);
    // Rows past the frame count and the layer count are skipped. The adopted pressure rows are the
    // exception and are converted in full.
    EXPECT_EQ(g_JointPlates[5].width, before.jointPlates[5].width);  // beyond the frame count
    EXPECT_EQ(g_SoilLayers[7].cohesion, unusedLayer.cohesion);        // beyond the layer count
    // Unused rows of the adopted pressures are converted too.
    EXPECT_NEAR(g_AdoptedEarthPressures[13].pTop, before.adoptedEarthPressures[13].pTop * 0.1, 1e-12);
    EXPECT_NEAR(g_LevellingConcrete[0], before.levellingConcrete[0] * 0.1, 1e-12);
    // These fields keep their values exactly: the conversion does not touch them.
    EXPECT_EQ(g_LevellingConcrete[1], before.levellingConcrete[1]);
    EXPECT_EQ(g_LevellingConcreteThickness, before.levellingConcreteThickness);
    EXPECT_EQ(g_DesignConditions.shortSide, before.designConditions.shortSide);
    EXPECT_EQ(g_StrutSpacings[1], before.strutSpacings[1]);
    // Results are dropped: every result flag becomes 0, ring names are cleared and the lateral
    // pressure count goes to 0. Input-done flags and limit-depth rows are inputs and are kept.
    for (int valid : g_ResultsValid)
        EXPECT_EQ(valid, 0);
    EXPECT_EQ(g_OuterFrameResults[0].ringName, CString(""));
    EXPECT_EQ(g_LateralPressureCount, 0);
    EXPECT_EQ(g_InputDone[2], before.inputDone[2]);
    EXPECT_EQ(g_LimitDepthRows[4].limitDepth, before.limitDepthRows[4].limitDepth);

    doc.ConvertUnits(0);
    // The tolerance is relative to each original value because the built project's values are
    // arbitrary. The round trip is only required to be exact for the decimal cases in the last
    // test.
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
    // The circular project built for SI holds three hand-corrected pressure rows.
    ASSERT_EQ(g_EarthPressureCount, 3);
    const double corrected = g_AdoptedEarthPressures[2].pTop;
    doc.ConvertUnits(1);
    EXPECT_EQ(g_EarthPressureCount, 3);
    std::string saved = model_testing::SaveProject(doc, sandbox);
    CZelkoDoc other;
    ASSERT_TRUE(model_testing::LoadProject(other, sandbox, saved));
    EXPECT_EQ(g_EarthPressureCount, 3);
    // The saved and reloaded pressure is the SI value scaled by 0.1.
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
        // Set after building so that both shapes convert the same 0.85. Only the rectangular shaft
        // keeps it, because there it is an input in metres.
        g_VerticalBeamSpacing = 0.85;
        doc.ConvertUnits(1);
        EXPECT_EQ(g_VerticalBeamSpacing, c.expected) << "shape " << c.shape;
        // The frame ratio is computed geometry, so it is cleared for both shapes.
        EXPECT_EQ(g_FrameRatioK, 0.0);  // the computed geometry goes
    }
}

TEST(UnitConversion, EveryConvertedValueIsItsDecimalProductBothWays)
{
    // Values whose plain binary product leaves a remainder (18.4 * 0.1 is 1.8399999999999999);
    // each must become exactly the double of its decimal product, and come back exactly.
    struct Case {
        const char* field;
        double* value;
        double si, conventional;
    } cases[] = {
        {"γw", &g_WaterUnitWeight, 9.81, 0.981},
        {"γt", &g_SoilLayers[0].wetUnitWeight, 18.4, 1.84},
        {"γ'", &g_SoilLayers[1].submergedUnitWeight, 8.7, 0.87},
        {"c", &g_SoilLayers[1].cohesion, 12.3, 1.23},
        {"corrected p top", &g_AdoptedEarthPressures[0].pTop, 35.7, 3.57},
        {"corrected p bottom", &g_AdoptedEarthPressures[kMaxPressureSegments - 1].pBottom, 0.7, 0.07},
        {"W", &g_DesignConditions.surcharge, 10.7, 1.07},
        {"σLa", &g_DesignConditions.sigmaLa, 175.3, 1753.0},
        {"σHa", &g_DesignConditions.sigmaHa, 210.1, 2101.0},
        {"τA", &g_DesignConditions.tauA, 80.7, 807.0},
        {"slab thickness", &g_LevellingConcrete[0], 300.7, 30.07},
        {"slab allowable stress", &g_LevellingConcrete[2], 9.3, 93.0},
        {"joint position long", &g_JointPositionsLong[0], 1000.3, 100.03},
        {"joint position short", &g_JointPositionsShort[kJointPositionSlots - 1], 750.7, 75.07},
        {"plate width", &g_JointPlates[0].width, 150.3, 15.03},
        {"plate thickness", &g_JointPlates[1].thickness, 12.3, 1.23},
        {"hole diameter", &g_JointPlates[1].holeDiameter, 18.7, 1.87},
        {"bolt area", &g_JointBolts[0].boltArea, 201.1, 2.011},  // by the square
        {"bolt area", &g_JointBolts[1].boltArea, 157.3, 1.573},
    };
    // Each direction starts from a project built in that system, converts it away, and converts it
    // back.
    for (int from : {UnitSystem::SI, UnitSystem::Conventional}) {
        Sandbox sandbox;
        CZelkoDoc doc;
        BuildEveryFieldDistinctProject(doc, ShaftShape::Rectangular, from);
        // Both counts are lowered to 2 so that the soil, plate and bolt rows at indexes 0 and 1
        // fall within them and get converted.
        g_SoilLayerCount = 2;
        g_OuterFrameCount = 2;
        // Each case is written in the starting system after the project is built, so the counts
        // set above already hold.
        for (const Case& c : cases) *c.value = from == UnitSystem::SI ? c.si : c.conventional;
        doc.ConvertUnits(from == UnitSystem::SI ? 1 : 0);
        for (const Case& c : cases)
            EXPECT_EQ(*c.value, from == UnitSystem::SI ? c.conventional : c.si) << c.field << " from " << from;
        doc.ConvertUnits(from == UnitSystem::SI ? 0 : 1);
        for (const Case& c : cases)
            EXPECT_EQ(*c.value, from == UnitSystem::SI ? c.si : c.conventional) << c.field << " back to " << from;
    }
}
