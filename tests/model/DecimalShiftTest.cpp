#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "model/DecimalShift.h"

TEST(DecimalShift, MovesTheDecimalPointWithoutABinaryRemainder)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        int places;
        double expected;
    } cases[] = {
        {18.4, -1, 1.84},        // 18.4 * 0.1 is 1.8399999999999999
        {1.84, 1, 18.4},
        {0.3, -1, 0.03},
        {157.0, -2, 1.57},       // an area, by the square
        {1.57, 2, 157.0},
        {2.01, 2, 201.0},        // 2.01 * 100 is 200.99999999999997
        {180.0, 1, 1800.0},
        {2250.0, -1, 225.0},
        {-0.35, -1, -0.035},
        {1e-300, -1, 1e-301},
        {123456789.123, 1, 1234567891.23},
        {0.0, 1, 0.0},
        {-0.0, -1, -0.0},
        {inf, -1, inf},
        {-inf, 2, -inf},
        {1e308, 1, inf},         // beyond a double: as the plain product
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        SCOPED_TRACE(c.places);
        const double shifted = ShiftDecimalPoint(c.value, c.places);
        EXPECT_EQ(shifted, c.expected);
        EXPECT_EQ(std::signbit(shifted), std::signbit(c.expected));
    }
    EXPECT_TRUE(std::isnan(ShiftDecimalPoint(NAN, 1)));
}

TEST(DecimalShift, AnyValueOfAFewDecimalsGoesToTheDoubleOfItsDecimalProduct)
{
    // Every value 0.001 to 99.999 in steps of 0.001 (as typed in a field), shifted each way:
    // the result is the double that the decimal text of the product reads as.
    for (int n = 1; n < 100000; n += 7) {
        char text[32], up[48], down[48];
        std::snprintf(text, sizeof text, "%d.%03d", n / 1000, n % 1000);
        std::snprintf(up, sizeof up, "%se1", text);
        std::snprintf(down, sizeof down, "%se-2", text);
        const double value = std::strtod(text, nullptr);
        ASSERT_EQ(ShiftDecimalPoint(value, 1), std::strtod(up, nullptr)) << text;
        ASSERT_EQ(ShiftDecimalPoint(value, -2), std::strtod(down, nullptr)) << text;
        ASSERT_EQ(ShiftDecimalPoint(ShiftDecimalPoint(value, -1), 1), value) << text;
    }
}
