// CalcSwakuLimit: limit depths on a soil worked by hand, the edge rows of the table, and the
// 0.5-m steps of the shaft.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "calc/AllowableExternalPressure.h"
#include "calc/DepthSteps.h"
#include "calc/Mevanto.h"
#include "CalcTestHelpers.h"
#include "LayoutFixtures.h"

namespace {

using calc_test::AtRestLayer;
using calc_test::BucklingCircle;
using calc_test::Linear;
using calc_test::PlateOfPressure;
using calc_test::RingOfPressure;

LimitDepthRow Row(int plate, int ring = -1, double pitch = 0)
{
    return LimitDepthRow{plate, ring, pitch, -7, -8, -9};
}

LimitDepthRow EmptyRow() { return Row(-1); }

struct Table {
    LimitDepthRow rows[kLimitDepthRows];
    explicit Table(std::vector<LimitDepthRow> used)
    {
        for (int i = 0; i < kLimitDepthRows; ++i)
            rows[i] = i < static_cast<int>(used.size()) ? used[i] : EmptyRow();
    }
    // A circular shaft with both checks off.
    void Run(DesignConditions conditions, std::vector<PressureSegment> lateral,
             std::vector<LinerPlate> plates, std::vector<SteelSection> sections = {})
    {
        sections.resize(std::max<size_t>(sections.size(), 1));
        EXPECT_EQ(CalcSwakuLimit(ShaftShape::Circular, &conditions, 0, CompressionCheck::None, 0,
                                 rows, static_cast<int>(lateral.size()), lateral.data(),
                                 plates.data(), sections.data(), 0),
                  1);
    }
};

// One at-rest layer (K0 = 0.5, unit weight 16 kN/m³, surcharge 10 kN/m²) gives p = 5 + 8z. The
// plate buckles at 50 kN/m², which the soil reaches at z = 45/8 = 5.625 m. From Ht = 1.2 the
// steps end at 1.7, 2.2, ... 5.2, 5.7: the set carries the step ending at 5.2 (p = 46.6) and
// not the next (p = 50.6). In conventional units every value is a tenth, the depths the same.
TEST(LimitDepth, OneLayerSoilByHand)
{
    for (int unit : {CalcUnit::SI, CalcUnit::Conventional}) {
        SCOPED_TRACE(unit);
        SetUnit(unit);
        const double f = unit == CalcUnit::SI ? 1.0 : 0.1;
        SoilLayer layer = AtRestLayer(20, 0.5, 16 * f, 8 * f);
        PressureSegment earth[kMaxPressureSegments];
        double coefficients[kMaxPressureSegments];
        const int n = CalcPa(1, &layer, earth, coefficients, 10 * f, 0, 0, 0, 0, 0, 0);
        PressureSegment water{};
        std::vector<PressureSegment> lateral(kMaxPressureSegments);
        ASSERT_EQ(CalcPh(n, earth, 0, &water, lateral.data()), 1);
        lateral.resize(1);

        DesignConditions conditions = BucklingCircle(1.2, 8);
        // Conventional units: Pb = 2 · 2.0e7 tf/m² · 100e-8 m⁴ / 8 m³ = 5 tf/m².
        Table table({Row(0)});
        table.Run(conditions, lateral, {PlateOfPressure(50)});
        EXPECT_NEAR(table.rows[0].allowablePressure, 50 * f, 1e-9);
        EXPECT_NEAR(table.rows[0].limitDepth, 5.2, 1e-12);
        EXPECT_NEAR(table.rows[0].lateralPressure, 46.6 * f, 1e-9);
    }
}

// p = 10z, Ht = 0, H = 10: the steps carry 5, 10, ... 100 kN/m².
TEST(LimitDepth, RowsOfTheTable)
{
    SetUnit(CalcUnit::SI);
    Table table({Row(-1, 3, 0.7), Row(0, -1, -5), Row(1), Row(2), Row(3, 0, 1.0), Row(3, 0, 0.5),
                 Row(-2, 0, 1.0)});
    table.rows[0].lateralPressure = 7;
    table.rows[0].allowablePressure = 8;
    table.rows[0].limitDepth = 9;
    table.Run(BucklingCircle(0, 10), Linear(10),
              {PlateOfPressure(203), PlateOfPressure(3), PlateOfPressure(17), PlateOfPressure(10)},
              {RingOfPressure("RING", 23)});
    struct {
        double allowable, depth, pressure;
    } expected[] = {
        {8, 9, 7},            // unused: all six fields as they were
        {203, 10, 100},       // carries every step; its pitch without a ring is not read
        {3, 0, 5},            // fails in the first step
        {17, 1.5, 15},        // fails in step 3: stops at the bottom of step 2
        {33, 3.0, 30},        // plate 10 + ring 23 per metre
        {56, 5.5, 55},        // the same ring at half the pitch counts twice
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(table.rows[i].allowablePressure, expected[i].allowable, 1e-9);
        EXPECT_NEAR(table.rows[i].limitDepth, expected[i].depth, 1e-12);
        EXPECT_NEAR(table.rows[i].lateralPressure, expected[i].pressure, 1e-9);
    }
    EXPECT_EQ(table.rows[0].linerPlate, -1);
    EXPECT_EQ(table.rows[0].ringSection, 3);
    EXPECT_EQ(table.rows[0].ringPitch, 0.7);
    EXPECT_EQ(table.rows[1].ringPitch, -5);
    // Rows without a plate, also one with an index below -1, are not computed.
    for (int i = 6; i < kLimitDepthRows; ++i) {
        EXPECT_EQ(table.rows[i].lateralPressure, -7) << i;
        EXPECT_EQ(table.rows[i].allowablePressure, -8) << i;
        EXPECT_EQ(table.rows[i].limitDepth, -9) << i;
    }
}

TEST(LimitDepth, LargestPressureDecidesWhereACarryingSetEnds)
{
    SetUnit(CalcUnit::SI);
    // Constant below 4 m: a set that carries everything ends at the first step of the largest
    // pressure, not at the shaft bottom.
    Table constant({Row(0), Row(1)});
    constant.Run(BucklingCircle(0, 10), {{0, 0, 4, 40}, {4, 40, 100, 40}},
                 {PlateOfPressure(203), PlateOfPressure(17)});
    EXPECT_NEAR(constant.rows[0].limitDepth, 4.0, 1e-12);
    EXPECT_NEAR(constant.rows[0].lateralPressure, 40, 1e-9);
    EXPECT_NEAR(constant.rows[1].limitDepth, 1.5, 1e-12);

    // A design pressure equal to the allowable pressure is carried, both where it is the
    // largest and above a larger one.
    Table probe({Row(0)});
    probe.Run(BucklingCircle(0, 10), Linear(10), {PlateOfPressure(17)});
    const double qa = probe.rows[0].allowablePressure;
    Table level({Row(0)});
    level.Run(BucklingCircle(0, 3), {{0, qa, 100, qa}}, {PlateOfPressure(17)});
    EXPECT_NEAR(level.rows[0].limitDepth, 0.5, 1e-12);
    EXPECT_EQ(level.rows[0].lateralPressure, qa);
    Table rising({Row(0)});
    rising.Run(BucklingCircle(0, 5), {{0, qa, 2, qa}, {2, qa, 100, qa + 98}},
               {PlateOfPressure(17)});
    EXPECT_NEAR(rising.rows[0].limitDepth, 2.0, 1e-12);
    EXPECT_EQ(rising.rows[0].lateralPressure, qa);

    // No pressure above 0: every used row ends at the bottom of the first step.
    for (double H : {2.0, 0.3}) {
        Table none({Row(0), Row(1)});
        none.Run(BucklingCircle(-1, H), {}, {PlateOfPressure(203), PlateOfPressure(3)});
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(none.rows[i].limitDepth, -1 + std::min(H, 0.5), 1e-12) << H;
            EXPECT_EQ(none.rows[i].lateralPressure, 0) << H;
        }
    }
}

