#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "calc/Mevanto.h"
#include "calc/Numerics.h"
#include "calc/UnitSystem.h"

namespace {

struct UnitColumn {
    int unit;
    double moment, length, inertia, modulus, area, stressToPressure;
    double scaleInertia, scaleModulus, scaleArea, scaleRadius;  // of the catalogue value 1
};

TEST(UnitSystem, SetUnitChoosesSiOnlyForOneAndKeepsTheValuePassed)
{
    const UnitColumn si{1, 1e6, 10.0, 1e-12, 1e-9, 1e-6, 1000.0, 10000.0, 1000.0, 100.0, 10.0};
    const UnitColumn cases[] = {
        si,
        {2, 1e5, 1.0, 1e-8, 1e-6, 1e-4, 10.0, 1.0, 1.0, 1.0, 1.0},
        {0, 1e5, 1.0, 1e-8, 1e-6, 1e-4, 10.0, 1.0, 1.0, 1.0, 1.0},
        {-1, 1e5, 1.0, 1e-8, 1e-6, 1e-4, 10.0, 1.0, 1.0, 1.0, 1.0},
    };
    for (const UnitColumn& c : cases) {
        SCOPED_TRACE(c.unit);
        // Start from the other column, so a value that is not replaced shows.
        SetUnit(c.unit == 1 ? 2 : 1);
        SetUnit(c.unit);
        EXPECT_EQ(g_CalcUnit, c.unit);
        EXPECT_DOUBLE_EQ(g_MomentFactor, c.moment);
        EXPECT_DOUBLE_EQ(g_LengthFactor, c.length);
        EXPECT_DOUBLE_EQ(g_InertiaToM4, c.inertia);
        EXPECT_DOUBLE_EQ(g_ModulusToM3, c.modulus);
        EXPECT_DOUBLE_EQ(g_AreaToM2, c.area);
        EXPECT_DOUBLE_EQ(g_StressToPressure, c.stressToPressure);
        EXPECT_DOUBLE_EQ(ScaleInertia(3.0), 3.0 * c.scaleInertia);
        EXPECT_DOUBLE_EQ(ScaleModulus(3.0), 3.0 * c.scaleModulus);
        EXPECT_DOUBLE_EQ(ScaleArea(3.0), 3.0 * c.scaleArea);
        EXPECT_DOUBLE_EQ(ScaleRadius(3.0), 3.0 * c.scaleRadius);
    }
}

TEST(Numerics, MillimetrePrecisionComparisons)
{
    struct { double x; int zero; int nonZero; } lengths[] = {
        {0.0009999, 1, 0}, {0.001, 0, 1}, {-0.0009, 1, 0}, {0.0009, 1, 0},
        // The count truncates toward zero after adding 1e-8, so -1 mm counts 0; the non-zero
        // test moves away from zero first and sees it.
        {-0.001, 1, 1}, {-0.0011, 0, 1},
        {1.0004, 0, 1},
    };
    for (const auto& c : lengths) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(IsZeroAtMm(c.x), c.zero);
        EXPECT_EQ(IsNonZeroAtMm(c.x), c.nonZero);
    }
    EXPECT_EQ(MillimetreCount(1.0004), 1000);
    EXPECT_EQ(MillimetreCount(-0.0009), 0);
    // 1.005 m times 1000 is 1004.9999999999999 in binary: the 1e-8 keeps it at 1005 mm.
    EXPECT_EQ(MillimetreCount(1.005), 1005);

    struct { double a, b; int compare; } pairs[] = {
        {1.0, 1.0004, 0}, {1.0, 1.001, -1}, {2.0, 1.0, 1}, {-0.0009, 0.0, 0}, {-0.002, -0.001, -1},
    };
    for (const auto& c : pairs) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(CompareAtMm(c.a, c.b), c.compare);
    }

    struct { double a, b; int quotient; } quotients[] = {
        {2.5, 1.0, 2}, {2.0, 1.0, 0}, {0.5, 1.0, 0}, {1.0, 0.0, 0}, {1.0, 0.0009, 0},
        {10.0, 0.3, 33}, {9.9, 0.3, 0},
    };
    for (const auto& c : quotients) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        EXPECT_EQ(QuotientAtMm(c.a, c.b), c.quotient);
    }
}

