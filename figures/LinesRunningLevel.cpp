#include "figures/LinesRunningLevel.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// A row's depth across the way kept, in device units: a leader's run with the gap either side
// covers two or three.
const int kRowShift = 2;
const double kRow = 1 << kRowShift;
// A line over more rows than this is not filed by its rows.
const long long kMostRows = 64;
// Nor is one with a row further than this from the first: the rows stay as few as a pane's.
const int kFarthestRow = 1 << 14;

}  // namespace

bool CLinesRunningLevel::RunsItsWay(POINT from, POINT to) const
{
    const long long dx = std::llabs((long long)to.x - from.x), dy = std::llabs((long long)to.y - from.y);
    return m_upright ? 4 * dx <= dy : 4 * dy <= dx;
}

int CLinesRunningLevel::RowOf(double across)
{
    // Far beyond any pane every coordinate shares the outermost row.
    return (int)std::clamp(std::floor(across / kRow), -1e9, 1e9);
}

bool CLinesRunningLevel::FiledOf(POINT from, POINT to, Filed& filed, int& last) const
{
    if (!RunsItsWay(from, to)) return false;
    const int xFrom = std::min(from.x, to.x), xTo = std::max(from.x, to.x);
    const int yFrom = std::min(from.y, to.y), yTo = std::max(from.y, to.y);
    filed = m_upright ? Filed{0, yFrom, xFrom, yTo, xTo, CPoint(from), CPoint(to)}
                      : Filed{0, xFrom, yFrom, xTo, yTo, CPoint(from), CPoint(to)};
    // Whole units: a row is a shift away.
    filed.firstRow = filed.acrossFrom >> kRowShift;
    last = filed.acrossTo >> kRowShift;
    return true;
}

void CLinesRunningLevel::FileByRows()
{
    // Each line counted in each of its rows, the rows' starts summed up, then each line placed.
    auto byRows = [&](size_t k) {
        return (long long)m_lastRows[k] - m_filed[k].firstRow < kMostRows &&
               std::abs(m_filed[k].firstRow) <= kFarthestRow && std::abs(m_lastRows[k]) <= kFarthestRow;
    };
    int lo = INT_MAX, hi = INT_MIN;
    for (size_t k = 0; k < m_filed.size(); ++k)
        if (byRows(k)) lo = std::min(lo, m_filed[k].firstRow), hi = std::max(hi, m_lastRows[k]);
    if (lo > hi) lo = hi = 0;
    m_firstRow = lo;
    m_rowStart.assign(size_t(hi - lo) + 2, 0);
    for (size_t k = 0; k < m_filed.size(); ++k) {
        if (!byRows(k)) {
            m_everywhere.push_back(m_filed[k]);
            continue;
        }
        for (int row = m_filed[k].firstRow; row <= m_lastRows[k]; ++row) ++m_rowStart[size_t(row - lo) + 1];
    }
    for (size_t r = 1; r < m_rowStart.size(); ++r) m_rowStart[r] += m_rowStart[r - 1];
    m_byRows.resize(m_rowStart.back());
    std::vector<uint32_t> next(m_rowStart.begin(), m_rowStart.end() - 1);
    for (size_t k = 0; k < m_filed.size(); ++k)
        if (byRows(k))
            for (int row = m_filed[k].firstRow; row <= m_lastRows[k]; ++row) m_byRows[next[size_t(row - lo)]++] = m_filed[k];
    m_filed.clear();
    m_lastRows.clear();
}
