// The lines a figure has drawn so far, filed by where they lie: a label placer asks of many
// boxes which lines pass near them, and a figure may hold thousands of lines (a shaft with a
// ring at every row of the pane), so each question looks only at the lines filed in the
// squares of the device the box covers. A line is filed in every square its bounding box meets;
// one whose box would fill too many squares (a long slanted line, a line far beyond the pane)
// is looked at by every question instead.
//
// The lines keep the order they were added in, and the last ones can be forgotten again (a
// trial of dimensions). A line drawn again where it stood last (a ring at every row of a pane
// too short for them draws many on one row) is filed once, with how many times it was drawn:
// a question hands it on that many times, having looked at it once.
//
// A question for the lines running level (or upright) only, as a leader weighed for running
// along a line asks, looks at those alone (figures/LinesRunningLevel.h): filed at the first such
// question after the lines last changed, a figure that never asks one not paying for them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "figures/LinesRunningLevel.h"
#include "framework/ui/WinTypes.h"

class CDrawnLines {
public:
    struct Segment {
        CPoint from;
        CPoint to;
    };

    // How the lines are filed: by the squares they lie in, or not at all, every question then
    // looking at every line in the order they were added (a test compares figures drawn both
    // ways).
    enum Filing { BySquares, Unfiled };

    explicit CDrawnLines(Filing filing = BySquares) : m_filing(filing) {}

    void Add(POINT from, POINT to);
    size_t Size() const { return m_added.size(); }
    const Segment& operator[](size_t i) const { return m_entries[m_added[i]].segment; }
    // Forgets every line after the first count.
    void Truncate(size_t count);

    // Hands visit every line whose bounding box meets the box [left, right] x [top, bottom]
    // (edges included), each once, and maybe a few more lines near it; stops at the first for
    // which visit returns true and then returns true.
    template <typename Visit>
    bool AnyNear(double left, double top, double right, double bottom, Visit visit) const;
    // The same of the lines turned from the x axis (upright: from the y axis) by at most a
    // quarter, rise over run; visit takes a line's ends. A line drawn many times over may be
    // handed on once only.
    template <typename Visit>
    bool AnyRunningNear(bool upright, double left, double top, double right, double bottom, Visit visit) const;

private:
    struct Cells {
        int left, top, right, bottom;  // the squares a bounding box meets, edges included
        long long Count() const { return (long long)(right - left + 1) * (bottom - top + 1); }
    };
    struct Entry {
        Segment segment;
        Cells cells;
        bool everywhere;  // not filed: looked at by every question
        int copies;       // how many times it was drawn (a line not filed: once)
    };
    // A line as filed in a square: where its squares begin and its bounding box, beside its
    // index, so that a question passes over the lines of a square that are not for it without
    // looking them up.
    struct Filed {
        uint32_t index;
        int cellLeft, cellTop;
        int left, top, right, bottom;
    };

    static Cells CellsOf(double left, double top, double right, double bottom);
    static uint64_t Key(int x, int y) { return (uint64_t)(uint32_t)x << 32 | (uint32_t)y; }
    const std::vector<Filed>* FiledIn(int x, int y) const;

    Filing m_filing;
    std::vector<Entry> m_entries;
    std::vector<uint32_t> m_added;  // the entry of each line, in the order added
    std::vector<uint32_t> m_everywhere;  // indexes into m_entries, in order
    std::unordered_map<uint64_t, std::vector<Filed>> m_squares;
    // The lines running level and upright, filed again at the first question for them after
    // the lines changed.
    void KeepRunning() const;
    mutable CLinesRunningLevel m_level{false}, m_upright{true};
    mutable bool m_runningKept = false;
    // Questions for them since the lines last changed, and how many lines filing them costs
    // as much as one question asked of the squares.
    mutable size_t m_runningAsked = 0;
    static constexpr size_t kAskedPerLineFiled = 16;
};

template <typename Visit>
bool CDrawnLines::AnyRunningNear(bool upright, double left, double top, double right, double bottom,
                                 Visit visit) const
{
    const CLinesRunningLevel& running = upright ? m_upright : m_level;
    // Filed once asked more often than filing them costs: until then (and unfiled) the squares
    // are asked.
    if (m_filing == Unfiled || (!m_runningKept && ++m_runningAsked * kAskedPerLineFiled < m_entries.size()))
        return AnyNear(left, top, right, bottom, [&](const Segment& s) {
            return running.RunsItsWay(s.from, s.to) && visit(s.from, s.to);
        });
    if (!m_runningKept) KeepRunning();
    return running.AnyNear(left, top, right, bottom, visit);
}

template <typename Visit>
bool CDrawnLines::AnyNear(double left, double top, double right, double bottom, Visit visit) const
{
    const Cells asked = CellsOf(left, top, right, bottom);
    // A box over more squares than there are lines: every line, once each.
    if (asked.Count() > (long long)m_entries.size()) {
        for (const Entry& e : m_entries)
            for (int copy = 0; copy < e.copies; ++copy)
                if (visit(e.segment)) return true;
        return false;
    }
    for (uint32_t i : m_everywhere)
        if (visit(m_entries[i].segment)) return true;
    const double l = std::min(left, right), r = std::max(left, right), t = std::min(top, bottom),
                 b = std::max(top, bottom);
    for (int y = asked.top; y <= asked.bottom; ++y) {
        for (int x = asked.left; x <= asked.right; ++x) {
            const std::vector<Filed>* filed = FiledIn(x, y);
            if (!filed) continue;
            for (const Filed& f : *filed) {
                // A line filed in several of the squares asked is handed on from the first of
                // them only: the square where both ranges begin; one whose bounding box misses
                // the box, not at all.
                if (x != std::max(f.cellLeft, asked.left) || y != std::max(f.cellTop, asked.top)) continue;
                if (f.left > r || f.right < l || f.top > b || f.bottom < t) continue;
                const Entry& e = m_entries[f.index];
                for (int copy = 0; copy < e.copies; ++copy)
                    if (visit(e.segment)) return true;
            }
        }
    }
    return false;
}
