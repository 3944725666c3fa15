#include "figures/DrawnLines.h"

#include <cmath>

namespace {

// The side of a square in device units: a label's box covers a few of them.
const double kSquare = 16;
// A line whose bounding box meets more squares than this (a slanted line across the pane, or
// any line longer than the widest pane) is not filed.
const long long kMostSquares = 256;
// The lines a square is given room for when it is first filed in.
const size_t kFewLines = 8;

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

const std::vector<CDrawnLines::Filed>* CDrawnLines::FiledIn(int x, int y) const
{
    const auto found = m_squares.find(Key(x, y));
    return found == m_squares.end() ? nullptr : &found->second;
}

void CDrawnLines::Add(POINT from, POINT to)
{
    const Cells cells = CellsOf(from.x, from.y, to.x, to.y);
    const bool everywhere = m_filing == Unfiled || cells.Count() > kMostSquares;
    const uint32_t index = (uint32_t)m_entries.size();
    if (!everywhere) {
        // Drawn again where it stood last in its first square (a ring on the row of the one
        // before): one more copy of that line.
        const auto first = m_squares.find(Key(cells.left, cells.top));
        if (first != m_squares.end() && !first->second.empty()) {
            Entry& last = m_entries[first->second.back().index];
            if (last.segment.from == from && last.segment.to == to) {
                ++last.copies;
                m_added.push_back(first->second.back().index);
                return;
            }
        }
    }
    m_entries.push_back(Entry{Segment{from, to}, cells, everywhere, 1});
    m_added.push_back(index);
    m_runningKept = false;
    m_runningAsked = 0;
    if (everywhere) {
        m_everywhere.push_back(index);
        return;
    }
    const Filed filed{index,
                      cells.left,
                      cells.top,
                      std::min(from.x, to.x),
                      std::min(from.y, to.y),
                      std::max(from.x, to.x),
                      std::max(from.y, to.y)};
    for (int y = cells.top; y <= cells.bottom; ++y)
        for (int x = cells.left; x <= cells.right; ++x) {
            std::vector<Filed>& square = m_squares[Key(x, y)];
            // Most squares come to hold a few lines: room for them at once, instead of growing
            // one line at a time, a figure's thousands of lines being filed on every paint.
            if (square.capacity() == 0) square.reserve(kFewLines);
            square.push_back(filed);
        }
}

void CDrawnLines::Truncate(size_t count)
{
    // The lines go last first: a line's last copy goes after every line added after its first,
    // so its entry is the last one, filed last wherever it is filed.
    while (m_added.size() > count) {
        Entry& e = m_entries[m_added.back()];
        m_added.pop_back();
        if (--e.copies > 0) continue;
        m_runningKept = false;
        m_runningAsked = 0;
        if (e.everywhere) {
            m_everywhere.pop_back();
        } else {
            for (int y = e.cells.top; y <= e.cells.bottom; ++y)
                for (int x = e.cells.left; x <= e.cells.right; ++x) m_squares[Key(x, y)].pop_back();
        }
        m_entries.pop_back();
    }
}

void CDrawnLines::KeepRunning() const
{
    // A line drawn again where it stood is one entry: the question hands it on once.
    auto segmentOf = [](const Entry& e) -> const Segment& { return e.segment; };
    m_level.File(m_entries, segmentOf);
    m_upright.File(m_entries, segmentOf);
    m_runningKept = true;
}
