#include "tests/dialogs/SoilPageFixture.h"

#include <algorithm>

void SoilPageTest::SetUp()
{
    PageTest::SetUp();
    testing_support::SetGroundProject();
}

SoilPageTest::Pressures SoilPageTest::LibraryPressures()
{
    Pressures p;
    SoilLayer layers[kMaxSoilLayers];
    std::copy(g_SoilLayers, g_SoilLayers + kMaxSoilLayers, layers);
    p.count = CalcPa(g_SoilLayerCount, layers, p.earth, p.coefficients, g_DesignConditions.surcharge,
                     g_EarthPressureMethod, g_GroundWaterOn, g_GroundWaterTop, g_GroundWaterBottom,
                     g_ConstantPressureBelow, g_ConstantPressureDepth);
    p.hasWater = CalcPw(g_GroundWaterTop, g_GroundWaterBottom, g_WaterUnitWeight,
                        layers[g_SoilLayerCount - 1].bottomDepth, &p.water, g_GroundWaterOn);
    PressureSegment earth[kMaxPressureSegments];
    std::copy(p.earth, p.earth + kMaxPressureSegments, earth);
    p.lateralCount = CalcPh(p.count, earth, p.hasWater, &p.water, p.lateral);
    return p;
}

namespace {

void ExpectSegment(const PressureSegment& actual, const PressureSegment& expected, const char* table, int i)
{
    SCOPED_TRACE(testing::Message() << table << " row " << i);
    EXPECT_DOUBLE_EQ(actual.zTop, expected.zTop);
    EXPECT_DOUBLE_EQ(actual.pTop, expected.pTop);
    EXPECT_DOUBLE_EQ(actual.zBottom, expected.zBottom);
    EXPECT_DOUBLE_EQ(actual.pBottom, expected.pBottom);
}

}  // namespace

void SoilPageTest::ExpectModelPressures(const Pressures& p)
{
    ASSERT_GT(p.count, 0);
    EXPECT_EQ(g_EarthPressureCount, p.count);
    EXPECT_EQ(g_LateralPressureCount, p.lateralCount);
    EXPECT_EQ(g_HasWaterPressure, p.hasWater);
    ExpectSegment(g_WaterPressure, p.water, "water", 0);
    for (int i = 0; i < kMaxPressureSegments; ++i) {
        ExpectSegment(g_EarthPressures[i], p.earth[i], "earth", i);
        ExpectSegment(g_AdoptedEarthPressures[i], p.earth[i], "adopted", i);
        ExpectSegment(g_LateralPressures[i], p.lateral[i], "lateral", i);
        EXPECT_DOUBLE_EQ(g_EarthPressureCoefficients[i], p.coefficients[i]) << "coefficient " << i;
    }
}

void SoilPageTest::ComputeStoredPressures()
{
    RunPressureChain();
    SetAllResultsValid(1);
    g_InputDone[InputPage::SoilLayers] = 1;
}

void SoilPageTest::SetAllResultsValid(int value) { std::fill(g_ResultsValid, g_ResultsValid + kResultStages, value); }
