#include "figures/DrawnLines.h"

#include <cmath>

namespace {

// The side of a square in device units: a label's box covers a few of them.
const double kSquare = 16;
// A line whose bounding box meets more squares than this (a slanted line across the pane, or
// any line longer than the widest pane) is not filed.
const long long kMostSquares = 256;

int SquareOf(double v)
{
    // Far beyond any pane every coordinate shares the outermost square.
    return (int)std::clamp(std::floor(v / kSquare), -1e9, 1e9);
}

}  // namespace

CDrawnLines::Cells CDrawnLines::CellsOf(double left, double top, double right, double bottom)
{
    return Cells{SquareOf(std::min(left, right)), SquareOf(std::min(top, bottom)), SquareOf(std::max(left, right)),
                 SquareOf(std::max(top, bottom))};
}

const std::vector<uint32_t>* CDrawnLines::Filed(int x, int y) const
{
    const auto found = m_squares.find(Key(x, y));
    return found == m_squares.end() ? nullptr : &found->second;
}

void CDrawnLines::Add(POINT from, POINT to)
{
    const Cells cells = CellsOf(from.x, from.y, to.x, to.y);
    const bool everywhere = m_filing == Unfiled || cells.Count() > kMostSquares;
    const uint32_t index = (uint32_t)m_entries.size();
    m_entries.push_back(Entry{Segment{from, to}, cells, everywhere});
    if (everywhere) {
        m_everywhere.push_back(index);
        return;
    }
    for (int y = cells.top; y <= cells.bottom; ++y)
        for (int x = cells.left; x <= cells.right; ++x) m_squares[Key(x, y)].push_back(index);
}

void CDrawnLines::Truncate(size_t count)
{
    // The lines go last first, so each is the last one filed wherever it is filed.
    while (m_entries.size() > count) {
        const Entry& e = m_entries.back();
        if (e.everywhere) {
            m_everywhere.pop_back();
        } else {
            for (int y = e.cells.top; y <= e.cells.bottom; ++y)
                for (int x = e.cells.left; x <= e.cells.right; ++x) m_squares[Key(x, y)].pop_back();
        }
        m_entries.pop_back();
    }
}
