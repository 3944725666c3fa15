// The dimension lines about a label's own, gathered once per label: a point reads as another
// span's exactly where weighing it against every line one by one says so.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "figures/DimensionLinesAbout.h"
#include "framework/core/BoxGeometry.h"

namespace {

using Segment = CDrawnLines::Segment;

// Every line weighed: one other than from-to as near as it or nearer, or off its straight
// farther by no more than share.
bool NearerByEveryLine(const std::vector<Segment>& lines, double x, double y, POINT from, POINT to, double share,
                       bool onItsStraight)
{
    auto distance = [x, y](POINT a, POINT b) { return SquaredDistanceToSegment(x, y, a.x, a.y, b.x, b.y); };
    const double own = distance(from, to), near = own * (1 + share) * (1 + share);
    for (const Segment& s : lines) {
        if ((s.from == from && s.to == to) || (s.from == to && s.to == from)) continue;
        const bool inLine = from.y == to.y ? s.from.y == from.y && s.to.y == from.y : s.from.x == from.x && s.to.x == from.x;
        if (onItsStraight && !inLine) continue;
        if (distance(s.from, s.to) <= (inLine ? own : near)) return true;
    }
    return false;
}

// Chains as the figures draw them: columns of spans end to end (the side view's sections and
// supports), rows of them (the plan's joints), one chain's total beside it, and a few lines
// at a slant.
std::vector<Segment> Chains(std::mt19937& random)
{
    std::uniform_int_distribution<int> span(1, 40), at(0, 200), count(1, 8);
    std::vector<Segment> lines;
    for (int column = 0; column < 3; ++column) {
        const int x = at(random);
        int y = at(random) - 100;
        const int top = y;
        for (int n = count(random); n > 0; --n) {
            const int next = y + span(random);
            lines.push_back(Segment{CPoint(x, y), CPoint(x, next)});
            y = next;
        }
        lines.push_back(Segment{CPoint(x + 12, top), CPoint(x + 12, y)});
    }
    for (int row = 0; row < 2; ++row) {
        const int y = at(random);
        int x = at(random) - 100;
        for (int n = count(random); n > 0; --n) {
            const int next = x + span(random);
            // Given either way round, as a span measured leftwards is.
            if (n % 2) lines.push_back(Segment{CPoint(x, y), CPoint(next, y)});
            else lines.push_back(Segment{CPoint(next, y), CPoint(x, y)});
            x = next;
        }
    }
    lines.push_back(Segment{CPoint(at(random), at(random)), CPoint(at(random), at(random))});
    return lines;
}

}  // namespace

TEST(DimensionLinesAboutTest, APointReadsAsAnotherSpansWhereWeighingEveryLineSaysSo)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> halfUnits(-200, 500);
    int nearer = 0, notNearer = 0;
    for (int figure = 0; figure < 300; ++figure) {
        std::vector<Segment> lines = Chains(random);
        for (size_t own = 0; own < lines.size(); ++own) {
            const POINT from = lines[own].from, to = lines[own].to;
            // The own line given the other way round is the same line; announced and drawn, it
            // stands twice.
            std::vector<Segment> withItTwice(lines);
            withItTwice.push_back(Segment{to, from});
            const CDimensionLinesAbout about(withItTwice, from, to);
            for (int point = 0; point < 40; ++point) {
                // Middles of boxes stand on half units, and half a unit off them where the ink is minded.
                const double x = halfUnits(random) / 2.0, y = halfUnits(random) / 2.0;
                for (double share : {0.0, 1.0 / 16, 0.5}) {
                    for (bool onItsStraight : {false, true}) {
                        const bool expected = NearerByEveryLine(lines, x, y, from, to, share, onItsStraight);
                        ASSERT_EQ(expected, about.NearerAnother(x, y, share, onItsStraight))
                            << "figure " << figure << " own line " << own << " point " << x << "," << y << " share "
                            << share << (onItsStraight ? " on its straight" : "");
                        ++(expected ? nearer : notNearer);
                    }
                }
            }
        }
    }
    // Both answers are given often enough to tell.
    EXPECT_GT(nearer, 10000);
    EXPECT_GT(notNearer, 10000);
}

TEST(DimensionLinesAboutTest, ALineAsNearAsTheOwnOneReadsAsItsOnlyOnItsStraight)
{
    // A column of two spans, and a parallel line as far from the point as the own line.
    const std::vector<Segment> lines = {Segment{CPoint(0, 0), CPoint(0, 10)}, Segment{CPoint(0, 10), CPoint(0, 20)},
                                        Segment{CPoint(20, 0), CPoint(20, 10)}};
    const CDimensionLinesAbout about(lines, CPoint(0, 0), CPoint(0, 10));
    // Midway between the column and the parallel line, beside the own span: the parallel line
    // is as near.
    EXPECT_TRUE(about.NearerAnother(10, 5, 0));
    EXPECT_FALSE(about.NearerAnother(10, 5, 0, true));
    // Nearer the own line by a half unit: the parallel line is farther by a tenth, within a
    // share of a fifth but not of a sixteenth.
    EXPECT_FALSE(about.NearerAnother(9.5, 5, 1.0 / 16));
    EXPECT_TRUE(about.NearerAnother(9.5, 5, 0.2));
    // Beside the own span's end, the next span on the straight is as near.
    EXPECT_TRUE(about.NearerAnother(-3, 10, 0, true));
    EXPECT_FALSE(about.NearerAnother(-3, 9.5, 0, true));
}

TEST(DimensionLinesAboutTest, AnotherChainsSpanEndingWhereTheOwnOneDoesGoesOnPastIt)
{
    // A band's span below the shaft's top (the own one), the next band on its straight, and in
    // a chain farther out the span from the ground down to the top, ending where the band begins.
    const std::vector<Segment> lines = {Segment{CPoint(20, 50), CPoint(20, 58)}, Segment{CPoint(20, 58), CPoint(20, 70)},
                                        Segment{CPoint(0, 10), CPoint(0, 50)}};
    const CDimensionLinesAbout about(lines, CPoint(20, 50), CPoint(20, 58));
    // A label past the top on a leader continuing the band's line stands beside the span down to
    // the top, as far out as that span goes, but not past it.
    EXPECT_TRUE(about.AnotherEndsThereAndGoesOn(CPoint(20, 50), CPoint(20, 30)));
    EXPECT_TRUE(about.AnotherEndsThereAndGoesOn(CPoint(20, 50), CPoint(20, 10)));
    EXPECT_FALSE(about.AnotherEndsThereAndGoesOn(CPoint(20, 50), CPoint(20, 5)));
    // Past the band's lower end only the next band runs on, on its own straight.
    EXPECT_FALSE(about.AnotherEndsThereAndGoesOn(CPoint(20, 58), CPoint(20, 64)));
    // The span down to the top runs up from there, not down past the band.
    EXPECT_FALSE(about.AnotherEndsThereAndGoesOn(CPoint(20, 50), CPoint(20, 54)));
    // Along a row alike (the plan's chains).
    const CDimensionLinesAbout across({Segment{CPoint(50, 20), CPoint(58, 20)}, Segment{CPoint(10, 0), CPoint(50, 0)}},
                                      CPoint(50, 20), CPoint(58, 20));
    EXPECT_TRUE(across.AnotherEndsThereAndGoesOn(CPoint(50, 20), CPoint(30, 20)));
    EXPECT_FALSE(across.AnotherEndsThereAndGoesOn(CPoint(58, 20), CPoint(66, 20)));
}
