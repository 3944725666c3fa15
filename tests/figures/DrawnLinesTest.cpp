// The lines a figure has drawn, filed by squares: every question hands on each line whose
// bounding box meets the box asked, once, as looking at every line would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "figures/DrawnLines.h"

namespace {

struct Box {
    double left, top, right, bottom;
};

std::string Describe(const Box& b)
{
    return std::to_string(b.left) + "," + std::to_string(b.top) + " - " + std::to_string(b.right) + "," +
           std::to_string(b.bottom);
}

// The brute force: whether the line's bounding box meets the box, edges included.
bool Meets(const CDrawnLines::Segment& s, const Box& b)
{
    const double l = std::min(b.left, b.right), r = std::max(b.left, b.right);
    const double t = std::min(b.top, b.bottom), d = std::max(b.top, b.bottom);
    return std::min(s.from.x, s.to.x) <= r && std::max(s.from.x, s.to.x) >= l && std::min(s.from.y, s.to.y) <= d &&
           std::max(s.from.y, s.to.y) >= t;
}

// How many times AnyNear hands on each line (by its index), every line asked for.
std::vector<int> Visits(const CDrawnLines& lines, const Box& b)
{
    std::map<const CDrawnLines::Segment*, size_t> index;
    for (size_t i = 0; i < lines.Size(); ++i) index[&lines[i]] = i;
    std::vector<int> visits(lines.Size(), 0);
    const bool stopped = lines.AnyNear(b.left, b.top, b.right, b.bottom, [&](const CDrawnLines::Segment& s) {
        ++visits.at(index.at(&s));
        return false;
    });
    EXPECT_FALSE(stopped);
    return visits;
}

// Every line that meets the box handed on once, none twice.
void ExpectEveryMeetingLineOnce(const CDrawnLines& lines, const Box& b, const std::string& what)
{
    const std::vector<int> visits = Visits(lines, b);
    for (size_t i = 0; i < lines.Size(); ++i) {
        if (Meets(lines[i], b)) {
            ASSERT_EQ(1, visits[i]) << what << ": line " << i << " in " << Describe(b);
        } else {
            ASSERT_LE(visits[i], 1) << what << ": line " << i << " in " << Describe(b);
        }
    }
}

CPoint RandomPoint(std::mt19937& random, int lo, int hi)
{
    std::uniform_int_distribution<int> at(lo, hi);
    return CPoint(at(random), at(random));
}

// Lines as figures draw them: mostly short ones square to the axes, some slanted, some longer
// than the widest pane and a few far beyond it.
CPoint RandomEnd(std::mt19937& random, CPoint from)
{
    std::uniform_int_distribution<int> kind(0, 9), length(0, 60), far(-100000, 100000);
    switch (kind(random)) {
    case 0: return CPoint(from.x + length(random) - 30, from.y + length(random) - 30);  // slanted
    case 1: return CPoint(from.x + 6000, from.y);                                      // longer than a pane
    case 2: return CPoint(far(random), far(random));                                   // far beyond
    case 3:
    case 4:
    case 5: return CPoint(from.x + length(random), from.y);
    default: return CPoint(from.x, from.y + length(random));
    }
}

Box RandomBox(std::mt19937& random)
{
    std::uniform_real_distribution<double> at(-150, 1150), size(0, 90);
    std::uniform_int_distribution<int> kind(0, 9);
    const double x = at(random), y = at(random);
    switch (kind(random)) {
    case 0: return Box{x, y, x, y};                                              // a point
    case 1: return Box{x + size(random), y + size(random), x, y};                // given the other way round
    case 2: return Box{std::floor(x / 16) * 16, y, std::floor(x / 16) * 16 + 16, y + 16};  // on squares' edges
    case 3: return Box{-1e12, y, 1e12, y + size(random)};                         // across everything
    default: return Box{x, y, x + size(random), y + size(random)};
    }
}

}  // namespace

