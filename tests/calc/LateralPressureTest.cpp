#include <gtest/gtest.h>

#include <vector>

#include "calc/LateralPressure.h"
#include "calc/Mevanto.h"
#include "framework/core/Profile.h"
#include "tests/calc/CalcTestHelpers.h"
#include "tests/support/TestSupport.h"

using calc_test::AtRestLayer;
using calc_test::CoulombLayer;
using calc_test::ExpectSegment;
using testing_support::ProfileSandbox;

namespace {

const PressureSegment kMarker{-7, -7, -7, -7};

TEST(WaterPressure, CalcPwZoneBounds)
{
    struct Case {
        const char* what;
        int waterOn;
        double top, bottom, soilBottom;
        int result;
        PressureSegment expected;
    } cases[] = {
        {"bottom 0 reaches the soil bottom", 1, 2, 0, 20, 1, {2, 0, 20, 180}},
        {"bottom between top and soil bottom", 1, 2, 12, 20, 1, {2, 0, 12, 100}},
        {"bottom above the top reaches the soil bottom", 1, 5, 3, 20, 1, {5, 0, 20, 150}},
        {"bottom at the soil bottom", 1, 2, 20, 20, 1, {2, 0, 20, 180}},
        {"bottom below the soil bottom", 1, 2, 25, 20, 1, {2, 0, 20, 180}},
        {"top at the soil bottom", 1, 20, 0, 20, 0, {0, 0, 0, 0}},
        {"top below the soil bottom", 1, 21, 25, 20, 0, {0, 0, 0, 0}},
        {"switched off", 0, 2, 12, 20, 0, {0, 0, 0, 0}},
        {"any non-zero switch is on", -3, 2, 12, 20, 1, {2, 0, 12, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PressureSegment water = kMarker;
        EXPECT_EQ(CalcPw(c.top, c.bottom, 10, c.soilBottom, &water, c.waterOn), c.result);
        const PressureSegment& e = c.expected;
        ExpectSegment(water, e.zTop, e.pTop, e.zBottom, e.pBottom);
    }
}

TEST(WaterPressure, AtADepthTheTopOfASegmentAtTheZoneBottomCarriesNone)
{
    const PressureSegment water{3, 0, 7, 40};
    struct { int end; double z; int hasWater; double expected; } cases[] = {
        {0, 5, 1, 20}, {1, 5, 1, 20},
        {1, 7, 1, 40}, {0, 7, 1, 0},          // the zone bottom: only the segment ending there
        {0, 6.999995, 1, 0}, {1, 7.000005, 1, 40},
        {0, 3, 1, 0}, {1, 2.999995, 1, 0},
        {1, 2.9, 1, 0}, {1, 7.1, 1, 0},       // outside the zone
        {1, 5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "end " << c.end << " z " << c.z);
        EXPECT_NEAR(WaterPressureAtDepth(c.end, c.z, &water, c.hasWater), c.expected, 1e-3);
    }
}

TEST(LateralPressure, WithoutWaterCopiesTheEarthAndClearsTheRest)
{
    PressureSegment earth[2] = {{0, 1, 3, 4}, {3, 5, 8, 9}};
    const PressureSegment water{1, 0, 8, 70};
    PressureSegment lateral[kMaxPressureSegments];
    for (auto& s : lateral) s = kMarker;
    EXPECT_EQ(CalcPh(2, earth, 0, const_cast<PressureSegment*>(&water), lateral), 2);
    ExpectSegment(lateral[0], 0, 1, 3, 4);
    ExpectSegment(lateral[1], 3, 5, 8, 9);
    for (int i = 2; i < kMaxPressureSegments; ++i) ExpectSegment(lateral[i], 0, 0, 0, 0);
}

// Two segments: 0 to 5 m rising from 10 to 30, 5 to 10 m rising from 50 to 80.
const PressureSegment kTwoSegments[2] = {{0, 10, 5, 30}, {5, 50, 10, 80}};

TEST(PressureAtDepth, BoundaryModesAndOutside)
{
    struct { double z; int mode; double expected; } cases[] = {
        {5, 0, 50}, {5, 1, 30}, {5, 2, 50},
        {5.000005, 0, 50}, {5.000005, 1, 30}, {5.000005, 2, 50},
        {4.999995, 1, 30},
        {5, 7, 30},  // an unknown mode interpolates in the upper segment
        {2.5, 0, 20}, {7.5, 0, 65},
        {0, 0, 10}, {-0.000005, 0, 10},
        {10, 0, 80}, {10, 2, 80},  // the last bottom has no neighbour
        {10.0001, 0, 0}, {-0.0001, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "z " << c.z << " mode " << c.mode);
        EXPECT_NEAR(PressureAtDepth(c.z, kTwoSegments, 2, c.mode), c.expected, 1e-3);
    }
    EXPECT_EQ(PressureAtDepth(1, kTwoSegments, 0, 0), 0.0);
}

TEST(DesignPressureOfInterval, EndsFollowTheProfileEntryReadAtEveryCall)
{
    ProfileSandbox sandbox("Zelkora");
    // Absent entry: as 1, the larger value at a shared boundary.
    EXPECT_DOUBLE_EQ(DesignPressureOfInterval(0, 5, kTwoSegments, 2), 50);
    AfxWriteProfileInt("ini", "flagph", 0);
    EXPECT_DOUBLE_EQ(DesignPressureOfInterval(0, 5, kTwoSegments, 2), 30);
    EXPECT_DOUBLE_EQ(DesignPressureOfInterval(5, 7.5, kTwoSegments, 2), 65);
    AfxWriteProfileInt("ini", "flagph", 2);  // only 1 takes the larger value
    EXPECT_DOUBLE_EQ(DesignPressureOfInterval(0, 5, kTwoSegments, 2), 30);
    AfxWriteProfileInt("ini", "flagph", 1);
    EXPECT_DOUBLE_EQ(DesignPressureOfInterval(0, 5, kTwoSegments, 2), 50);

    // A boundary strictly inside the interval counts with its larger value.
    const PressureSegment peak[2] = {{0, 10, 4, 90}, {4, 20, 10, 40}};
    AfxWriteProfileInt("ini", "flagph", 0);
    EXPECT_DOUBLE_EQ(DesignPressureOfInterval(1, 6, peak, 2), 90);
    // Never negative.
    const PressureSegment suction[1] = {{0, -5, 4, -1}};
    EXPECT_DOUBLE_EQ(DesignPressureOfInterval(0, 4, suction, 1), 0);
}

// At-rest soil, worked by hand: 0-4 m Ks 0.5, γt 20, γ' 10; 4-10 m Ks 0.4, γt 18, γ' 8;
// surcharge 10; groundwater from 3 to 7 m with γw 10. Lateral pressure with the layers split at
// the frame bottoms 2.5 and 6 m and at the water depths:
//   [0, 2.5] 5 → 30;  [2.5, 3] 30 → 35;  [3, 4] 35 → 40+10;  [4, 6] 32+10 → 38.4+30;
//   [6, 7] 38.4+30 → 41.6+40;  [7, 10] 41.6 → 63.2 (below the zone no water pressure).
struct HandSoil {
    SoilLayer layers[2] = {AtRestLayer(4, 0.5, 20, 10), AtRestLayer(10, 0.4, 18, 8)};
    OuterFrame frames[4] = {{0, -1, 0, 0, 2.5, 2.5}, {0, -1, 0, 2.5, 6, 3.5},
                            {0, -1, 0, 6, 10, 4}, {0, -1, 0, 7, 10, 3}};
};

TEST(CalcPhSwaku, RecomputedFromTheSoilAgreesWithTheHandCalculation)
{
    ProfileSandbox sandbox("Zelkora");
    struct { int flagph; int manual; double expected[4]; } cases[] = {
        {1, 0, {30, 68.4, 81.6, 81.6}},
        // A frame starting at the water bottom reads only its own segment's top there.
        {0, 0, {30, 68.4, 81.6, 63.2}},
        {1, 2, {30, 68.4, 81.6, 81.6}},  // any value but 1 recomputes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "flagph " << c.flagph << " manual " << c.manual);
        AfxWriteProfileInt("ini", "flagph", c.flagph);
        HandSoil soil;
        double design[5] = {-7, -7, -7, -7, -7};
        CalcPhSwaku(2, soil.layers, 10, 0, 1, 3, 7, 10, c.manual, 0, 0, 4, soil.frames, 0, nullptr,
                    design);
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(design[j], c.expected[j], 1e-9) << "frame " << j;
        EXPECT_EQ(design[4], -7);
        EXPECT_EQ(soil.layers[0].bottomDepth, 4);  // the caller's table is not split
    }
}

TEST(CalcPhSwaku, ManualPressureUsesTheGivenTableAsItStands)
{
    ProfileSandbox sandbox("Zelkora");
    // The same soil through CalcPa, CalcPw and CalcPh: the frame ends fall inside segments
    // there and are interpolated, to the same values.
    HandSoil soil;
    PressureSegment earth[kMaxPressureSegments], water, lateral[kMaxPressureSegments];
    double coefficients[kMaxPressureSegments];
    const int n = CalcPa(2, soil.layers, earth, coefficients, 10, 0, 1, 3, 7, 0, 0);
    CalcPw(3, 7, 10, 10, &water, 1);
    ASSERT_EQ(CalcPh(n, earth, 1, &water, lateral), 4);
    double design[4] = {};
    CalcPhSwaku(2, soil.layers, 10, 0, 1, 3, 7, 10, 1, 0, 0, 3, soil.frames, n, lateral, design);
    EXPECT_NEAR(design[0], 30, 1e-9);
    EXPECT_NEAR(design[1], 68.4, 1e-9);
    EXPECT_NEAR(design[2], 81.6, 1e-9);

    // A hand-corrected table unrelated to the soil is what counts.
    PressureSegment corrected[2] = {kTwoSegments[0], kTwoSegments[1]};
    CalcPhSwaku(2, soil.layers, 10, 0, 1, 3, 7, 10, 1, 0, 0, 1, soil.frames, 2, corrected, design);
    EXPECT_DOUBLE_EQ(design[0], 20);  // 10 → 30 at 2.5 m
}

TEST(CalcPhSwaku, ConstantPressureKeepsEverySegmentAndLayersStayUntouched)
{
    ProfileSandbox sandbox("Zelkora");
    // One Coulomb layer (φ 30°, δ 0: Ka 1/3), γt 18, constant below 4 m: 24 from there on.
    SoilLayer layer = CoulombLayer(10, 18, 9, 30, 0, 0);
    layer.coulombCoefficient = -1;
    OuterFrame frames[3] = {{0, -1, 0, 0, 3, 3}, {0, -1, 0, 3, 6, 3}, {0, -1, 0, 6, 10, 4}};
    double design[3] = {};
    CalcPhSwaku(1, &layer, 0, 1, 0, 0, 0, 10, 0, 1, 4, 3, frames, 0, nullptr, design);
    EXPECT_NEAR(design[0], 18, 1e-9);
    EXPECT_NEAR(design[1], 24, 1e-9);
    EXPECT_NEAR(design[2], 24, 1e-9);
    EXPECT_EQ(layer.coulombCoefficient, -1);  // Ka went into a working copy only
}

}  // namespace
