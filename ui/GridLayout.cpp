/*
 * Applies a column table to a CInputGrid in three passes: widths and an optional tall header row
 * first, then header alignment and the alignment and format of the data cells, then header merges
 * and texts. Group headers are matched by their SI text, so neighbouring columns with equal SI
 * group text share one merged cell on header row 0.
 */
#include "ui/GridLayout.h"

#include <cstring>

#include "ui/DialogLayout.h"

namespace {

bool SameGroup(const GridHeaderText& a, const GridHeaderText& b)
{
    // Two columns without a group text never count as one group, so ungrouped neighbours are never
    // merged together.
    return a.si && b.si && std::strcmp(a.si, b.si) == 0;
}

}  // namespace

CGridLayout::CGridLayout(const LOGFONT& font, int headerRows, BOOL conventionalUnits)
    : m_font(font), m_nHeaderRows(headerRows), m_bConventional(conventionalUnits)
{
}

CGridLayout& CGridLayout::TallRow(int row, int lines)
{
    m_nTallRow = row;
    m_nTallLines = lines;
    return *this;
}

void CGridLayout::Apply(CInputGrid& grid, const GridColumn* columns, int count, int firstCol) const
{
    const int lastHeaderRow = m_nHeaderRows - 1;
    for (int i = 0; i < count; ++i)
        if (columns[i].chars > 0) grid.SetColWidth(firstCol + i, ColWidthForChars(m_font, columns[i].chars));
    if (m_nTallRow >= 0) grid.SetRowHeight(m_nTallRow, HeaderRowHeight(m_font, m_nTallLines));

    // Alignments before the merges: a covered cell refuses one.
    for (int i = 0; i < count; ++i) {
        const int c = firstCol + i;
        for (int r = 0; r < m_nHeaderRows; ++r) grid.SetCellAlign(c, r, GridAlign::Center);
        for (int r = m_nHeaderRows; r < grid.GetRowCount(); ++r) {
            grid.SetCellAlign(c, r, columns[i].align);
            if (columns[i].format) grid.SetCellFormat(c, r, columns[i].format);
        }
    }

    for (int i = 0; i < count; ++i) {
        const int c = firstCol + i;
        const GridColumn& col = columns[i];
        int headerRow = 0;
        if (col.group.si) {
            // Only the first column of a run merges and writes the group. Example: groups A, A, B
            // from firstCol 2 merge cells 2..3 on row 0, and B stays a single cell.
            if (i == 0 || !SameGroup(columns[i - 1].group, col.group)) {
                int last = i;
                while (last + 1 < count && SameGroup(columns[last + 1].group, col.group)) ++last;
                if (last > i) grid.MergeCells(c, 0, firstCol + last, 0);
                grid.SetCellText(c, 0, col.group.In(m_bConventional));
            }
            headerRow = 1;
        }
        // With three header rows, a grouped column merges rows 1..2 under its group, while an
        // ungrouped one merges rows 0..2.
        if (headerRow < lastHeaderRow) grid.MergeCells(c, headerRow, c, lastHeaderRow);
        // A null header text leaves the cell's text as it was.
        if (const char* text = col.header.In(m_bConventional)) grid.SetCellText(c, headerRow, text);
    }
}
