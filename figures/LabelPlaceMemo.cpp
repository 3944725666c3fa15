/*
 * Keeps the labels placed in a trial as rows of nine integers and builds each question's key from
 * the dimension, the chain with its doubles as raw bits, and then every row sorted. The same
 * placements in any order therefore give one key, and that key maps to the answer remembered for
 * it.
 */
#include "figures/LabelPlaceMemo.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// A room end to end, bit for bit: the same room is the same question.
long long Bits(double v)
{
    long long bits = 0;
    static_assert(sizeof bits == sizeof v, "a double in a long long");
    // Equal bits give an equal key; 0.0 and -0.0 give different ones.
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

}  // namespace

void CLabelPlaceMemo::Placed(size_t dimension, bool withFirst, const CDimensionLabelPlacer::Place& place, bool drawn)
{
    m_placed.push_back(Item{(long long)dimension, withFirst, drawn, place.along, place.across, place.leaderFrom.x,
                            place.leaderFrom.y, place.leaderTo.x, place.leaderTo.y});
}

CLabelPlaceMemo::Key CLabelPlaceMemo::Question(size_t dimension, bool withFirst, const DimensionLabelChain& chain) const
{
    Key key{(long long)dimension,
            withFirst,
            chain.count,
            chain.lastFrom,
            chain.lastTo,
            Bits(chain.lastEndToEnd.least),
            Bits(chain.lastEndToEnd.wanted),
            chain.lastFlipped};
    // Sorted on a copy, so m_placed keeps placement order for Truncate.
    std::vector<Item> placed(m_placed);
    std::sort(placed.begin(), placed.end());
    for (const Item& item : placed) key.insert(key.end(), item.begin(), item.end());
    return key;
}

const CLabelPlaceMemo::PlacedLabel* CLabelPlaceMemo::Answer(const Key& question) const
{
    const auto found = m_answers.find(question);
    return found == m_answers.end() ? nullptr : &found->second;
}