TEST(DrawnLinesTest, AnyNearHandsOnEveryLineMeetingTheBoxOnceAsABruteForceSearchFindsThem)
{
    std::mt19937 random(20261215);
    for (CDrawnLines::Filing filing : {CDrawnLines::BySquares, CDrawnLines::Unfiled}) {
        CDrawnLines lines(filing);
        for (int i = 0; i < 3000; ++i) {
            const CPoint from = RandomPoint(random, -100, 1100);
            lines.Add(from, RandomEnd(random, from));
        }
        const std::string what = filing == CDrawnLines::BySquares ? "by squares" : "unfiled";
        for (int q = 0; q < 3000; ++q) ExpectEveryMeetingLineOnce(lines, RandomBox(random), what);
        // The last lines forgotten (a trial's): the questions see the others only.
        lines.Truncate(1200);
        ASSERT_EQ(1200u, lines.Size());
        for (int q = 0; q < 1000; ++q) ExpectEveryMeetingLineOnce(lines, RandomBox(random), what + ", truncated");
        for (int i = 0; i < 500; ++i) {
            const CPoint from = RandomPoint(random, -100, 1100);
            lines.Add(from, RandomEnd(random, from));
        }
        for (int q = 0; q < 1000; ++q) ExpectEveryMeetingLineOnce(lines, RandomBox(random), what + ", added again");
    }
}

TEST(DrawnLinesTest, AnyNearFindsLinesTouchingTheBoxOnTheSquaresEdges)
{
    // Squares are 16 units wide: 0..15 is one, -16..-1 the one before. Each line among many
    // others filed around it, so that a question looks at squares, not at every line.
    struct Case {
        const char* what;
        CPoint from, to;
        Box box;
        bool meets;
    } cases[] = {
        {"a point on the box's corner", CPoint(15, 15), CPoint(15, 15), {15, 15, 20, 20}, true},
        {"the box starts past it in the same square", CPoint(15, 15), CPoint(15, 15), {15.5, 15, 20, 20}, false},
        {"the box's right edge on the next square's first unit", CPoint(16, 0), CPoint(16, 40), {-10, 5, 16, 8}, true},
        {"the box's right edge a hair short of it", CPoint(16, 0), CPoint(16, 40), {-10, 5, 15.999, 8}, false},
        {"the box ends at 0 on a line at 0", CPoint(0, -40), CPoint(0, 40), {-5, 5, 0, 8}, true},
        {"the box ends a hair before 0", CPoint(0, -40), CPoint(0, 40), {-5, 5, -0.001, 8}, false},
        {"a line at -1 and a box from it", CPoint(-1, 3), CPoint(-1, 9), {-1, 0, 4, 4}, true},
        {"a line at -16 and a box from -16", CPoint(-16, 3), CPoint(-16, 9), {-16, 0, -16, 4}, true},
        {"a line at -17 and a box from -16", CPoint(-17, 3), CPoint(-17, 9), {-16, 0, -10, 4}, false},
        {"a line over three squares, the box over its last two", CPoint(10, 0), CPoint(40, 0), {16, -5, 47, 5}, true},
        {"a line over three squares, the box over its middle only", CPoint(10, 0), CPoint(40, 0), {20, -5, 30, 5},
         true},
        {"a line over three squares, the box given right to left", CPoint(10, 0), CPoint(40, 0), {47, 5, 16, -5},
         true},
        {"a line from right to left over squares", CPoint(40, 31), CPoint(-20, 31), {-3, 31, -1, 31}, true},
        {"a slanted line whose box meets", CPoint(0, 0), CPoint(47, 47), {40, 1, 45, 5}, true},
        {"a line longer than the widest pane", CPoint(-5000, 48), CPoint(5000, 48), {700, 40, 710, 48}, true},
        {"a line far beyond the pane", CPoint(2000000000, 16), CPoint(2000000000, 31), {1999999990, 31, 2e9, 40},
         true},
        {"a box far beyond every line", CPoint(3, 3), CPoint(3, 40), {1e12, 0, 2e12, 10}, false},
    };
    for (const Case& c : cases) {
        CDrawnLines lines;
        for (int y = -64; y <= 64; y += 4)
            for (int x = -64; x <= 64; x += 8) lines.Add(CPoint(x, y), CPoint(x + 3, y));
        lines.Add(c.from, c.to);
        const size_t it = lines.Size() - 1;
        ASSERT_EQ(c.meets, Meets(lines[it], c.box)) << c.what;
        ExpectEveryMeetingLineOnce(lines, c.box, c.what);
        if (c.meets) {
            EXPECT_EQ(1, Visits(lines, c.box)[it]) << c.what;
        }
    }
}

