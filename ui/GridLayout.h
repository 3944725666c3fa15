// CGridLayout: the opening layout of a page's grid from a table of its columns. Per column a
// width in half-width characters, its header (in the unit system in force) and the alignment
// and format of its data cells; a column may stand under a group header that spans it and its
// neighbours of the same group on the first header row. Headers are centred; a header without a
// group covers every header row. What a table cannot say (merged data cells, cell types, lists,
// the values) the page does after Apply.
#pragma once

#include <initializer_list>
#include <iterator>

#include "framework/ui/Gdi.h"
#include "ui/InputGrid.h"

// A header text in the two unit systems.
struct GridHeaderText {
    constexpr GridHeaderText(const char* siText = nullptr, const char* conventionalText = nullptr)
        : si(siText), conventional(conventionalText)
    {
    }
    const char* In(BOOL conventionalUnits) const { return conventionalUnits && conventional ? conventional : si; }

    const char* si;            // in SI units, or the text of both; nullptr: no text
    const char* conventional;  // in conventional units; nullptr: the SI text
};

// One column of a grid's table.
struct GridColumn {
    constexpr GridColumn(int widthChars, GridHeaderText headerText, int dataAlign = GridAlign::Right,
                         const char* dataFormat = nullptr, GridHeaderText groupText = {})
        : chars(widthChars), header(headerText), align(dataAlign), format(dataFormat), group(groupText)
    {
    }

    int chars;              // width in half-width characters (ColWidthForChars); 0 keeps the width
    GridHeaderText header;  // under its group on the second header row, else over all of them
    int align;              // of the data cells
    const char* format;     // of the data cells; nullptr keeps theirs
    GridHeaderText group;   // spans the run of neighbouring columns with the same group text
};

class CGridLayout {
public:
    // headerRows: the fixed rows the headers fill; the rows below are data rows.
    CGridLayout(const LOGFONT& font, int headerRows, BOOL conventionalUnits = FALSE);

    // Makes one header row lines text lines high (HeaderRowHeight); no row is by default.
    CGridLayout& TallRow(int row, int lines = 2);

    // Lays out the grid's columns firstCol, firstCol + 1... from the table.
    void Apply(CInputGrid& grid, const GridColumn* columns, int count, int firstCol) const;
    void Apply(CInputGrid& grid, std::initializer_list<GridColumn> columns, int firstCol = 0) const
    {
        Apply(grid, columns.begin(), (int)columns.size(), firstCol);
    }
    // A table held in an array, a std::array (one a function makes for a page's widths or
    // formats) or a vector. The pointer form takes its first column without a default, so that
    // a table and a first column never read as a pointer and a count.
    template <class Table>
    auto Apply(CInputGrid& grid, const Table& columns, int firstCol = 0) const
        -> decltype((void)std::data(columns), (void)std::size(columns))
    {
        Apply(grid, std::data(columns), (int)std::size(columns), firstCol);
    }

private:
    LOGFONT m_font;
    int m_nHeaderRows;
    BOOL m_bConventional;
    int m_nTallRow = -1;
    int m_nTallLines = 2;
};
