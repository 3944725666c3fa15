// The order labels are placed in, on a trial whose labels are seen wrong by what stands before
// them: no drawing context, the search alone.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "figures/DimensionOrderSearch.h"

namespace {

// Label i is seen wrong cost[j][i] for each label j standing before it. Checks as it goes that
// every label is placed on exactly the labels the order puts before it, and that a label placed
// again at a given place is given its own.
class CostTrial : public CDimensionOrderSearch::Trial {
public:
    explicit CostTrial(std::vector<std::vector<int>> cost) : m_cost(std::move(cost)) {}

    // The labels before position p must be exactly those still standing, which checks that the
    // search rewound to the right mark before placing again. A label's seen value is the sum of
    // cost[j][i] over the standing labels j.
    CDimensionOrderSearch::PlacedLabel PlaceAt(const std::vector<size_t>& order, size_t p,
                                               const CDimensionLabelPlacer::Place* given) override
    {
        const std::vector<size_t> before(order.begin(), order.begin() + p);
        EXPECT_EQ(before, m_standing) << "position " << p;
        const size_t i = order[p];
        CDimensionOrderSearch::PlacedLabel placed;
        placed.place.along = int(i);
        for (size_t j : m_standing) placed.seen += m_cost[j][i];
        // A place handed back in must be the one this trial gives label i, which carries i in
        // along.
        if (given) {
            EXPECT_EQ(int(i), given->along) << "position " << p;
        }
        m_standing.push_back(i);
        // Every placement is counted, including repeats made after a rewind.
        ++placements;
        return placed;
    }
    size_t Mark() override
    {
        // A mark is a copy of the standing labels, numbered by its position. Rewind restores that
        // copy, and at() throws for a number never handed out.
        m_marks.push_back(m_standing);
        return m_marks.size() - 1;
    }
    void Rewind(size_t mark) override { m_standing = m_marks.at(mark); }

    int placements = 0;

private:
    // cost[j][i] is what label j adds to label i's seen value by standing before it.
    std::vector<std::vector<int>> m_cost;
    std::vector<size_t> m_standing;
    std::vector<std::vector<size_t>> m_marks;
};

}  // namespace

TEST(DimensionOrderSearchTest, NeighboursOfAChainArePlacedTheOtherWayRoundWhereThatLeavesLessSeenWrong)
{
    struct Case {
        const char* what;
        std::vector<bool> newChain;
        std::vector<std::vector<int>> cost;
        std::vector<size_t> order;
        int seen;
    } cases[] = {
        {"nothing seen wrong: the labels' own order",
         {true, false, false},
         {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
         {0, 1, 2},
         0},
        {"the second seen wrong after the first: placed first",
         {true, false, false},
         {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}},
         {1, 0, 2},
         0},
        {"the same across a chain's start: chains keep their ranges",
         {true, true, false},
         {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}},
         {0, 1, 2},
         1},
        {"the other way round as wrong: the labels' own order",
         {true, false, false},
         {{0, 1, 0}, {1, 0, 0}, {0, 0, 0}},
         {0, 1, 2},
         1},
        {"a later pair: the first pair tried in vain, the labels before the next placed again",
         {true, false, false, false},
         {{0, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
         {0, 2, 1, 3},
         0},
        {"a label moved forward pair by pair: each exchange leaves less wrong",
         {true, false, false},
         {{0, 1, 1}, {0, 0, 0}, {0, 0, 0}},
         {1, 2, 0},
         0},
        {"the last label seen wrong in two chains: only the pair within its chain helps",
         {true, false, true, false},
         {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 2}, {0, 0, 0, 0}},
         {0, 1, 3, 2},
         0},
    };
    // Take the case where one label moves forward pair by pair. In the order 0,1,2, label 0 stands
    // before both others and 2 is seen. Exchanging 0 and 1 gives 1,0,2 with 1 seen, and then
    // exchanging 0 and 2 gives 1,2,0 with 0 seen.
    for (const Case& c : cases) {
        CostTrial trial(c.cost);
        const CDimensionOrderSearch::Result best = CDimensionOrderSearch::Find(trial, c.newChain);
        EXPECT_EQ(c.order, best.order) << c.what;
        EXPECT_EQ(c.seen, best.seen) << c.what;
        ASSERT_EQ(c.order.size(), best.placed.size()) << c.what;
        // The per-label seen values of the best placing must add up to the result's total.
        int seen = 0;
        for (size_t p = 0; p < best.placed.size(); ++p) {
            EXPECT_EQ(int(best.order[p]), best.placed[p].place.along) << c.what << ": position " << p;
            seen += best.placed[p].seen;
        }
        EXPECT_EQ(best.seen, seen) << c.what;
    }
}

TEST(DimensionOrderSearchTest, NothingSeenWrongPlacesEachLabelOnceAndNoDimensionsNone)
{
    CostTrial clear({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    CDimensionOrderSearch::Find(clear, {true, false, false});
    // With nothing seen wrong, no label is placed again, so the three labels make exactly three
    // placements.
    EXPECT_EQ(3, clear.placements);
    CostTrial none(std::vector<std::vector<int>>{});
    // With no labels, Find places nothing and returns an empty order.
    const CDimensionOrderSearch::Result best = CDimensionOrderSearch::Find(none, {});
    EXPECT_TRUE(best.order.empty());
    EXPECT_EQ(0, none.placements);
}