TEST(DrawnLinesTest, AnyNearStopsAtTheFirstLineTheVisitTakesAndUnfiledAsksInTheOrderAdded)
{
    for (CDrawnLines::Filing filing : {CDrawnLines::BySquares, CDrawnLines::Unfiled}) {
        CDrawnLines lines(filing);
        for (int x = 0; x < 400; x += 4) lines.Add(CPoint(x, 0), CPoint(x, 30));
        std::vector<int> seen;
        const bool found = lines.AnyNear(100, 10, 140, 20, [&seen](const CDrawnLines::Segment& s) {
            seen.push_back(s.from.x);
            return s.from.x == 120;
        });
        EXPECT_TRUE(found);
        EXPECT_EQ(120, seen.back()) << "nothing handed on after the line taken";
        EXPECT_FALSE(lines.AnyNear(100, 10, 140, 20, [](const CDrawnLines::Segment&) { return false; }));
        if (filing == CDrawnLines::Unfiled) {
            EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
            EXPECT_EQ(0, seen.front()) << "unfiled, every line is looked at";
        }
    }
}

TEST(DrawnLinesTest, ALineDrawnAgainWhereItStandsIsHandedOnAsOftenAsItWasDrawnUntilForgotten)
{
    // Rings on one row of a short pane: the same line drawn three times, another beside it, and
    // the same line drawn the other way round, which is a line of its own.
    const CPoint a(10, 10), b(50, 10);
    for (CDrawnLines::Filing filing : {CDrawnLines::BySquares, CDrawnLines::Unfiled}) {
        CDrawnLines lines(filing);
        lines.Add(a, b);
        lines.Add(CPoint(10, 12), CPoint(50, 12));
        lines.Add(a, b);
        lines.Add(b, a);
        lines.Add(a, b);
        ASSERT_EQ(5u, lines.Size());
        EXPECT_EQ(b, lines[3].from);
        EXPECT_EQ(a, lines[4].from);
        // How many times the line a-b, the other way round and the one beside it are handed on,
        // asked of a box within one square (fewer squares than lines: those filed there).
        auto handedOn = [&lines] {
            std::vector<int> times(3, 0);
            lines.AnyNear(20, 8, 30, 14, [&times](const CDrawnLines::Segment& s) {
                ++times[s.from.y == 12 ? 2 : s.from.x == 10 ? 0 : 1];
                return false;
            });
            return times;
        };
        EXPECT_EQ((std::vector<int>{3, 1, 1}), handedOn()) << filing;
        lines.Truncate(3);
        EXPECT_EQ((std::vector<int>{2, 0, 1}), handedOn()) << filing;
        lines.Truncate(1);
        EXPECT_EQ((std::vector<int>{1, 0, 0}), handedOn()) << filing;
        lines.Truncate(0);
        EXPECT_EQ((std::vector<int>{0, 0, 0}), handedOn()) << filing;
        lines.Add(a, b);
        EXPECT_EQ((std::vector<int>{1, 0, 0}), handedOn()) << filing;
        // The visit that takes the line stops at its first copy.
        int visits = 0;
        lines.Add(a, b);
        EXPECT_TRUE(lines.AnyNear(20, 8, 30, 14, [&visits](const CDrawnLines::Segment&) { return ++visits, true; }));
        EXPECT_EQ(1, visits);
    }
}

