// The one comparison of a stored value with the value derived again: within the tolerance of
// the larger magnitude, and where either is not finite, only the same non-finite value again.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/StoredAsDerived.h"

namespace {

TEST(StoredAsDerived, ANonFiniteValueHoldsOnlyWhereTheSameIsDerivedAgain)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    const double big = std::numeric_limits<double>::max();
    struct Case {
        double stored, derived;
        bool holds;
    };
    const Case cases[] = {
        {inf, inf, true},     {-inf, -inf, true}, {nan, nan, true},  {inf, -inf, false}, {-inf, inf, false},
        {inf, big, false},    {big, inf, false},  {nan, 0.0, false}, {0.0, nan, false},  {nan, inf, false},
        {inf, nan, false},    {1.0, 1.0 + 0.5e-9, true}, {1.0, 1.0 + 3e-9, false}, {big, big, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsStoredAsDerived(c.stored, c.derived), c.holds) << c.stored << " " << c.derived;
}

}  // namespace
