#include <gtest/gtest.h>

#include "model/Tolerance.h"

TEST(Tolerance, ComparisonsAtTheirBounds)
{
    struct Case {
        const char* what;
        int result;
        int expected;
    } cases[] = {
        {"0.3 == 0.1 + 0.2", IsEqualTol(0.3, 0.1 + 0.2), 1},
        {"1 == 1 + 2e-9", IsEqualTol(1.0, 1.0 + 2e-9), 0},
        {"zero at +1e-9", IsZeroTol(1e-9), 1},
        {"zero at -1e-9", IsZeroTol(-1e-9), 1},
        {"zero at 2e-9", IsZeroTol(2e-9), 0},
        {"greater by exactly 1e-9", IsGreaterTol(1e-9, 0.0), 0},
        {"greater by 2e-9", IsGreaterTol(2e-9, 0.0), 1},
        {"less by exactly 1e-9", IsLessTol(0.0, 1e-9), 0},
        {"less by 2e-9", IsLessTol(0.0, 2e-9), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.what;
}

TEST(Tolerance, RoundPow10Modes)
{
    struct Case {
        double x;
        int power;
        int mode;
        double expected;
    } cases[] = {
        {2.5, 0, 2, 3.0},
        {-2.5, 0, 2, -2.0},          // halves go upwards, also below zero
        {2.4999999995, 0, 2, 3.0},   // the 1e-9 bias
        {2.4999999, 0, 2, 2.0},
        {1.26, -1, 1, 1.2},
        {0.0001, 0, 0, 1.0},
        {-0.0001, 0, 0, 0.0},
        {1234.0, 2, 1, 1200.0},
        {1250.0, 2, 7, 1300.0},      // any mode other than 0 and 1 rounds half up
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RoundPow10(c.x, c.power, c.mode), c.expected, 1e-12)
            << c.x << " power " << c.power << " mode " << c.mode;
}

TEST(Tolerance, RoundUpToStepRaisesToTheNext500)
{
    struct Case {
        double value;
        double expected;
    } cases[] = {
        {2000.0, 2000.0},  {2000.04, 2000.0},  // the remainder rounds to 0.0
        {2000.06, 2500.0}, {2500.0, 2500.0},  {2500.06, 3000.0},
        {12345.0, 12500.0}, {0.0, 0.0},       {999.9, 1000.0},
        {1.0, 500.0},      {7500.0, 7500.0},  {10200.0, 10500.0},
        // Rounding to 0.1 mm carries these onto the next thousand: the block follows it, so
        // the result is that multiple itself and never a thousand below the value.
        {2999.96, 3000.0}, {1999.95, 2000.0}, {4999.9999999999991, 5000.0},
        {12999.97, 13000.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RoundUpToStep(c.value, 5.0, 2), c.expected) << c.value;
}
