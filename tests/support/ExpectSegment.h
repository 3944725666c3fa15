// The check of one pressure segment against values worked out by hand, shared by the tests of
// the library, its stages and the recalculation. Header only, like CatalogueRows.h, so that
// the calculation tests need no project model.
#pragma once

#include <gtest/gtest.h>

#include "calc/SoilRecords.h"

namespace testing_support {

// Depths to within 1e-12 (they are copied or summed, never scaled); pressures to `tolerance`.
inline void ExpectSegment(const PressureSegment& s, double zTop, double pTop, double zBottom, double pBottom,
                          double tolerance = 1e-9)
{
    EXPECT_NEAR(s.zTop, zTop, 1e-12);
    EXPECT_NEAR(s.pTop, pTop, tolerance);
    EXPECT_NEAR(s.zBottom, zBottom, 1e-12);
    EXPECT_NEAR(s.pBottom, pBottom, tolerance);
}

}  // namespace testing_support
