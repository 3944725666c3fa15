#include <gtest/gtest.h>

#include "calc/Enums.h"
#include "calc/Mevanto.h"
#include "model/PageChecks.h"
#include "model/ProjectModel.h"
#include "stages/MemberStages.h"
#include "stages/OuterFrameStages.h"
#include "stages/PressureChain.h"
#include "tests/support/ExpectSegment.h"

using testing_support::ExpectSegment;

namespace {

// One at-rest layer, Ks 0.5, γt 18 kN/m³ and γ' 8 kN/m³, down to 10 m under a surcharge of
// 10 kN/m²; groundwater from 4 m to the soil bottom when `water`, γw 10 kN/m³.
void SetOneLayer(bool water)
{
    SetUnit(CalcUnit::SI);
    g_EarthPressureMethod = EarthPressureMethod::AtRest;
    g_SoilLayerCount = 1;
    g_SoilLayers[0] = SoilLayer{0.5, 0, 10.0, 18.0, 8.0, 0, 0, 0};
    g_DesignConditions.surcharge = 10.0;
    g_GroundWaterOn = water ? 1 : 0;
    g_GroundWaterTop = 4.0;
    g_GroundWaterBottom = 0.0;
    g_WaterUnitWeight = 10.0;
    g_ConstantPressureBelow = 0;
    g_UseCorrectedPressure = 0;
}

}  // namespace

// Dry: p = Ks (γt z + q), 5 at the top and 0.5 (180 + 10) = 95 at 10 m; the lateral pressure is
// the earth pressure alone.
TEST(PressureChainStage, DryLayerGivesTheAtRestPressure)
{
    SetOneLayer(false);
    EXPECT_EQ(RunPressureChain(), 0);
    ASSERT_EQ(g_EarthPressureCount, 1);
    ExpectSegment(g_EarthPressures[0], 0, 5, 10, 95);
    ExpectSegment(g_AdoptedEarthPressures[0], 0, 5, 10, 95);
    EXPECT_EQ(g_HasWaterPressure, 0);
    ASSERT_EQ(g_LateralPressureCount, 1);
    ExpectSegment(g_LateralPressures[0], 0, 5, 10, 95);
}

// Water from 4 m: 0.5 (72 + 10) = 41 at 4 m, 0.5 (72 + 48 + 10) = 65 at 10 m with γ' below the
// water table; the water adds 0 to 60, so the lateral pressure runs 41 to 125 below 4 m.
TEST(PressureChainStage, GroundwaterSplitsTheLayerAndAddsItsPressure)
{
    SetOneLayer(true);
    RunPressureChain();
    ASSERT_EQ(g_EarthPressureCount, 2);
    ExpectSegment(g_EarthPressures[0], 0, 5, 4, 41);
    ExpectSegment(g_EarthPressures[1], 4, 41, 10, 65);
    ASSERT_EQ(g_HasWaterPressure, 1);
    ExpectSegment(g_WaterPressure, 4, 0, 10, 60);
    ASSERT_EQ(g_LateralPressureCount, 2);
    ExpectSegment(g_LateralPressures[0], 0, 5, 4, 41);
    ExpectSegment(g_LateralPressures[1], 4, 41, 10, 125);
}

// A pressure corrected by hand stays while the distribution keeps its depths, and the lateral
// pressure is built from it; the earth-and-water stage alone adopts nothing.
TEST(PressureChainStage, CorrectionSurvivesARecomputationOfTheSameDepths)
{
    SetOneLayer(false);
    RunPressureChain();
    g_UseCorrectedPressure = 1;
    g_AdoptedEarthPressures[0].pBottom = 120.0;
    EXPECT_EQ(RunPressureChain(), 0);
    ExpectSegment(g_EarthPressures[0], 0, 5, 10, 95);
    ExpectSegment(g_AdoptedEarthPressures[0], 0, 5, 10, 120);
    ExpectSegment(g_LateralPressures[0], 0, 5, 10, 120);

    g_SoilLayers[0].atRestCoefficient = 0.4;
    ComputeEarthAndWaterPressures();
    ExpectSegment(g_EarthPressures[0], 0, 4, 10, 76);
    ExpectSegment(g_AdoptedEarthPressures[0], 0, 5, 10, 120);
}

// L − B + 2 le, less the flange width only when the beams stand in the straight part and the
// stored section is loaded: 6 − 3 + 0.4 = 3.4, with a 300-mm flange 3.1.
TEST(WaleStage, StrutSpacingTotal)
{
    g_DesignConditions.shortSide = 3.0;
    g_DesignConditions.longSide = 6.0;
    g_SteelSectionCount = 1;
    g_SteelSections[0].width = 300.0;
    struct Case {
        int layout;
        int section;
        double eccentricity;
        double total;
    };
    const Case cases[] = {
        {VerticalBeamLayout::AtNodes, 0, 0.2, 3.4},
        {VerticalBeamLayout::InStraightPart, 0, 0.2, 3.1},
        {VerticalBeamLayout::InStraightPart, -1, 0.2, 3.4},
        {VerticalBeamLayout::InStraightPart, 0, -0.5, 1.7},
    };
    for (const Case& c : cases) {
        g_VerticalBeamSection = c.section;
        EXPECT_NEAR(StrutSpacingTotal(c.layout, c.eccentricity), c.total, 1e-12)
            << "layout " << c.layout << " section " << c.section << " le " << c.eccentricity;
    }
}

// A row the library cannot serve (a ring without a pitch, a plate not loaded) keeps its members
// and shows no result, whatever it showed before; an empty row is left as it is.
TEST(LimitDepthStage, RowsTheLibraryCannotServeShowNoResult)
{
    g_LinerPlateCount = 1;
    g_SteelSectionCount = 1;
    for (LimitDepthRow& row : g_LimitDepthRows) row = LimitDepthRow{-1, -1, 0, 3, 3, 3};
    g_LimitDepthRows[0] = LimitDepthRow{0, 0, 0.0, 7, 7, 7};
    g_LimitDepthRows[1] = LimitDepthRow{5, -1, 0.0, 7, 7, 7};
    ComputeStoredLimitDepths();
    for (int i : {0, 1}) {
        EXPECT_EQ(g_LimitDepthRows[i].lateralPressure, 0) << i;
        EXPECT_EQ(g_LimitDepthRows[i].allowablePressure, 0) << i;
        EXPECT_EQ(g_LimitDepthRows[i].limitDepth, 0) << i;
    }
    EXPECT_EQ(g_LimitDepthRows[0].linerPlate, 0);
    EXPECT_EQ(g_LimitDepthRows[1].linerPlate, 5);
    EXPECT_EQ(g_LimitDepthRows[2].limitDepth, 3);
}