namespace {

// The brute force of AnyRunningNear: the lines turned from the axis by at most a quarter whose
// bounding box meets the box.
bool RunsItsWay(const CDrawnLines::Segment& s, bool upright)
{
    const long long dx = std::llabs((long long)s.to.x - s.from.x), dy = std::llabs((long long)s.to.y - s.from.y);
    return upright ? 4 * dx <= dy : 4 * dy <= dx;
}

// The lines (by their ends) AnyRunningNear hands on, and those it must.
using Ends = std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>>;
Ends EndsOf(POINT from, POINT to) { return Ends{{{from.x, from.y}, {to.x, to.y}}}; }

Ends RunningHandedOn(const CDrawnLines& lines, bool upright, const Box& b)
{
    Ends handed;
    EXPECT_FALSE(lines.AnyRunningNear(upright, b.left, b.top, b.right, b.bottom, [&](POINT from, POINT to) {
        handed.push_back(EndsOf(from, to)[0]);
        return false;
    }));
    std::sort(handed.begin(), handed.end());
    handed.erase(std::unique(handed.begin(), handed.end()), handed.end());
    return handed;
}

Ends RunningMeeting(const CDrawnLines& lines, bool upright, const Box& b)
{
    // Maybe a few more lines are handed on (as AnyNear does), each running the way asked.
    Ends meeting;
    for (size_t i = 0; i < lines.Size(); ++i)
        if (RunsItsWay(lines[i], upright) && Meets(lines[i], b)) meeting.push_back(EndsOf(lines[i].from, lines[i].to)[0]);
    std::sort(meeting.begin(), meeting.end());
    meeting.erase(std::unique(meeting.begin(), meeting.end()), meeting.end());
    return meeting;
}

// Every line running the way asked that meets the box handed on, and none not running it or
// not drawn (any more).
void ExpectRunningMeetingHandedOn(const CDrawnLines& lines, bool upright, const Box& b, const std::string& what)
{
    const Ends handed = RunningHandedOn(lines, upright, b);
    Ends drawn;
    for (size_t i = 0; i < lines.Size(); ++i) drawn.push_back(EndsOf(lines[i].from, lines[i].to)[0]);
    std::sort(drawn.begin(), drawn.end());
    for (const auto& ends : RunningMeeting(lines, upright, b))
        ASSERT_TRUE(std::binary_search(handed.begin(), handed.end(), ends))
            << what << ": line " << ends.first.first << "," << ends.first.second << " - " << ends.second.first << ","
            << ends.second.second << " in " << Describe(b);
    for (const auto& ends : handed) {
        const CDrawnLines::Segment s{CPoint(ends.first.first, ends.first.second), CPoint(ends.second.first, ends.second.second)};
        ASSERT_TRUE(RunsItsWay(s, upright)) << what << ": line " << ends.first.first << "," << ends.first.second;
        ASSERT_TRUE(std::binary_search(drawn.begin(), drawn.end(), ends))
            << what << ": line not drawn " << ends.first.first << "," << ends.first.second;
    }
}

}  // namespace

TEST(DrawnLinesTest, AnyRunningNearHandsOnTheLinesRunningItsWayThatMeetTheBoxAsABruteForceSearchFindsThem)
{
    // Asked often enough that the lines are filed by their rows, after the first questions
    // asked of the squares; filed again after lines are forgotten and added.
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> shallow(-15, 15);
    for (CDrawnLines::Filing filing : {CDrawnLines::BySquares, CDrawnLines::Unfiled}) {
        CDrawnLines lines(filing);
        auto add = [&](int count) {
            for (int i = 0; i < count; ++i) {
                const CPoint from = RandomPoint(random, -100, 1100);
                // Some turned from the axis by about a quarter, either side of it.
                lines.Add(from, i % 5 == 0 ? CPoint(from.x + 60, from.y + shallow(random))
                                : i % 5 == 1 ? CPoint(from.x + shallow(random), from.y - 60)
                                             : RandomEnd(random, from));
            }
        };
        auto ask = [&](int count, const std::string& what) {
            for (int q = 0; q < count; ++q) {
                const Box b = RandomBox(random);
                for (const bool upright : {false, true})
                    ExpectRunningMeetingHandedOn(lines, upright, b,
                                                 what + (upright ? ", upright" : ", level") + ", question " + std::to_string(q));
            }
        };
        add(3000);
        const std::string what = filing == CDrawnLines::BySquares ? "by squares" : "unfiled";
        ask(1000, what);
        if (HasFatalFailure()) return;
        lines.Truncate(1200);
        ask(500, what + ", truncated");
        add(500);
        ask(500, what + ", added again");
    }
}

