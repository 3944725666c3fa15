/*
 * Tests the conversions of doubles into ints. Metres become whole millimetres only when the value
 * is finite and fits an int; otherwise the output stays untouched. A size that is no number is
 * never standard. WholeNumberWithin clamps to plus or minus a bound and maps NaN to 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/ProjectModel.h"
#include "model/StandardRange.h"
#include "model/WholeNumber.h"

TEST(WholeNumber, OnlyFiniteValuesInsideIntBecomeWholeNumbers)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double metres;
        bool ok;
        int mm;
    } cases[] = {
        {2.4, true, 2400},      {0.0005, true, 1},  {-1.2345, true, -1234},
        {2147483.647, true, 2147483647}, {2147483.648, false, 0},  {-2147483.649, false, 0},
        {1e10, false, 0},       {NAN, false, 0},    {inf, false, 0},  {-inf, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.metres);
        int mm = 77;
        EXPECT_EQ(MetresToWholeMm(c.metres, mm) != FALSE, c.ok);
        EXPECT_EQ(mm, c.ok ? c.mm : 77);  // untouched when refused
    }
    int n = 5;
    // The int range is uneven: 2^31 is refused while -2^31 is taken as INT32_MIN.
    EXPECT_FALSE(ToWholeNumber(2147483648.0, n));
    EXPECT_TRUE(ToWholeNumber(-2147483648.0, n));
    EXPECT_EQ(n, INT32_MIN);
}

TEST(WholeNumber, ASizeThatIsNoNumberIsNoStandardSize)
{
    g_CornerType = CornerType::TypeIII;
    EXPECT_FALSE(IsStandardOval(3.0, 1e10, 9.0));
    EXPECT_FALSE(IsStandardRect(NAN, 3.220, 9.0));
    EXPECT_FALSE(IsStandardRect(3.220, std::numeric_limits<double>::infinity(), 9.0));
    // 3.0 + 0.628 m passes where the 1e10 length above fails.
    EXPECT_TRUE(IsStandardOval(3.0, 3.0 + 0.157 * 4, 9.0));
}

TEST(WholeNumber, WithinABoundEveryDoubleHasAWholeNumber)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        int bound;
        int whole;
    } cases[] = {
        {2.9, 10, 2},           {-2.9, 10, -2},        {10.5, 10, 10},          {-1e308, 10, -10},
        {3e9, INT32_MAX, INT32_MAX}, {-3e9, INT32_MAX, -INT32_MAX}, {inf, 7, 7}, {-inf, 7, -7},
        {NAN, 7, 0},            {4.9e-324, 7, 0},
    };
    // Clamping is symmetric: -3e9 within INT32_MAX gives -INT32_MAX, not INT32_MIN.
    for (const auto& c : cases)
        EXPECT_EQ(c.whole, WholeNumberWithin(c.value, c.bound)) << c.value << " within " << c.bound;
}