TEST(LimitDepth, ShaftWithoutStepsWritesOnlyTheAllowablePressure)
{
    SetUnit(CalcUnit::SI);
    // No depth, and a depth beyond what the step table holds (the design conditions accept
    // less than 100 m).
    for (double H : {0.0, -2.0, 100.5, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(H);
        Table table({Row(0)});
        table.Run(BucklingCircle(0, H), Linear(10), {PlateOfPressure(17)});
        EXPECT_NEAR(table.rows[0].allowablePressure, 17, 1e-9);
        EXPECT_EQ(table.rows[0].limitDepth, -9);
        EXPECT_EQ(table.rows[0].lateralPressure, -7);
    }
}

// A ring without a positive pitch has no values per metre; divided by such a pitch it would
// make the set look infinitely strong. Such a set carries nothing.
TEST(LimitDepth, RingWithoutPositivePitchCarriesNothing)
{
    SetUnit(CalcUnit::SI);
    Table table({Row(0, 0, 0.0), Row(0, 0, -1.0), Row(0, 0, 1.0)});
    table.Run(BucklingCircle(0, 10), Linear(10), {PlateOfPressure(203)},
              {RingOfPressure("RING", 10)});
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.rows[i].allowablePressure, 0);
        EXPECT_EQ(table.rows[i].limitDepth, 0);
        EXPECT_NEAR(table.rows[i].lateralPressure, 5, 1e-9);
    }
    EXPECT_NEAR(table.rows[2].limitDepth, 10, 1e-12);
}

