#include "tests/dialogs/SoilPageFixture.h"

#include <algorithm>

void SoilPageTest::SetUp()
{
    PageTest::SetUp();
    testing_support::SetGroundProject();
}

SoilPageTest::Pressures SoilPageTest::Expected(std::initializer_list<PressureSegment> earth,
                                               std::initializer_list<double> coefficients, PressureSegment water,
                                               std::initializer_list<PressureSegment> lateral)
{
    Pressures p;
    p.count = (int)earth.size();
    std::copy(earth.begin(), earth.end(), p.earth);
    std::copy(coefficients.begin(), coefficients.end(), p.coefficients);
    p.hasWater = water.zBottom > 0.0 ? 1 : 0;
    p.water = water;
    std::copy(lateral.begin(), lateral.end(), p.lateral);
    return p;
}

// W = 10 kN/m²; the groundwater from 3 m down to the soil bottom (12 m) splits the first layer
// at 3 m, and below 3 m the soil weighs γ'. p = Ks (W + Σγh):
//   0-3 m   Ks 0.5, γt 18:  0.5 · 10 = 5                 0.5 (10 + 54) = 32
//   3-4 m   Ks 0.5, γ' 9:   32                           0.5 (10 + 54 + 9) = 36.5
//   4-12 m  Ks 0.4, γ' 10:  0.4 (10 + 63) = 29.2         0.4 (10 + 63 + 80) = 61.2
// Water: 0 at 3 m to 10 (12 − 3) = 90 at 12 m. Lateral = earth + water at each end:
//   5, 32 | 32, 36.5 + 10 = 46.5 | 29.2 + 10 = 39.2, 61.2 + 90 = 151.2
SoilPageTest::Pressures SoilPageTest::GroundAtRest()
{
    return Expected({{0, 5, 3, 32}, {3, 32, 4, 36.5}, {4, 29.2, 12, 61.2}}, {}, {3, 0, 12, 90},
                    {{0, 5, 3, 32}, {3, 32, 4, 46.5}, {4, 39.2, 12, 151.2}});
}

// Ka = cos²φ / (cos δ (1 + √(sin(φ + δ) sin φ / cos δ))²), and p = Ka (W + Σγh) − 2c√Ka:
//   layer 1, φ 30°, δ 15°, c 0:   0.75 / (0.965926 (1 + √(0.707107 · 0.5 / 0.965926))²)
//                                 = 0.75 / (0.965926 · 1.605000²) = 0.301417
//   layer 2, φ 35°, δ 17.5°, c 5: 0.671010 / (0.953717 (1 + √(0.793353 · 0.573576 / 0.953717))²)
//                                 = 0.671010 / (0.953717 · 1.690747²) = 0.246123, 2c√Ka = 10 · 0.496108
//   0-3 m:   0.301417 · 10 = 3.014166            0.301417 · 64 = 19.290665
//   3-4 m:   19.290665                           0.301417 · 73 = 22.003415
//   4-12 m:  0.246123 · 73 − 4.961078 = 13.005897  0.246123 · 153 − 4.961078 = 32.695733
// Lateral: the water as at rest, 10 at 4 m and 90 at 12 m: 32.003415 | 23.005897, 122.695733.
SoilPageTest::Pressures SoilPageTest::GroundCoulomb()
{
    return Expected({{0, 3.014166, 3, 19.290665}, {3, 19.290665, 4, 22.003415}, {4, 13.005897, 12, 32.695733}},
                    {0.301417, 0.301417, 0.246123}, {3, 0, 12, 90},
                    {{0, 3.014166, 3, 19.290665}, {3, 19.290665, 4, 32.003415}, {4, 23.005897, 12, 122.695733}});
}

namespace {

void ExpectSegment(const PressureSegment& actual, const PressureSegment& expected, double tolerance,
                   const char* table, int i)
{
    SCOPED_TRACE(testing::Message() << table << " row " << i);
    EXPECT_NEAR(actual.zTop, expected.zTop, tolerance);
    EXPECT_NEAR(actual.pTop, expected.pTop, tolerance);
    EXPECT_NEAR(actual.zBottom, expected.zBottom, tolerance);
    EXPECT_NEAR(actual.pBottom, expected.pBottom, tolerance);
}

}  // namespace

void SoilPageTest::ExpectModelPressures(const Pressures& p, double tolerance)
{
    EXPECT_EQ(g_EarthPressureCount, p.count);
    EXPECT_EQ(g_LateralPressureCount, p.count);
    EXPECT_EQ(g_HasWaterPressure, p.hasWater);
    ExpectSegment(g_WaterPressure, p.water, tolerance, "water", 0);
    for (int i = 0; i < kMaxPressureSegments; ++i) {
        ExpectSegment(g_EarthPressures[i], p.earth[i], tolerance, "earth", i);
        ExpectSegment(g_AdoptedEarthPressures[i], p.earth[i], tolerance, "adopted", i);
        ExpectSegment(g_LateralPressures[i], p.lateral[i], tolerance, "lateral", i);
        EXPECT_NEAR(g_EarthPressureCoefficients[i], p.coefficients[i], tolerance) << "coefficient " << i;
    }
}

void SoilPageTest::ExpectLateralPressures(std::initializer_list<PressureSegment> lateral, double tolerance)
{
    EXPECT_EQ(g_LateralPressureCount, (int)lateral.size());
    int i = 0;
    for (const PressureSegment& expected : lateral) {
        ExpectSegment(g_LateralPressures[i], expected, tolerance, "lateral", i);
        ++i;
    }
}

void SoilPageTest::ComputeStoredPressures()
{
    RunPressureChain();
    SetAllResultsValid(1);
    g_InputDone[InputPage::SoilLayers] = 1;
}

void SoilPageTest::SetAllResultsValid(int value) { std::fill(g_ResultsValid, g_ResultsValid + kResultStages, value); }
