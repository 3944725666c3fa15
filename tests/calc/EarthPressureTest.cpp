#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/EarthPressure.h"
#include "calc/Mevanto.h"
#include "tests/calc/CalcTestHelpers.h"

using calc_test::AtRestLayer;
using calc_test::CoulombLayer;
using calc_test::ExpectSegment;
using calc_test::Radians;

namespace {

// Output tables as the program holds them, filled with a marker so a field that is not
// written shows.
struct Outputs {
    PressureSegment earth[kMaxPressureSegments];
    double coefficients[kMaxPressureSegments];
    Outputs()
    {
        for (auto& s : earth) s = PressureSegment{-7, -7, -7, -7};
        for (auto& c : coefficients) c = -7;
    }
};

TEST(CoulombKa, AgreesWithTheClosedFormsAndTabulatedValues)
{
    // δ = 0 reduces to Rankine's tan²(45° − φ/2); δ = φ/2 and δ = 2φ/3 against the values
    // tabulated for a vertical wall and level ground.
    struct { double phi, delta, ka, tolerance; } cases[] = {
        {30, 0, 1.0 / 3.0, 1e-12},
        {35, 0, std::pow(std::tan(Radians(45 - 17.5)), 2), 1e-12},
        {25, 0, std::pow(std::tan(Radians(45 - 12.5)), 2), 1e-12},
        {30, 15, 0.3014, 5e-5},
        {30, 20, 0.2973, 5e-5},
    };
    std::vector<SoilLayer> layers;
    for (const auto& c : cases) layers.push_back(CoulombLayer(1, 18, 9, c.phi, c.delta, 0));
    CalcCoulombKa(static_cast<int>(layers.size()), layers.data());
    for (size_t i = 0; i < layers.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "phi " << cases[i].phi << " delta " << cases[i].delta);
        EXPECT_NEAR(layers[i].coulombCoefficient, cases[i].ka, cases[i].tolerance);
    }
}

// Two layers with cohesion in the lower one, a surcharge and groundwater from 2 to 7 m, worked
// by hand. Ka of the upper layer (φ 30°, δ 15°) is the tabulated 0.30142, of the lower
// (φ 35°, δ 0) Rankine's tan²(27.5°). In conventional units every load is a tenth.
class TwoLayerHandCalculation : public testing::TestWithParam<int> {};