TEST(DrawnLinesTest, AnyRunningNearFindsLinesAtTheirSlopesAndRowsEdges)
{
    // Rows are 4 units deep across the way: 0..3 is one, -4..-1 the one before.
    struct Case {
        const char* what;
        CPoint from, to;
        bool upright;
        Box box;
        bool handedOn;
    } cases[] = {
        {"level, turned by a quarter", CPoint(0, 0), CPoint(40, 10), false, {10, 0, 20, 10}, true},
        {"level, turned a unit more", CPoint(0, 0), CPoint(40, 11), false, {10, 0, 20, 10}, false},
        {"upright, turned by a quarter", CPoint(0, 0), CPoint(-10, 40), true, {-10, 10, 0, 20}, true},
        {"upright, turned a unit more", CPoint(0, 0), CPoint(-11, 40), true, {-10, 10, 0, 20}, false},
        {"a level line asked upright", CPoint(0, 5), CPoint(40, 5), true, {10, 0, 20, 10}, false},
        {"a point, either way", CPoint(7, 7), CPoint(7, 7), true, {7, 7, 9, 9}, true},
        {"at -1, the box from 0", CPoint(0, -1), CPoint(40, -1), false, {10, 0, 20, 6}, false},
        {"at -1, the box from -1", CPoint(0, -1), CPoint(40, -1), false, {10, -1, 20, 6}, true},
        {"at 4, the box to 3.999", CPoint(0, 4), CPoint(40, 4), false, {10, -5, 20, 3.999}, false},
        {"at 4, the box to 4", CPoint(0, 4), CPoint(40, 4), false, {10, -5, 20, 4}, true},
        {"over many rows, the box over its last", CPoint(0, 0), CPoint(1200, 300), false, {1190, 296, 1210, 310},
         true},
        {"over three rows, the box over the last two", CPoint(0, 0), CPoint(40, 10), false, {30, 5, 50, 12}, true},
        {"far beyond the pane", CPoint(2000000000, 16), CPoint(2000000040, 16), false, {2e9 + 10, 10, 2e9 + 20, 20},
         true},
        {"far beyond, the box at the pane", CPoint(-2000000000, 16), CPoint(-1999999960, 16), false,
         {10, 10, 20, 20}, false},
        {"the box given right to left", CPoint(0, 8), CPoint(40, 8), false, {20, 10, 10, 6}, true},
    };
    for (const Case& c : cases) {
        CDrawnLines lines;
        for (int y = -64; y <= 64; y += 4)
            for (int x = -64; x <= 64; x += 8) lines.Add(CPoint(x, y), CPoint(x + 3, y + (x & 8 ? 0 : 3)));
        lines.Add(c.from, c.to);
        // Asked of the squares at first, then of the rows filed: the same answer each time.
        for (size_t q = 0; q < lines.Size() / 8; ++q) {
            const Ends handed = RunningHandedOn(lines, c.upright, c.box);
            ASSERT_EQ(c.handedOn, std::binary_search(handed.begin(), handed.end(), EndsOf(c.from, c.to)[0]))
                << c.what << ", question " << q;
            ExpectRunningMeetingHandedOn(lines, c.upright, c.box, c.what + std::string(", question ") + std::to_string(q));
        }
    }
}
