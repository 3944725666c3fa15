// What the plans of a callout column weigh of their leaders, each weighed once: answers looked
// up again are the answers worked out, however many leaders have been weighed since.
#include <gtest/gtest.h>

#include <vector>

#include "figures/LeaderWeighings.h"

namespace {

// Nested leaders, each level from the left and then down, their corners stepping alike: the
// two of a pair lie 2 units apart (nearer than a reader follows them apart), pairs 10 apart.
// Every leader's box meets every other's, so that only their pieces settle a pair.
std::vector<CPoint> NestedLeader(int k)
{
    const int offset = (k / 2) * 12 + (k % 2) * 2;
    return {CPoint(0, 10 + offset), CPoint(2000 - offset, 10 + offset), CPoint(2000 - offset, 3000)};
}

TEST(LeaderWeighingsTest, PairsAskedAgainGiveTheAnswersWorkedOutAsTheirTableGrows)
{
    // Enough pairs that the table of answers grows twice while they are asked.
    const int count = 64;
    CLeaderWeighings weighings;
    std::vector<uint32_t> places;
    for (int k = 0; k < count; ++k) places.push_back(weighings.Followed(NestedLeader(k)));
    for (const int round : {1, 2})
        for (int a = 0; a < count; ++a)
            for (int b = a + 1; b < count; ++b)
                EXPECT_EQ(b == a + 1 && a % 2 == 0, weighings.Near(places[a], places[b]))
                    << "round " << round << ": leaders " << a << " and " << b;
    // The same points are the same leader.
    EXPECT_EQ(places[5], weighings.Followed(NestedLeader(5)));
}

TEST(LeaderWeighingsTest, CountsKeptAreTheirOwnKeysAndForgottenWhereAFittingBegins)
{
    CLeaderWeighings weighings;
    int count = -1;
    EXPECT_FALSE(weighings.KnownCount({1, 2, 3, 0}, &count));
    weighings.KeepCount({1, 2, 3, 0}, 4);
    // The same leaders counted only over the pairs with some of them moved.
    weighings.KeepCount({1, 2, 3, 1, 5}, 1);
    ASSERT_TRUE(weighings.KnownCount({1, 2, 3, 0}, &count));
    EXPECT_EQ(4, count);
    ASSERT_TRUE(weighings.KnownCount({1, 2, 3, 1, 5}, &count));
    EXPECT_EQ(1, count);
    EXPECT_FALSE(weighings.KnownCount({1, 2, 3, 1, 6}, &count));
    // A fitting or drawing begins: the labels may be others now.
    weighings.ForgetBesideLineAnswers();
    EXPECT_FALSE(weighings.KnownCount({1, 2, 3, 0}, &count));
}

}  // namespace
