// The lines of a figure that run level, turned from the x axis by at most a quarter (rise over
// run), or, turned round, those that run upright: a leader weighed for running along a line asks
// only of the lines that run its way, and a figure's many rings and extension lines across its
// way are not looked at. The lines are filed by the rows a few units deep that they cover across
// their way, all at once once the lines stop changing (the placer asks thousands of questions of
// lines that stay as they are): a question about a leader's level run looks at the lines of the
// two or three rows it covers. A line over too many rows (a long slanted one, one far beyond the
// pane) is looked at by every question instead.
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "framework/ui/WinTypes.h"

class CLinesRunningLevel {
public:
    // upright: the lines kept are those running upright, x and y exchanged throughout.
    explicit CLinesRunningLevel(bool upright) : m_upright(upright) {}

    // Whether the line runs the way kept: nearer that axis than a quarter of its length.
    bool RunsItsWay(POINT from, POINT to) const;
    // Files every line of lines that runs the way kept (segmentOf(line) has its from and to),
    // forgetting those filed before.
    template <typename Lines, typename SegmentOf>
    void File(const Lines& lines, SegmentOf segmentOf);

    // Hands visit the ends of every line kept whose bounding box meets the box [left, right] x
    // [top, bottom] (edges included, given either way round), each once, and maybe a few more
    // near it; stops at the first for which visit returns true and then returns true.
    template <typename Visit>
    bool AnyNear(double left, double top, double right, double bottom, Visit visit) const;

private:
    // A line as filed: the first row it covers and its bounds along and across its way, beside
    // its ends.
    struct Filed {
        int firstRow;
        int alongFrom, acrossFrom, alongTo, acrossTo;
        CPoint from, to;
    };
    static int RowOf(double across);
    // The line as filed, its last row in last; false where it does not run the way kept.
    bool FiledOf(POINT from, POINT to, Filed& filed, int& last) const;
    // The lines gathered (m_filed, their last rows in m_lastRows) filed by their rows.
    void FileByRows();

    bool m_upright;
    int m_firstRow = 0;                // the row of m_rowStart[0]
    std::vector<uint32_t> m_rowStart;  // where each row's lines begin in m_byRows, and one past the last
    std::vector<Filed> m_byRows;
    std::vector<Filed> m_everywhere;   // over too many rows, or far beyond the others
    std::vector<Filed> m_filed;        // while filing: the lines gathered
    std::vector<int> m_lastRows;
};

template <typename Lines, typename SegmentOf>
void CLinesRunningLevel::File(const Lines& lines, SegmentOf segmentOf)
{
    m_filed.clear();
    m_lastRows.clear();
    m_everywhere.clear();
    for (const auto& line : lines) {
        const auto& segment = segmentOf(line);
        Filed filed;
        int last = 0;
        if (!FiledOf(segment.from, segment.to, filed, last)) continue;
        m_filed.push_back(filed);
        m_lastRows.push_back(last);
    }
    FileByRows();
}

template <typename Visit>
bool CLinesRunningLevel::AnyNear(double left, double top, double right, double bottom, Visit visit) const
{
    double alongFrom = std::min(left, right), alongTo = std::max(left, right), acrossFrom = std::min(top, bottom),
           acrossTo = std::max(top, bottom);
    if (m_upright) {
        std::swap(alongFrom, acrossFrom);
        std::swap(alongTo, acrossTo);
    }
    // The box's edges in whole units, inside it: the lines' bounds are whole units.
    auto whole = [](double v, bool up) {
        return (int)std::clamp(up ? std::ceil(v) : std::floor(v), double(INT_MIN), double(INT_MAX));
    };
    const int lo = whole(alongFrom, true), hi = whole(alongTo, false), near = whole(acrossFrom, true),
              far = whole(acrossTo, false);
    auto meets = [&](const Filed& f) {
        return f.alongFrom <= hi && f.alongTo >= lo && f.acrossFrom <= far && f.acrossTo >= near;
    };
    for (const Filed& f : m_everywhere)
        if (meets(f) && visit(f.from, f.to)) return true;
    const long long rows = (long long)m_rowStart.size() - 1;
    const long long first = std::max<long long>(RowOf(acrossFrom) - (long long)m_firstRow, 0);
    const long long last = std::min<long long>(RowOf(acrossTo) - (long long)m_firstRow, rows - 1);
    // A line over several of the rows asked is handed on from the first of them only.
    for (long long row = first; row <= last; ++row)
        for (uint32_t k = m_rowStart[size_t(row)]; k < m_rowStart[size_t(row) + 1]; ++k) {
            const Filed& f = m_byRows[k];
            if (std::max<long long>(f.firstRow - (long long)m_firstRow, first) == row && meets(f) && visit(f.from, f.to))
                return true;
        }
    return false;
}