// A set whose plate or ring is so slender (i 0.001 cm, the least the catalogue pages admit)
// that its allowable compressive stress rounds to 0.0 carries no pressure in the buckling
// interaction of oval and rectangular frames: 0, never a quotient of zero.
TEST(LimitDepth, AMemberWithoutAllowableCompressionCarriesNothing)
{
    const LinerPlate plates[2] = {calc_test::Plate(2.7, 30, 40, 100, 0.001), calc_test::Plate(2.7, 30, 40, 100, 1.8)};
    const SteelSection ring[1] = {calc_test::Ring("RING", 10, 50, 400, 0.001, 1.5)};
    for (const calc_test::ShaftCase& c : calc_test::EveryShaft()) {
        const bool interaction = c.shape == ShaftShape::Rectangular ||
                                 (c.shape == ShaftShape::Oval && c.compressionCheck == CompressionCheck::WithBending);
        if (!interaction) continue;
        SCOPED_TRACE(c);
        SetUnit(c.unit);
        DesignConditions conditions = calc_test::Conditions(c.B, c.L, 180, 210, 2.0);
        conditions.shaftDepth = 5;
        LimitDepthRow rows[kLimitDepthRows];
        for (LimitDepthRow& r : rows) r = EmptyRow();
        rows[0] = Row(0);         // the slender plate
        rows[1] = Row(1, 0, 0.5); // a sound plate with the slender ring
        std::vector<PressureSegment> lateral = Linear(0.1);
        CalcSwakuLimit(c.shape, &conditions, c.bendingCheck, c.compressionCheck, c.beams, rows, 1,
                       lateral.data(), const_cast<LinerPlate*>(plates), const_cast<SteelSection*>(ring),
                       c.beamDistance);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(rows[i].allowablePressure, 0.0) << i;
            EXPECT_EQ(rows[i].limitDepth, 0.0) << i;
            EXPECT_TRUE(std::isfinite(rows[i].lateralPressure)) << i;
        }
    }
}

// The export hands the shape, the checks, the beams and the beam distance to the pressure of
// the set: every row agrees with the pressure computed for its shaft directly.
TEST(LimitDepth, AllowablePressureOfEveryShape)
{
    const LinerPlate catalogue[1] = {calc_test::Plate(2.7, 30, 40, 100, 1.8)};
    const SteelSection ring[1] = {calc_test::Ring("RING", 10, 50, 400, 4.9, 1.5)};
    for (const calc_test::ShaftCase& c : calc_test::EveryShaft()) {
        SCOPED_TRACE(c);
        SetUnit(c.unit);
        DesignConditions conditions = calc_test::Conditions(c.B, c.L, 180, 210, 2.0);
        conditions.shaftDepth = 5;
        LimitDepthRow rows[kLimitDepthRows];
        for (LimitDepthRow& r : rows) r = EmptyRow();
        rows[0] = Row(0);
        rows[1] = Row(0, 0, 0.5);
        std::vector<PressureSegment> lateral = Linear(0.1);
        CalcSwakuLimit(c.shape, &conditions, c.bendingCheck, c.compressionCheck, c.beams, rows, 1,
                       lateral.data(), const_cast<LinerPlate*>(catalogue),
                       const_cast<SteelSection*>(ring), c.beamDistance);
        const ShaftPlan plan = MakeShaftPlan(c.shape, &conditions, c.beams, c.beamDistance);
        for (int i = 0; i < 2; ++i) {
            LinerPlate plate;
            SteelSection prepared;
            ASSERT_TRUE(PrepareSectionSet(0, rows[i].ringSection, rows[i].ringPitch, catalogue,
                                          ring, &plate, &prepared));
            EXPECT_EQ(rows[i].allowablePressure,
                      AllowableExternalPressure(plan, &conditions, c.bendingCheck,
                                                c.compressionCheck, plate, prepared))
                << i;
        }
        EXPECT_GT(rows[1].allowablePressure, rows[0].allowablePressure);
    }
    // The beam distance reaches the rectangular frame.
    SetUnit(CalcUnit::SI);
    DesignConditions conditions = calc_test::Conditions(4, 10, 180, 210, 2.0);
    EXPECT_NE(MakeShaftPlan(ShaftShape::Rectangular, &conditions, 1, 3.5).radius,
              MakeShaftPlan(ShaftShape::Rectangular, &conditions, 1, 2.5).radius);
}

TEST(DepthSteps, CountAndEnds)
{
    struct {
        double H;
        int count;
    } cases[] = {{2.3, 5},    {2.0, 4},     {2.00004, 4}, {2.0001, 5},  {0.3, 1},
                 {0.0, 0},    {-1.0, 0},    {99.999, 200}, {100.0, 200}, {100.00004, 200},
                 {100.3, -1}, {1e300, -1}};
    for (const auto& c : cases) EXPECT_EQ(DepthStepCount(c.H), c.count) << c.H;
    EXPECT_EQ(DepthStepCount(std::numeric_limits<double>::quiet_NaN()), -1);

    DesignConditions conditions = BucklingCircle(-0.4, 2.3);
    const std::vector<PressureSegment> lateral = Linear(10);
    DepthSteps steps;
    ASSERT_EQ(BuildDepthSteps(&conditions, 1, lateral.data(), &steps), 5);
    const double tops[] = {-0.4, 0.1, 0.6, 1.1, 1.6};
    const double bottoms[] = {0.1, 0.6, 1.1, 1.6, 1.9};  // the last one ends at Ht + H
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(steps.top[i], tops[i], 1e-12) << i;
        EXPECT_NEAR(steps.bottom[i], bottoms[i], 1e-12) << i;
        EXPECT_NEAR(steps.pressure[i], 10 * bottoms[i], 1e-9) << i;
    }
}

}  // namespace
