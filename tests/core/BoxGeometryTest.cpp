// Whether an arc or a circle passes through a label's box: the question a figure asks before it
// puts a label beside a curve. Boxes are given as left, lower, right, upper.
#include <gtest/gtest.h>

#include "framework/core/BoxGeometry.h"

TEST(BoxGeometry, AnArcCrossesABoxOnlyWhereItsOwnSweepRuns)
{
    struct Case {
        double start, end;                 // of an arc of radius 100 about the origin
        double left, lower, right, upper;  // the box
        bool crosses;
    } cases[] = {
        {90, 270, -110, -10, -90, 10, true},    // left half through a box on its leftmost point
        {90, 270, 90, -10, 110, 10, false},     // the same box mirrored lies where the arc does not run
        {270, 90, 90, -10, 110, 10, true},      // the right half runs through 0 degrees
        {270, 90, -110, -10, -90, 10, false},
        {0, 360, -5, 95, 5, 105, true},         // a whole circle through its top
        {0, 360, -50, -50, 50, 50, false},      // a box inside the circle
        {0, 360, -200, -200, 200, 200, true},   // a box holding the circle
        {0, 360, 100, -10, 120, 10, false},     // touching the circle from outside
        {10, 80, 60, 60, 80, 80, true},         // a chord of one degree strays too little to miss
        {10, 80, 71.0, 71.0, 80, 80, false},    // a box just outside the curve
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.crosses, ArcCrossesBox(0, 0, 100, c.start, c.end, c.left, c.lower, c.right, c.upper))
            << c.start << "-" << c.end << " box " << c.left << "," << c.lower << "-" << c.right << "," << c.upper;
    EXPECT_FALSE(ArcCrossesBox(0, 0, 0, 0, 360, -1, -1, 1, 1)) << "a circle of no radius";
}