// Values beyond int in millimetres (2147483.647 m and more: a discriminant in square metres, a
// pressure) keep their sign and size: none counts as zero, and each compares by its count.
TEST(Numerics, MillimetreCountsBeyondIntKeepTheirSignAndSize)
{
    EXPECT_EQ(MillimetreCount(2147483.647), 2147483647.0);
    EXPECT_EQ(MillimetreCount(2147483.648), 2147483648.0);
    EXPECT_EQ(MillimetreCount(-6050000.0), -6050000000.0);

    struct { double x; int zero; int nonZero; } lengths[] = {
        {2147483.648, 0, 1}, {-2147483.649, 0, 1}, {6050000.0, 0, 1}, {1e300, 0, 1}, {-1e308, 0, 1},
        {HUGE_VAL, 0, 1}, {-HUGE_VAL, 0, 1},
    };
    for (const auto& c : lengths) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(IsZeroAtMm(c.x), c.zero);
        EXPECT_EQ(IsNonZeroAtMm(c.x), c.nonZero);
    }

    struct { double a, b; int compare; } pairs[] = {
        // Both beyond int: once both would have counted alike.
        {3000000.0, 2200000.0, 1}, {2200000.0, 3000000.0, -1}, {-3000000.0, -2200000.0, -1},
        {-1e308, 0.0, -1}, {1e308, -1e308, 1}, {1e300, 1e299, 1}, {5e9, 5e9, 0},
        // One millimetre apart beyond int still differs.
        {2147483.648, 2147483.649, -1}, {4294967.296, 4294967.296, 0},
    };
    for (const auto& c : pairs) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(CompareAtMm(c.a, c.b), c.compare);
    }

    struct { double a, b; int quotient; } quotients[] = {
        {5000000.0, 2000000.0, 2},       // 2.5 pitches of counts beyond int
        {4000000.0, 2000000.0, 0},       // an exact multiple
        {3000000.0, 0.7, 4285714},       // 3e9 mm / 700 mm
        {-3000000.0, 0.7, -4285714},
        {1e300, 0.7, INT_MAX},           // 1e303 mm, 68 mm past a multiple of 700: beyond int
        {-1e300, 0.7, INT_MIN},
        {1e300, 0.001, 0},               // a whole count of millimetres is a multiple of 1 mm
        {0.5, 1e300, 0},
        {std::nan(""), 1.0, 0},
    };
    for (const auto& c : quotients) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        EXPECT_EQ(QuotientAtMm(c.a, c.b), c.quotient);
    }
}

TEST(Numerics, RoundToRoundsHalvesUpwardAndSafeDivideGuardsStrictly)
{
    EXPECT_DOUBLE_EQ(RoundTo(2.25, 1), 2.3);
    EXPECT_DOUBLE_EQ(RoundTo(-2.25, 1), -2.2);
    EXPECT_DOUBLE_EQ(RoundTo(1234.5, 0), 1235.0);
    EXPECT_DOUBLE_EQ(RoundTo(1250.0, -2), 1300.0);
    EXPECT_DOUBLE_EQ(RoundTo(0.0004999, 3), 0.0);

    EXPECT_EQ(SafeDivide(1.0, 0.000001), 0.0);
    EXPECT_EQ(SafeDivide(1.0, -0.000009), 0.0);
    EXPECT_NEAR(SafeDivide(1.0, 0.00001), 100000.0, 1e-6);
    EXPECT_NEAR(SafeDivide(1.0, -0.00001), -100000.0, 1e-6);
    EXPECT_DOUBLE_EQ(SafeDivide(6.0, 0.5), 12.0);
}

TEST(Numerics, AllowableAxialStressBySlendernessInBothUnitSystems)
{
    struct Case {
        int unit;
        double slenderness, sigmaScale, sigmaRef;
        double expected;
        int code;
    } cases[] = {
        {2, 20.0, 1400, 1400, 1400.0, 0},
        {2, 20.00000000005, 1400, 1400, 1400.0, 0},  // within the margin of the threshold
        {2, 50.0, 1400, 1400, 1148.0, 2},
        {2, 93.0, 1400, 1400, 786.8, 2},
        {2, 94.0, 1400, 1400, 772.4, 4},
        {2, 100.0, 1400, 1400, 718.6, 4},
        {2, 50.0, 1200, 1200, 984.0, 3},
        {0, 50.0, 1400, 1400, 1148.0, 2},   // any unit but 1 is conventional
        {2, 50.0, 1400, 1400.00001, 1148.0, 2},  // a difference of 1e-5 is no difference
        {1, 50.0, 140, 140, 113.8, 2},
        {1, 18.0, 140, 140, 140.0, 0},
        {1, 92.0, 140, 140, 79.3, 2},
        {1, 100.0, 140, 140, 71.9, 4},
        {1, 10.0, 210, 210, 210.0, 1},
        {1, 120.0, 210, 210, 85.3, 5},
        {1, 50.0, 210, 140, 170.6, 2},  // scaled by one stress, cased by the other
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << " lambda " << c.slenderness
                                        << " sigma " << c.sigmaScale << "/" << c.sigmaRef);
        SetUnit(c.unit);
        int code = -99;
        EXPECT_DOUBLE_EQ(AllowableAxialStress(c.slenderness, c.sigmaScale, c.sigmaRef, &code),
                         c.expected);
        EXPECT_EQ(code, c.code);
    }
}

}  // namespace
