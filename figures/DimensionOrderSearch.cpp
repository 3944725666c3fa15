#include "figures/DimensionOrderSearch.h"

#include <algorithm>
#include <utility>

CDimensionOrderSearch::Result CDimensionOrderSearch::Find(Trial& trial, const std::vector<bool>& newChain)
{
    const size_t n = newChain.size();
    Result best;
    best.order.resize(n);
    for (size_t i = 0; i < n; ++i) best.order[i] = i;
    best.placed.resize(n);
    std::vector<size_t> marks(n);  // what stood before each label of the best order was placed
    for (size_t p = 0; p < n; ++p) {
        marks[p] = trial.Mark();
        best.placed[p] = trial.PlaceAt(best.order, p, nullptr);
        best.seen += best.placed[p].seen;
    }
    // A pair after the last label seen wrong cannot help it; an order whose labels so far are
    // seen as wrong as all of the best order's is given up. placedUpTo: how many labels of the
    // best order stand in the trial.
    auto lastSeen = [&best] {
        size_t last = best.placed.size();
        while (last > 0 && best.placed[last - 1].seen == 0) --last;
        return last;
    };
    size_t last = lastSeen(), placedUpTo = n;
    for (size_t k = 1; k <= last && k < n && best.seen > 0; ++k) {
        if (newChain[k]) continue;
        // What stood before the pair: labels before it forgotten, or placed again where the
        // best order has them.
        if (placedUpTo >= k - 1) trial.Rewind(marks[k - 1]);
        for (; placedUpTo < k - 1; ++placedUpTo) trial.PlaceAt(best.order, placedUpTo, &best.placed[placedUpTo].place);
        placedUpTo = k - 1;
        std::vector<size_t> swapped(best.order);
        std::swap(swapped[k - 1], swapped[k]);
        int tried = 0;
        for (size_t p = 0; p + 1 < k; ++p) tried += best.placed[p].seen;
        std::vector<PlacedLabel> tail;
        std::vector<size_t> tailMarks;
        for (size_t p = k - 1; p < n && tried < best.seen; ++p) {
            tailMarks.push_back(trial.Mark());
            tail.push_back(trial.PlaceAt(swapped, p, nullptr));
            tried += tail.back().seen;
        }
        if (tried < best.seen) {
            best.order = swapped;
            best.seen = tried;
            std::copy(tail.begin(), tail.end(), best.placed.begin() + (k - 1));
            std::copy(tailMarks.begin(), tailMarks.end(), marks.begin() + (k - 1));
            placedUpTo = n;
            last = lastSeen();
        } else {
            trial.Rewind(marks[k - 1]);
        }
    }
    return best;
}
