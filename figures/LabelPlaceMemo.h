// What the search for the labels' order (CDimensionOrderSearch) found already. The search places
// a figure's labels again and again, each order a little changed from the last, and mostly
// asks where a label goes with the very labels about it that stood there when it asked before:
// the same question has the same answer, and the placer is asked only once.
//
// What stands when a label is placed is what stood when the trial began and the labels placed
// since: each by its dimension, whether that drew its first extension line, where its label
// went and whether it was drawn there (not left out). Every question the placer asks counts
// or finds what stands, whatever order it came in; so the labels placed since, in any order,
// with the chain as it stands (the previous label, which says on which side the next goes)
// make the question.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <vector>

#include "figures/DimensionLabelPlacer.h"
#include "figures/DimensionOrderSearch.h"

class CLabelPlaceMemo {
public:
    using PlacedLabel = CDimensionOrderSearch::PlacedLabel;
    using Key = std::vector<long long>;

    // A label placed: of the dimension numbered dimension, with its first extension line drawn
    // or not, at place, drawn there or left out.
    void Placed(size_t dimension, bool withFirst, const CDimensionLabelPlacer::Place& place, bool drawn);
    // How many labels were placed since the trial began; forgets those after the first count.
    size_t Size() const { return m_placed.size(); }
    void Truncate(size_t count) { m_placed.resize(count); }

    // The question where the label of a dimension goes with what stands now and the chain.
    Key Question(size_t dimension, bool withFirst, const DimensionLabelChain& chain) const;
    // Its answer found before; none where it was not asked.
    const PlacedLabel* Answer(const Key& question) const;
    void Remember(Key question, const PlacedLabel& answer) { m_answers.emplace(std::move(question), answer); }

private:
    using Item = std::array<long long, 9>;
    std::vector<Item> m_placed;  // in the order placed
    std::map<Key, PlacedLabel> m_answers;
};
