// The layout of a grid from a column table: widths, the tall header row, header texts and
// their merged blocks in both unit systems, and the data cells' alignment and format.
#include <array>
#include <functional>
#include <vector>

#include "ui/DialogLayout.h"
#include "ui/GridLayout.h"

#include "tests/ui/GridFixture.h"

namespace {

class GridLayoutTest : public GridFixture {
protected:
    void SetUp() override
    {
        GridFixture::SetUp();
        // The fixture font's LOGFONT is read, so expected widths and heights use the same font the
        // grid was given.
        m_font.GetLogFont(&m_lf);
    }
    // Cells are stored column by column: cell (col, row) sits at col × rowCount + row.
    size_t At(int col, int row) const { return (size_t)(col * m_grid->GetRowCount() + row); }
    // The extent of the block a cell begins (0 for a covered cell).
    int CellWidth(int col, int row) const { return m_grid->m_pCellWidths[At(col, row)]; }
    int CellHeight(int col, int row) const { return m_grid->m_pCellHeights[At(col, row)]; }
    int Align(int col, int row) const { return m_grid->m_pAligns[At(col, row)]; }
    CString Format(int col, int row) const { return m_grid->m_pFormats[At(col, row)]; }

    LOGFONT m_lf{};
};

TEST_F(GridLayoutTest, HeaderRowHeightGrowsWithTheLinesAndIgnoresTheSignOfTheFontHeight)
{
    const struct {
        LONG height;
        int lines, expected;
    } cases[] = {{-12, 2, 32}, {12, 2, 32}, {-13, 2, 34}, {-12, 3, 44}, {-16, 1, 24}};
    for (const auto& c : cases) {
        LOGFONT lf{};
        lf.lfHeight = c.height;
        // The cases fit |lfHeight| × lines + 8: 12 × 2 + 8 = 32, 13 × 2 + 8 = 34, 12 × 3 + 8 = 44,
        // and 16 + 8 = 24.
        EXPECT_EQ(c.expected, HeaderRowHeight(lf, c.lines)) << c.height << " " << c.lines;
    }
}

TEST_F(GridLayoutTest, WidthsComeFromCharactersAndOnlyTheTallRowGrows)
{
    Make(4, 6, 1, 2);
    const int before = m_grid->m_pColWidths[2];
    // Each entry gives a width in characters and the header texts. A width of 0 leaves the column
    // as it was.
    CGridLayout(m_lf, 2).TallRow(1).Apply(*m_grid, {{2, {"No"}}, {6, {"a"}}, {0, {"kept"}}, {22, {"b"}}});
    EXPECT_EQ(ColWidthForChars(m_lf, 2), m_grid->m_pColWidths[0]);
    EXPECT_EQ(ColWidthForChars(m_lf, 6), m_grid->m_pColWidths[1]);
    EXPECT_EQ(before, m_grid->m_pColWidths[2]);  // no width in the table
    EXPECT_EQ(ColWidthForChars(m_lf, 22), m_grid->m_pColWidths[3]);
    EXPECT_EQ(16, m_grid->m_pRowHeights[0]);
    // Row 1 is the tall row, two lines of the 12-pixel font; rows 0 and 2 keep the 16 pixels the
    // fixture font gives.
    EXPECT_EQ(2 * 12 + 8, m_grid->m_pRowHeights[1]);
    EXPECT_EQ(16, m_grid->m_pRowHeights[2]);

    // Three lines high on the first row; without TallRow no row changes.
    CInputGrid other;
    // CreateGrid takes the rectangle, parent, id, columns, rows, fixed columns and fixed rows.
    ASSERT_TRUE(other.CreateGrid(CRect(0, 0, 600, 300), &m_parent, 2, 2, 4, 1, 1));
    CGridLayout(m_lf, 1).TallRow(0, 3).Apply(other, {{2, {"No"}}, {6, {"a"}}});
    EXPECT_EQ(3 * 12 + 8, other.m_pRowHeights[0]);
    CInputGrid plain;
    ASSERT_TRUE(plain.CreateGrid(CRect(0, 0, 600, 300), &m_parent, 3, 2, 4, 1, 1));
    CGridLayout(m_lf, 1).Apply(plain, {{2, {"No"}}, {6, {"a"}}});
    EXPECT_EQ(16, plain.m_pRowHeights[0]);
    other.DestroyWindow();
    plain.DestroyWindow();
}

TEST_F(GridLayoutTest, GroupsSpanTheirRunOnTheFirstRowAndOtherHeadersEveryRow)
{
    Make(7, 5, 1, 2);
    // Two neighbouring groups stay apart; a group of one column is a plain text over it.
    CGridLayout(m_lf, 2).TallRow(1).Apply(*m_grid, {{2, {"No"}},
                                                    {6, {"wet"}, GridAlign::Right, nullptr, {"weight"}},
                                                    {6, {"sub"}, GridAlign::Right, nullptr, {"weight"}},
                                                    {6, {"long"}, GridAlign::Right, nullptr, {"side"}},
                                                    {6, {"short"}, GridAlign::Right, nullptr, {"other"}},
                                                    {6, {"depth"}},
                                                    {6, {nullptr}}});
    const int row0 = m_grid->m_pRowHeights[0], row1 = m_grid->m_pRowHeights[1];
    const int w = ColWidthForChars(m_lf, 6);
    // "No" and "depth" over both rows; the last column's rows merged though it has no text.
    for (int c : {0, 5, 6}) {
        // A header outside any group covers both header rows: the two row heights plus one, with
        // the covered cell below at 0.
        EXPECT_EQ(row0 + 1 + row1, CellHeight(c, 0)) << c;
        EXPECT_EQ(0, CellHeight(c, 1)) << c;
    }
    EXPECT_EQ(CString("No"), Stored(0, 0));
    EXPECT_EQ(CString("depth"), Stored(5, 0));
    EXPECT_EQ(CString(""), Stored(6, 0));
    // The "weight" group merges columns 1 and 2 on row 0: two widths plus one. The covered cell
    // has width 0 and no text, while each column's own text sits on row 1.
    EXPECT_EQ(2 * w + 1, CellWidth(1, 0));
    EXPECT_EQ(0, CellWidth(2, 0));
    EXPECT_EQ(CString("weight"), Stored(1, 0));
    EXPECT_EQ(CString(""), Stored(2, 0));
    EXPECT_EQ(CString("wet"), Stored(1, 1));
    EXPECT_EQ(CString("sub"), Stored(2, 1));
    for (int c : {3, 4}) {
        // A one-column group is not merged: its group text stays on row 0 and the column text on
        // row 1, each row at its own height.
        EXPECT_EQ(w, CellWidth(c, 0)) << c;
        EXPECT_EQ(row0, CellHeight(c, 0)) << c;
        EXPECT_EQ(row1, CellHeight(c, 1)) << c;
    }
    EXPECT_EQ(CString("side"), Stored(3, 0));
    EXPECT_EQ(CString("long"), Stored(3, 1));
    EXPECT_EQ(CString("other"), Stored(4, 0));
    EXPECT_EQ(CString("short"), Stored(4, 1));
}

TEST_F(GridLayoutTest, UnderAGroupOfThreeHeaderRowsAHeaderCoversTheRestOfThem)
{
    Make(3, 6, 1, 3);
    CGridLayout(m_lf, 3).Apply(*m_grid, {{3, {"No"}},
                                         {8, {"ix"}, GridAlign::Right, nullptr, {"radius"}},
                                         {8, {"iy"}, GridAlign::Right, nullptr, {"radius"}}});
    const int row = m_grid->m_pRowHeights[0];
    // Without TallRow the three header rows share one height. The group takes row 0 only, and its
    // column texts cover rows 1 and 2 (2 × row + 1), leaving row 2 covered.
    EXPECT_EQ(3 * row + 2, CellHeight(0, 0));
    EXPECT_EQ(row, CellHeight(1, 0));
    EXPECT_EQ(2 * row + 1, CellHeight(1, 1));
    EXPECT_EQ(2 * row + 1, CellHeight(2, 1));
    EXPECT_EQ(0, CellHeight(2, 2));
    EXPECT_EQ(CString("ix"), Stored(1, 1));
    EXPECT_EQ(CString("iy"), Stored(2, 1));
}

TEST_F(GridLayoutTest, TextsFollowTheUnitSystemWithTheSiTextAsFallback)
{
    // Each text list gives the SI text first and the conventional text second. The third column's
    // single text serves both systems.
    const GridColumn columns[] = {{2, {"No"}},
                                  {10, {"p\n(kN/m^2)", "p\n(tf/m^2)"}, GridAlign::Right, nullptr, {"pressure (kN)", "pressure (tf)"}},
                                  {10, {"corrected"}, GridAlign::Right, nullptr, {"pressure (kN)", "pressure (tf)"}}};
    const struct {
        BOOL conventional;
        const char *group, *first, *second;
    } cases[] = {{FALSE, "pressure (kN)", "p\n(kN/m^2)", "corrected"}, {TRUE, "pressure (tf)", "p\n(tf/m^2)", "corrected"}};
    for (const auto& c : cases) {
        CInputGrid grid;
        ASSERT_TRUE(grid.CreateGrid(CRect(0, 0, 600, 300), &m_parent, 2, 3, 4, 1, 2));
        CGridLayout(m_lf, 2, c.conventional).Apply(grid, columns);
        CString text;
        grid.GetCellText(1, 0, text);
        EXPECT_EQ(CString(c.group), text) << c.conventional;
        grid.GetCellText(1, 1, text);
        EXPECT_EQ(CString(c.first), text) << c.conventional;
        grid.GetCellText(2, 1, text);
        EXPECT_EQ(CString(c.second), text) << c.conventional;
        // Both texts of one group are one group: its block spans both columns.
        EXPECT_EQ(0, grid.m_pCellWidths[(size_t)(2 * 4 + 0)]) << c.conventional;
        grid.DestroyWindow();
    }
}

TEST_F(GridLayoutTest, DataCellsTakeTheColumnsAlignmentAndFormatAndHeadersAreCentred)
{
    Make(4, 5, 1, 1);
    m_grid->SetCellFormat(3, 2, "kept");
    CGridLayout(m_lf, 1).Apply(*m_grid, {{2, {"No"}, GridAlign::Right, "2d"},
                                         {20, {"name"}, GridAlign::Left, "30s"},
                                         {8, {"mark"}, GridAlign::Center, "s"},
                                         {8, {"free"}}});
    // Header cells are centred whatever the column's alignment.
    for (int c = 0; c < 4; ++c) EXPECT_EQ(GridAlign::Center, Align(c, 0)) << c;
    // The last column names no alignment and its data cells come out right-aligned.
    const int aligns[] = {GridAlign::Right, GridAlign::Left, GridAlign::Center, GridAlign::Right};
    const char* formats[] = {"2d", "30s", "s"};
    for (int r = 1; r < 5; ++r) {
        for (int c = 0; c < 4; ++c) EXPECT_EQ(aligns[c], Align(c, r)) << c << "," << r;
        for (int c = 0; c < 3; ++c) EXPECT_EQ(CString(formats[c]), Format(c, r)) << c << "," << r;
    }
    // A column without a format keeps what its cells had.
    EXPECT_EQ(CString("kept"), Format(3, 2));
    EXPECT_EQ(CString(""), Format(3, 3));
    EXPECT_EQ(CString(""), Format(0, 0));  // header cells take no format
}

TEST_F(GridLayoutTest, ATableFromAColumnOnLeavesTheColumnsBeforeIt)
{
    Make(5, 4, 2, 2);
    m_grid->MergeCells(0, 0, 0, 1);
    m_grid->SetCellText(0, 0, "No");
    const int before = m_grid->m_pColWidths[1];
    // The last argument, 2, is the first column the table applies to, so columns 0 and 1 keep
    // their widths, their merge, their empty text, their Left alignment and their empty formats.
    CGridLayout(m_lf, 2).TallRow(1).Apply(*m_grid, {{7, {"w"}, GridAlign::Right, "+6.1f", {"plate"}},
                                                    {7, {"t"}, GridAlign::Right, "+6.1f", {"plate"}},
                                                    {8, {"hole"}}},
                                          2);
    EXPECT_EQ(before, m_grid->m_pColWidths[1]);
    EXPECT_EQ(ColWidthForChars(m_lf, 7), m_grid->m_pColWidths[2]);
    EXPECT_EQ(ColWidthForChars(m_lf, 8), m_grid->m_pColWidths[4]);
    EXPECT_EQ(CString("No"), Stored(0, 0));
    EXPECT_EQ(CString(""), Stored(1, 0));
    EXPECT_EQ(GridAlign::Left, Align(1, 0));
    EXPECT_EQ(CString(""), Format(1, 2));
    EXPECT_EQ(CString("plate"), Stored(2, 0));
    // The two "plate" columns merge on row 0, and "hole" covers both header rows, leaving cell (4,
    // 1) at height 0.
    EXPECT_EQ(0, CellWidth(3, 0));
    EXPECT_EQ(CString("hole"), Stored(4, 0));
    EXPECT_EQ(0, CellHeight(4, 1));
    EXPECT_EQ(CString("+6.1f"), Format(3, 3));
}

TEST_F(GridLayoutTest, ATableInAnArrayAStdArrayOrAVectorStartsAtTheFirstColumnGiven)
{
    // The first column after a table is where it starts, never how many columns it has.
    const GridColumn array[2] = {{7, {"a"}, GridAlign::Center, "s", {"g"}}, {8, {"b"}, GridAlign::Center, "s", {"g"}}};
    const std::array<GridColumn, 2> made{{array[0], array[1]}};
    const std::vector<GridColumn> vector(std::begin(array), std::end(array));
    // The same two-column table is passed four ways. The pointer form takes the count 2 before the
    // first column 3.
    const std::function<void(const CGridLayout&, CInputGrid&)> applies[] = {
        [&](const CGridLayout& l, CInputGrid& g) { l.Apply(g, array, 3); },
        [&](const CGridLayout& l, CInputGrid& g) { l.Apply(g, made, 3); },
        [&](const CGridLayout& l, CInputGrid& g) { l.Apply(g, vector, 3); },
        [&](const CGridLayout& l, CInputGrid& g) { l.Apply(g, vector.data(), 2, 3); },
    };
    for (size_t k = 0; k < std::size(applies); ++k) {
        CInputGrid grid;
        ASSERT_TRUE(grid.CreateGrid(CRect(0, 0, 600, 300), &m_parent, 2, 6, 4, 1, 2));
        // Column 0's width straight after CreateGrid serves as the width of any column the table
        // does not touch.
        const int untouched = grid.m_pColWidths[0];
        applies[k](CGridLayout(m_lf, 2), grid);
        for (int c : {0, 1, 2, 5}) {
            EXPECT_EQ(untouched, grid.m_pColWidths[(size_t)c]) << k << " " << c;
            // Row 2 is the first data row. Outside columns 3 and 4 its alignment stays Left.
            EXPECT_EQ(GridAlign::Left, grid.m_pAligns[(size_t)(c * 4 + 2)]) << k << " " << c;
        }
        EXPECT_EQ(GridAlign::Center, grid.m_pAligns[(size_t)(3 * 4 + 2)]) << k;
        EXPECT_EQ(ColWidthForChars(m_lf, 7), grid.m_pColWidths[3]) << k;
        EXPECT_EQ(ColWidthForChars(m_lf, 8), grid.m_pColWidths[4]) << k;
        CString text;
        grid.GetCellText(3, 0, text);
        EXPECT_EQ(CString("g"), text) << k;
        grid.GetCellText(4, 1, text);
        EXPECT_EQ(CString("b"), text) << k;
        // Cell (4, 0) is covered because "g" spans columns 3 and 4; cell (4, 3) carries the
        // column's format.
        EXPECT_EQ(0, grid.m_pCellWidths[(size_t)(4 * 4 + 0)]) << k;  // the group spans both
        EXPECT_EQ(CString("s"), grid.m_pFormats[(size_t)(4 * 4 + 3)]) << k;
        grid.DestroyWindow();
    }
}

}  // namespace
