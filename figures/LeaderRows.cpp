#include "figures/LeaderRows.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>

std::vector<int> SpreadRows(const std::vector<int>& ends, const std::vector<int>& endXs, bool above, int groundY,
                            int pitch, const std::vector<int>& bounds)
{
    std::vector<bool> passes(ends.size(), false);
    for (size_t k = 0; k + 1 < ends.size(); ++k) passes[k] = endXs[k] != endXs[k + 1];
    const size_t n = ends.size();
    std::vector<int> rows(ends);
    std::vector<std::pair<size_t, size_t>> crowds;  // first, one past the last
    for (size_t i = 0; i < n; ++i) crowds.emplace_back(i, i + 1);
    auto lay = [&](const std::pair<size_t, size_t>& crowd) {
        const size_t count = crowd.second - crowd.first;
        if (count == 1) {
            rows[crowd.first] = ends[crowd.first];
            return;
        }
        const long long sum = std::accumulate(ends.begin() + long(crowd.first), ends.begin() + long(crowd.second), 0LL);
        std::vector<int> offset(count, 0);
        for (size_t k = 1; k < count; ++k)
            offset[k] = offset[k - 1] + (passes[crowd.first + k - 1] ? 2 : 1) * pitch;
        int first = int(sum / long(count)) - offset.back() / 2;
        const int last = first + offset.back();
        if (above && last > groundY - 2) first -= last - (groundY - 2);
        if (!above && first < groundY + 2) first = groundY + 2;
        for (size_t k = 0; k < count; ++k) rows[crowd.first + k] = first + offset[k];
    };
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t k = 0; k + 1 < crowds.size(); ++k) {
            if (rows[crowds[k + 1].first] - rows[crowds[k].second - 1] >= kLeastLeaderGap) continue;
            crowds[k].second = crowds[k + 1].second;
            crowds.erase(crowds.begin() + long(k) + 1);
            lay(crowds[k]);
            merged = true;
            break;
        }
    }
    // A leader ending farther left passes the ends of those ending on lines nearer the column:
    // its level run keeps a pitch off the whole fan of each one it passes, below those above it
    // and above those below it, the runs staying in order a pitch apart.
    const auto passed = [&](size_t j) { return std::pair(std::min(rows[j], ends[j]), std::max(rows[j], ends[j])); };
    for (size_t k = 1; k < n; ++k) {
        rows[k] = std::max(rows[k], rows[k - 1] + pitch);
        for (size_t j = 0; j < k; ++j)
            if (endXs[k] < endXs[j]) rows[k] = std::max(rows[k], passed(j).second + pitch);
    }
    for (size_t j = n ? n - 1 : 0; j-- > 0;) {
        rows[j] = std::min(rows[j], rows[j + 1] - pitch);
        for (size_t k = j + 1; k < n; ++k)
            if (endXs[j] < endXs[k]) rows[j] = std::min(rows[j], passed(k).first - pitch);
    }
    for (size_t k = 0; k < n; ++k)
        rows[k] = above ? std::min({rows[k], groundY - 2, bounds[k]}) : std::max({rows[k], groundY + 2, bounds[k]});
    return rows;
}
