// How straight lengths are cut into plates and ring segments: the 157-mm pitch split, the
// remainder split of an oval side and the straight-plate groups of a rectangular side.
#include <gtest/gtest.h>

#include <vector>

#include "dxf/shape/ShapeFigure.h"

namespace {

std::vector<int> Pitches(double length)
{
    std::vector<int> pieces(CShapeFigure::PitchPieceCapacity(length));
    const int n = CShapeFigure::SplitPitchLength(pieces.data(), length);
    pieces.resize(n);
    return pieces;
}

std::vector<int> Groups(int count)
{
    std::vector<int> groups(count > 0 ? count / 10 + 3 : 1);
    groups.resize(CShapeFigure::SplitIntoGroups(count, groups.data()));
    return groups;
}

}  // namespace

TEST(PlateSplit, PitchSplitOfAStraightLength)
{
    const struct {
        double length;
        std::vector<int> pieces;
    } cases[] = {
        {2355, {15}},       {6123, {21, 18}},      {11775, {39, 36}}, {11932, {38, 38}},
        {17898, {38, 38, 38}}, {78, {0}},          {2400, {15}},
    };
    for (const auto& c : cases) EXPECT_EQ(Pitches(c.length), c.pieces) << c.length;
    // 100 m: 636 pitches, fifteen runs of 38 and the rest of 66 in two; the list has room.
    std::vector<int> expected(15, 38);
    expected.push_back(35);
    expected.push_back(31);
    EXPECT_EQ(Pitches(100000), expected);
}

TEST(PlateSplit, RemainderOfAnOvalSide)
{
    const struct {
        int n, type;
        int first, second;
        int fullCountRaised;
    } cases[] = {
        {21, 5, 8, 8, 0}, {22, 5, 7, 10, 0}, {21, 10, 5, 6, 1}, {12, 8, 4, 8, 0}, {16, 4, 6, 6, 0},
        {16, 8, 8, 8, 0}, {12, 6, 6, 6, 0},  {13, 6, 3, 4, 1},  {9, 3, 6, 3, 0},  {6, 3, 6, 0, 0},
        {-6, 5, -6, 0, 0},  // a side shorter than its plate: returned as it is, never a table row
    };
    for (const auto& c : cases) {
        int first = -99, second = -99, full = 0;
        CShapeFigure::SplitPlateRemainder(c.n, c.type, &first, &second, &full);
        EXPECT_EQ(first, c.first) << c.n << " " << c.type;
        EXPECT_EQ(second, c.second) << c.n << " " << c.type;
        EXPECT_EQ(full, c.fullCountRaised) << c.n << " " << c.type;
    }
}

TEST(PlateSplit, StraightPlateGroupsOfARectangularSide)
{
    const struct {
        int count;
        std::vector<int> groups;
    } cases[] = {
        {0, {}}, {7, {7}}, {10, {10}}, {11, {6, 5}}, {14, {9, 5}}, {15, {10, 5}}, {24, {10, 9, 5}}, {25, {10, 10, 5}},
        {-3, {}},  // a side shorter than its corner legs has no straight plate (never "SP--3")
    };
    for (const auto& c : cases) EXPECT_EQ(Groups(c.count), c.groups) << c.count;
}