TEST_P(TwoLayerHandCalculation, CoulombProfileWithGroundwater)
{
    const int unit = GetParam();
    const double f = unit == 1 ? 1.0 : 0.1;  // kN to tf, near enough for a test
    SetUnit(unit);
    SoilLayer layers[2] = {CoulombLayer(4, 18 * f, 9 * f, 30, 15, 0),
                           CoulombLayer(10, 19 * f, 10 * f, 35, 0, 5 * f)};
    Outputs out;
    const int n = CalcPa(2, layers, out.earth, out.coefficients, 10 * f, 1, 1, 2.0, 7.0, 0, 0.0);

    const double k1 = 0.3014166;
    const double k2 = std::pow(std::tan(Radians(27.5)), 2);
    const double c2 = 2 * 5 * std::sqrt(k2);
    // Vertical loads at 0, 2, 4, 7, 10 m: γt 18 to 2 m, γ' 9 to 4 m, γ' 10 to 7 m, γt 19 below
    // the water zone; plus the surcharge 10.
    ASSERT_EQ(n, 4);
    ExpectSegment(out.earth[0], 0, 10 * k1 * f, 2, 46 * k1 * f, 1e-5);
    ExpectSegment(out.earth[1], 2, 46 * k1 * f, 4, 64 * k1 * f, 1e-5);
    ExpectSegment(out.earth[2], 4, (64 * k2 - c2) * f, 7, (94 * k2 - c2) * f, 1e-9);
    ExpectSegment(out.earth[3], 7, (94 * k2 - c2) * f, 10, (151 * k2 - c2) * f, 1e-9);
    EXPECT_NEAR(out.coefficients[0], k1, 1e-6);
    EXPECT_NEAR(out.coefficients[1], k1, 1e-6);
    EXPECT_NEAR(out.coefficients[2], k2, 1e-12);
    EXPECT_NEAR(out.coefficients[3], k2, 1e-12);
    for (int i = 4; i < kMaxPressureSegments; ++i) {
        ExpectSegment(out.earth[i], 0, 0, 0, 0);
        EXPECT_EQ(out.coefficients[i], 0.0);
    }
    // Ka goes back into the caller's layers.
    EXPECT_NEAR(layers[0].coulombCoefficient, k1, 1e-6);
    EXPECT_NEAR(layers[1].coulombCoefficient, k2, 1e-12);

    // Water and lateral pressure on top of it: γw 10 from 2 m down to 7 m.
    PressureSegment water{};
    ASSERT_EQ(CalcPw(2.0, 7.0, 10 * f, layers[1].bottomDepth, &water, 1), 1);
    ExpectSegment(water, 2, 0, 7, 50 * f);
    PressureSegment lateral[kMaxPressureSegments];
    ASSERT_EQ(CalcPh(n, out.earth, 1, &water, lateral), 4);
    ExpectSegment(lateral[0], 0, 10 * k1 * f, 2, 46 * k1 * f, 1e-5);
    ExpectSegment(lateral[1], 2, 46 * k1 * f, 4, (64 * k1 + 20) * f, 1e-5);
    ExpectSegment(lateral[2], 4, (64 * k2 - c2 + 20) * f, 7, (94 * k2 - c2 + 50) * f, 1e-9);
    // Below the water zone the soil carries no water pressure.
    ExpectSegment(lateral[3], 7, (94 * k2 - c2) * f, 10, (151 * k2 - c2) * f, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(BothUnitSystems, TwoLayerHandCalculation, testing::Values(1, 2));

TEST(EarthPressure, AtRestWithoutWaterFollowsTheLayersAndLeavesThemAlone)
{
    SoilLayer layers[3] = {AtRestLayer(2, 0.5, 18, 8), AtRestLayer(5, 0.4, 17, 7),
                           AtRestLayer(9, 0.6, 20, 10)};
    const std::vector<SoilLayer> before(layers, layers + 3);
    Outputs out;
    ASSERT_EQ(CalcPa(3, layers, out.earth, out.coefficients, 10, 0, 0, 0, 0, 0, 0), 3);
    // Loads: 0, 36, 87, 167 plus 10.
    ExpectSegment(out.earth[0], 0, 5, 2, 23);
    ExpectSegment(out.earth[1], 2, 18.4, 5, 38.8);
    ExpectSegment(out.earth[2], 5, 58.2, 9, 106.2);
    for (double c : out.coefficients) EXPECT_EQ(c, 0.0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(layers[i].coulombCoefficient, before[i].coulombCoefficient);
        EXPECT_EQ(layers[i].bottomDepth, before[i].bottomDepth);
    }
}

TEST(EarthPressure, GroundwaterZoneBounds)
{
    // One 10-m at-rest layer, Ks 0.5, γt 20, γ' 10, no surcharge.
    struct Case {
        const char* what;
        double waterTop, waterBottom;
        std::vector<PressureSegment> expected;
    } cases[] = {
        {"water bottom 0 reaches the soil bottom", 3, 0, {{0, 0, 3, 30}, {3, 30, 10, 65}}},
        {"water bottom below the soil bottom", 3, 12, {{0, 0, 3, 30}, {3, 30, 10, 65}}},
        {"water zone inside the layer", 3, 7, {{0, 0, 3, 30}, {3, 30, 7, 50}, {7, 50, 10, 80}}},
        {"water top at the soil bottom", 10, 0, {{0, 0, 10, 100}}},
        {"water top below the soil bottom", 11, 12, {{0, 0, 10, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoilLayer layer = AtRestLayer(10, 0.5, 20, 10);
        Outputs out;
        const int n = CalcPa(1, &layer, out.earth, out.coefficients, 0, 0, 1, c.waterTop,
                             c.waterBottom, 0, 0);
        ASSERT_EQ(n, static_cast<int>(c.expected.size()));
        for (int i = 0; i < n; ++i) {
            const PressureSegment& e = c.expected[i];
            ExpectSegment(out.earth[i], e.zTop, e.pTop, e.zBottom, e.pBottom);
        }
    }
}

TEST(EarthPressure, TwoLayersSplitAtBothWaterDepths)
{
    SoilLayer layers[2] = {AtRestLayer(5, 0.5, 20, 10), AtRestLayer(10, 0.5, 18, 8)};
    Outputs out;
    ASSERT_EQ(CalcPa(2, layers, out.earth, out.coefficients, 0, 0, 1, 3, 7, 0, 0), 4);
    // γt 20 to 3 m, γ' 10 to 5 m, γ' 8 to 7 m, γt 18 below.
    ExpectSegment(out.earth[0], 0, 0, 3, 30);
    ExpectSegment(out.earth[1], 3, 30, 5, 40);
    ExpectSegment(out.earth[2], 5, 40, 7, 48);
    ExpectSegment(out.earth[3], 7, 48, 10, 75);
}

TEST(EarthPressure, ConstantPressureBelowADepth)
{
    // At-rest, Ks 0.5, γt 20, γ' 10, no surcharge.
    struct Case {
        const char* what;
        std::vector<SoilLayer> layers;
        int waterOn;
        double waterTop, waterBottom, constantDepth;
        std::vector<PressureSegment> expected;
    } cases[] = {
        {"split at 8 m, the rest held", {AtRestLayer(10, 0.5, 20, 10)}, 0, 0, 0, 8,
         {{0, 0, 8, 80}, {8, 80, 10, 80}}},
        {"at a boundary, the deeper layers merge into one",
         {AtRestLayer(4, 0.5, 20, 10), AtRestLayer(6, 0.5, 20, 10), AtRestLayer(10, 0.5, 20, 10)},
         0, 0, 0, 4, {{0, 0, 4, 40}, {4, 40, 10, 40}}},
        {"at the soil bottom nothing is cut", {AtRestLayer(10, 0.5, 20, 10)}, 0, 0, 0, 10,
         {{0, 0, 10, 100}}},
        {"0.00005 m below a boundary: neither split nor cut",
         {AtRestLayer(5, 0.5, 20, 10), AtRestLayer(10, 0.5, 20, 10)}, 0, 0, 0, 5.00005,
         {{0, 0, 5, 50}, {5, 50, 10, 100}}},
        {"held down to the water bottom, then one segment to the soil bottom",
         {AtRestLayer(10, 0.5, 20, 10)}, 1, 3, 7, 4,
         {{0, 0, 3, 30}, {3, 30, 4, 35}, {4, 35, 7, 35}, {7, 35, 10, 35}}},
        {"constant depth below the water zone", {AtRestLayer(10, 0.5, 20, 10)}, 1, 3, 5, 8,
         {{0, 0, 3, 30}, {3, 30, 5, 40}, {5, 40, 8, 70}, {8, 70, 10, 70}}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outputs out;
        const int n = CalcPa(static_cast<int>(c.layers.size()), c.layers.data(), out.earth,
                             out.coefficients, 0, 0, c.waterOn, c.waterTop, c.waterBottom, 1,
                             c.constantDepth);
        ASSERT_EQ(n, static_cast<int>(c.expected.size()));
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            const PressureSegment& e = c.expected[i];
            ExpectSegment(out.earth[i], e.zTop, e.pTop, e.zBottom, e.pBottom);
        }
    }
}

TEST(EarthPressure, ConstantDepthMissingEveryBoundaryKeepsTheSoilBelowTheWater)
{
    // The constant depth sits 0.00005 m below a layer top, so it neither splits the layer nor
    // meets a boundary; the water bottom lies deeper. The profile must stay as computed, not
    // drop to zero pressure below the water zone.
    SoilLayer layers[2] = {AtRestLayer(5, 0.5, 20, 10), AtRestLayer(10, 0.5, 20, 10)};
    Outputs out;
    const int n = CalcPa(2, layers, out.earth, out.coefficients, 0, 0, 1, 3, 7, 1, 5.00005);
    ASSERT_EQ(n, 4);
    ExpectSegment(out.earth[0], 0, 0, 3, 30);
    ExpectSegment(out.earth[1], 3, 30, 5, 40);
    ExpectSegment(out.earth[2], 5, 40, 7, 50);
    ExpectSegment(out.earth[3], 7, 50, 10, 80);
}

TEST(EarthPressure, CohesionNegativePressuresNearTheSurfaceAreWrittenAsZero)
{
    // φ 30°, δ 0: Ka = 1/3; c = 10 takes 2c√Ka = 11.547 off, so the pressure is negative down
    // to (11.547 / Ka) / 18 = 1.9245 m.
    SoilLayer layers[2] = {CoulombLayer(1, 18, 9, 30, 0, 10), CoulombLayer(4, 18, 9, 30, 0, 10)};
    Outputs out;
    ASSERT_EQ(CalcPa(2, layers, out.earth, out.coefficients, 0, 1, 0, 0, 0, 0, 0), 2);
    const double reduction = 20.0 / std::sqrt(3.0);
    ExpectSegment(out.earth[0], 0, 0, 1, 0);
    ExpectSegment(out.earth[1], 1, 0, 4, 72.0 / 3.0 - reduction, 1e-9);
}

TEST(EarthPressure, NoLayersGiveAnEmptyProfile)
{
    Outputs out;
    EXPECT_EQ(CalcPa(0, nullptr, out.earth, out.coefficients, 10, 1, 1, 3, 0, 1, 5), 0);
    for (int i = 0; i < kMaxPressureSegments; ++i) {
        ExpectSegment(out.earth[i], 0, 0, 0, 0);
        EXPECT_EQ(out.coefficients[i], 0.0);
    }
    // Recomputed design pressures of frames over no soil are 0 as well.
    OuterFrame frame{0, -1, 0, 0, 5, 5};
    double design = -7;
    CalcPhSwaku(0, nullptr, 10, 1, 1, 3, 0, 10, 0, 1, 4, 1, &frame, 0, nullptr, &design);
    EXPECT_EQ(design, 0.0);
}

TEST(SplitLayersAtDepth, MarginsAndOrder)
{
    struct Case {
        const char* what;
        int on;
        double depth1, depth2;
        std::vector<double> bottoms;
    } cases[] = {
        {"off", 0, 3, 7, {5, 10}},
        {"both depths in different layers", 1, 3, 7, {3, 5, 7, 10}},
        {"both depths in one layer", 1, 6, 8, {5, 6, 8, 10}},
        {"only depth2 splits", 1, 5, 7, {5, 7, 10}},
        {"depth1 at the soil bottom splits nothing", 1, 9.999995, 3, {5, 10}},
        {"less than 0.0001 m below a top is not inside", 1, 5.00009, 0, {5, 10}},
        {"just more than 0.0001 m below a top is", 1, 5.00011, 0, {5, 5.00011, 10}},
        {"less than 0.00001 m above a bottom is not inside", 1, 4.999995, 0, {5, 10}},
        {"a depth of 0 never splits", 1, 0, 0, {5, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoilLayer layers[4] = {AtRestLayer(5, 0.4, 18, 8), AtRestLayer(10, 0.6, 20, 10)};
        const int n = SplitLayersAtDepth(2, layers, c.on, c.depth1, c.depth2);
        ASSERT_EQ(n, static_cast<int>(c.bottoms.size()));
        for (int i = 0; i < n; ++i) {
            EXPECT_DOUBLE_EQ(layers[i].bottomDepth, c.bottoms[i]);
            // Pieces keep the properties of the layer they came from.
            EXPECT_DOUBLE_EQ(layers[i].atRestCoefficient, layers[i].bottomDepth <= 5 ? 0.4 : 0.6);
        }
    }
}

}  // namespace
