// The grid's cell model: creation sizes, cell types and lists, number formatting and the commit
// of typed text, list lookup, merging, resizing and toggles.
#include <cstdlib>
#include <string>

#include "tests/ui/GridFixture.h"
#include "ui/ResultGrid.h"

namespace {

using InputGridModelTest = GridFixture;

TEST_F(InputGridModelTest, NewGridStartsOnTheFirstDataCellWithDefaultSizes)
{
    Make(5, 12, 1, 2);
    int col = -1, row = -1;
    m_grid->GetCurrentCell(&col, &row);
    EXPECT_EQ(1, col);
    EXPECT_EQ(2, row);
    EXPECT_EQ(1, m_grid->m_nSelLeft);
    EXPECT_EQ(1, m_grid->m_nSelRight);
    EXPECT_EQ(2, m_grid->m_nSelTop);
    EXPECT_EQ(2, m_grid->m_nSelBottom);
    EXPECT_EQ(12, m_grid->m_nFontHeight);
    for (int c = 0; c < 5; ++c) EXPECT_EQ(120, m_grid->m_pColWidths[(size_t)c]);
    for (int r = 0; r < 12; ++r) EXPECT_EQ(16, m_grid->m_pRowHeights[(size_t)r]);
    EXPECT_EQ(121, m_grid->m_nOriginX);  // one 120-pixel column and its lines, the first in the border
    EXPECT_EQ(1, m_grid->GetFixedColCount());
    EXPECT_EQ(2, m_grid->GetFixedRowCount());
    // The font of superscripts is 0.8 of the grid font.
    LOGFONT small;
    m_grid->m_pSmallFont->GetLogFont(&small);
    EXPECT_EQ(-9, small.lfHeight);
}

TEST_F(InputGridModelTest, ResultPagesCreateWithTheFixedCountsAndGrowBeforeShowing)
{
    // Sizes the result pages use: fixed counts not below the sizes, grown with SetColCount.
    struct Case {
        int cols, rows, fixedCols, fixedRows, growCols;
    } cases[] = {{2, 6, 5, 2, 8}, {6, 6, 6, 2, 9}, {4, 2, 1, 2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cols * 100 + c.fixedCols);
        CInputGrid grid;
        ASSERT_TRUE(grid.CreateGrid(CRect(0, 0, 500, 300), &m_parent, 1, c.cols, c.rows, c.fixedCols, c.fixedRows));
        // A grid created at its size is not grown.
        EXPECT_TRUE(c.growCols == c.cols || grid.SetColCount(c.growCols));
        EXPECT_EQ(c.growCols, grid.GetColCount());
        grid.SetCellText(c.growCols - 1, c.rows - 1, "x");
        EXPECT_EQ(CString("x"), grid.m_pTexts[(size_t)((c.growCols - 1) * c.rows + c.rows - 1)]);
        // Showing and painting a grid without data rows or columns is safe.
        grid.ShowWindow(SW_SHOW);
        grid.Invalidate();
        grid.UpdateWindow();
        grid.DestroyWindow();
    }
}

TEST_F(InputGridModelTest, CellTypeChecksTheListIdOnlyForListKinds)
{
    Make(5, 12, 1, 2);
    for (int i = 0; i < 3; ++i) m_grid->AddList("1\n2\n3", 100);
    m_grid->SetCellType(2, 3, GridCellType::Toggle, 2);
    EXPECT_FALSE(m_grid->SetCellType(2, 3, GridCellType::List, 5));
    EXPECT_EQ(GridCellType::Toggle, m_grid->GetCellType(2, 3));
    EXPECT_TRUE(m_grid->SetCellType(2, 3, GridCellType::List, 0));
    EXPECT_EQ(0, m_grid->m_pListIds[(size_t)(2 * 12 + 3)]);
    m_grid->SetCellType(2, 3, GridCellType::List, 3);
    EXPECT_TRUE(m_grid->SetCellType(2, 3, GridCellType::Skip, 7));
    EXPECT_EQ(3, m_grid->m_pListIds[(size_t)(2 * 12 + 3)]);
    EXPECT_FALSE(m_grid->SetCellType(5, 3, GridCellType::Edit, 0));
}

TEST_F(InputGridModelTest, ListsShorterThanTheFontAreRefused)
{
    Make(5, 12, 1, 2);
    EXPECT_EQ(1, m_grid->AddList("1\n2\n3", 12));
    EXPECT_EQ(0, m_grid->AddList("1\n2\n3", 11));
    EXPECT_EQ(2, m_grid->AddList("a\nb", 100));
}

TEST_F(InputGridModelTest, ValuesAreShownInTheCellsFormat)
{
    Make(5, 12, 1, 2);
    struct Case {
        const char* spec;
        double value;
        BOOL stored;
        const char* text;
    } cases[] = {
        {"+6.3f", 1.5, TRUE, "1.500"},  {"2d", 3.7, TRUE, "3"},           {"+3.1f", -2, TRUE, "-2.0"},
        {"30s", 12.5, TRUE, "12.500000"}, {"", 1, TRUE, "1.000000"},     {"-8.3f", 1.5, TRUE, "1.500   "},
        {"+8.3f", 0, TRUE, "0.000"},    {"+2d", -0.5, TRUE, "0"},        {"2d", -3.7, TRUE, "-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        m_grid->SetCellText(2, 5, "old");
        m_grid->SetCellFormat(2, 5, c.spec);
        EXPECT_EQ(c.stored, m_grid->SetCellValue(2, 5, c.value));
        EXPECT_EQ(CString(c.text), Stored(2, 5));
    }
}

TEST_F(InputGridModelTest, TypedTextCommitsAsANumberOnlyWhenItIsOne)
{
    Make(5, 12, 1, 2);
    struct Case {
        const char* spec;
        const char* typed;
        BOOL stored;
        const char* text;
    } cases[] = {
        {"+8.3f", "", TRUE, "0.000"},     // an empty cell still means 0
        {"+8.3f", "2.5", TRUE, "2.500"},  {"8.3f", "-12", TRUE, "-12.000"},
        {"+8.3f", "-", FALSE, "old"},     // what typing lets through on the way to a number
        {"8.3f", "-", FALSE, "old"},      {"+8.3f", ".", FALSE, "old"},
        {"+8.3f", "1e", FALSE, "old"},    {"+2d", "abc", FALSE, "old"},
        {"+8.3f", "-1", FALSE, "old"},    // a negative number in a "+" cell
        {"+2d", "12", TRUE, "12"},        {"s", "abc", TRUE, "abc"},
        {"30s", "-", TRUE, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spec) + " " + c.typed);
        m_grid->SetCellText(2, 5, "old");
        m_grid->SetCellFormat(2, 5, c.spec);
        EXPECT_EQ(c.stored, m_grid->SetCellTextAsValue(2, 5, c.typed));
        EXPECT_EQ(CString(c.text), Stored(2, 5));
    }
}

// A page puts the project's numbers into its cells with SetCellValue. A number the cell's format
// forbids (below 0 under "+") is shown as stored, the format's sign left out, so that the page
// reads back that number and its check refuses it; an empty cell would read back as 0. Typed or
// pasted, the same number is refused. A result table leaves such a cell empty.
TEST_F(InputGridModelTest, AStoredNumberTheFormatForbidsIsShownATypedOneRefused)
{
    Make(5, 12, 1, 2);
    struct Case {
        const char* spec;
        double value;
        const char* shown;
    } cases[] = {
        {"+3.1f", -2, "-2.0"},          {"+5.3f", -0.4, "-0.400"}, {"+8.3f", -12.5, "-12.500"},
        {"+5.3f", -1.0 / 3, "-0.333"},  // rounded to the cell's decimals, as a positive number is
        {"+2d", -3.7, "-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spec) + " " + c.shown);
        m_grid->SetCellFormat(2, 5, c.spec);
        m_grid->SetCellText(2, 5, "old");
        EXPECT_TRUE(m_grid->SetCellValue(2, 5, c.value));
        EXPECT_EQ(CString(c.shown), Stored(2, 5));
        EXPECT_EQ(std::atof(Text(2, 5)), std::atof(c.shown));
        m_grid->SetCellText(2, 5, "old");
        EXPECT_FALSE(m_grid->SetCellTextAsValue(2, 5, c.shown));
        EXPECT_EQ(CString("old"), Stored(2, 5));
    }
    // The current cell's editor shows it too, and what the page reads from there is the number.
    m_grid->SetCellFormat(1, 2, "+5.3f");
    m_grid->SetCellValue(1, 2, -0.4);
    m_grid->PlaceCellEditor();
    EXPECT_EQ(CString("-0.400"), Text(1, 2));

    m_grid = std::make_unique<CResultGrid>();
    Make(5, 12, 1, 2);
    m_grid->SetCellFormat(2, 5, "+3.1f");
    m_grid->SetCellText(2, 5, "old");
    EXPECT_FALSE(m_grid->SetCellValue(2, 5, -2));
    EXPECT_EQ(CString("old"), Stored(2, 5));
}

// A page fills its cells from the project with SetCellValue and reads them back with
// GetCellValue(col, row, stored). A cell the user left alone gives back the stored number to its
// last digit, even where the cell shows fewer; once the user changed it (typed, also the very text
// shown, or deleted) it gives back the number its text reads as, before and after the commit.
TEST_F(InputGridModelTest, ACellGivesBackTheStoredNumberUntilTheUserChangesIt)
{
    Make(5, 12, 1, 2);
    const double noisy = 1.8399999999999999;  // shown "1.840"
    struct Case {
        const char* spec;
        double stored;
        const char* typed;  // nullptr: left as filled; "" : the text deleted
        double read;
    } cases[] = {
        {"+5.3f", noisy, nullptr, noisy},
        {"+5.3f", noisy, "1.84", 1.84},    // the number shown, typed again: the number typed
        {"+5.3f", noisy, "1.840", 1.84},
        {"+5.3f", noisy, "1.841", 1.841},
        {"+5.3f", noisy, "", 0.0},
        {"+5.3f", 0.00049, nullptr, 0.00049},  // shown "0.000", still its own number
        {"+5.3f", 0.00049, "0", 0.0},
        {"+3.1f", -2.04, nullptr, -2.04},   // a number the format forbids, shown as stored
        {"2d", 3.7, nullptr, 3.7},
        {"2d", 3.7, "3", 3.0},
    };
    m_grid->SetFocus();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spec) + " " + (c.typed ? c.typed : "untouched"));
        m_grid->SetCurrentCell(1, 2);
        m_grid->SetCellFormat(2, 5, c.spec);
        ASSERT_TRUE(m_grid->SetCellValue(2, 5, c.stored));
        m_grid->SetCurrentCell(2, 5);
        CGridCellEdit* editor = m_grid->GetActiveEdit();
        ASSERT_EQ(editor, CWnd::GetFocus());
        if (c.typed) {
            editor->SetSel(0, -1);
            editor->SendMessage(WM_CHAR, VK_BACK, 0);
            for (const char* p = c.typed; *p; ++p) editor->SendMessage(WM_CHAR, (WPARAM)(unsigned char)*p, 0);
        }
        EXPECT_EQ(m_grid->IsCellEdited(2, 5), c.typed != nullptr);
        EXPECT_EQ(m_grid->GetCellValue(2, 5, c.stored), c.read) << "typed, not yet committed";
        m_grid->CommitEditor();
        m_grid->SetCurrentCell(1, 2);
        EXPECT_EQ(m_grid->IsCellEdited(2, 5), c.typed != nullptr);
        EXPECT_EQ(m_grid->GetCellValue(2, 5, c.stored), c.read) << "committed";
    }
    // A result grid shows no forbidden number: its empty cell reads as 0, not as the stored value.
    m_grid = std::make_unique<CResultGrid>();
    Make(5, 12, 1, 2);
    m_grid->SetCellFormat(2, 5, "+3.1f");
    m_grid->SetCellText(2, 5, "");
    EXPECT_EQ(m_grid->GetCellValue(2, 5, -2.0), 0.0);
}

// Only the page's filling of the very number it passes stands for it: a cell it filled with
// another number, or wrote a text into, reads as it shows, and so does a cell a row command moved
// in from a row whose number the page does not pass. A moved cell takes its own number and the
// user's change along.
TEST_F(InputGridModelTest, TheStoredNumberStandsOnlyForTheCellThePageFilledWithIt)
{
    Make(5, 12, 1, 2);
    for (int r = 2; r < 6; ++r) m_grid->SetCellFormat(2, r, "+5.3f");
    const double noisy = 1.8399999999999999;
    m_grid->SetCellValue(2, 2, 2.3449);  // shown "2.345"
    EXPECT_EQ(m_grid->GetCellValue(2, 2, 2.3449), 2.3449);
    EXPECT_EQ(m_grid->GetCellValue(2, 2, noisy), 2.345);
    m_grid->SetCellText(2, 2, "1.840");  // the page's own text, not its filling of a number
    EXPECT_EQ(m_grid->GetCellValue(2, 2, noisy), 1.84);
    EXPECT_FALSE(m_grid->IsCellEdited(2, 2));

    // Row 3 filled with the noisy number, row 4 typed into; both moved down a row.
    m_grid->SetCellValue(2, 3, noisy);
    m_grid->SetCellValue(2, 4, noisy);
    ASSERT_TRUE(m_grid->SetCellTextAsValue(2, 4, "1.840"));
    ASSERT_TRUE(m_grid->CopyCell(2, 4, 2, 5));
    ASSERT_TRUE(m_grid->CopyCell(2, 3, 2, 4));
    EXPECT_EQ(m_grid->GetCellValue(2, 4, noisy), noisy);   // the stored number moved with its row
    EXPECT_FALSE(m_grid->IsCellEdited(2, 4));
    EXPECT_EQ(m_grid->GetCellValue(2, 5, noisy), 1.84);    // the typed one too
    EXPECT_TRUE(m_grid->IsCellEdited(2, 5));
    EXPECT_EQ(m_grid->GetCellValue(2, 4, 7.0), 1.84);      // under another row's number it reads as shown
}

TEST_F(InputGridModelTest, ListIndexIsThatOfTheWholeEntry)
{
    Make(5, 12, 1, 2);
    int pitches = m_grid->AddList("\n0.5\n1.0\n1.5\n2.0\n2.5\n3.0\n3.5\n4.0", 100);
    int thick = m_grid->AddList("13.2\n3.2\n15\n5", 100);
    m_grid->SetCellType(4, 5, GridCellType::ListEdit, pitches);
    m_grid->SetCellType(2, 5, GridCellType::List, thick);
    struct Case {
        int col;
        const char* text;
        int index;
    } cases[] = {
        {4, "1.0", 2}, {4, "", 0}, {4, "7", -1}, {4, "5", -1}, {4, "0.5", 1}, {4, "4.0", 8},
        {2, "3.2", 1}, {2, "5", 3},  {2, "13.2", 0}, {2, "", 0}, {2, "1", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m_grid->SetCellText(c.col, 5, c.text);
        EXPECT_EQ(c.index, m_grid->GetCellListIndex(c.col, 5));
    }
    EXPECT_EQ(-1, m_grid->GetCellListIndex(3, 5));  // no list
    EXPECT_EQ(-1, m_grid->GetCellListIndex(9, 5));  // no cell
}

TEST_F(InputGridModelTest, MergingHeaderBlocks)
{
    Make(6, 12, 1, 2);
    EXPECT_TRUE(m_grid->MergeCells(2, 0, 4, 0));
    EXPECT_EQ(120 * 3 + 2, m_grid->m_pCellWidths[(size_t)(2 * 12)]);
    EXPECT_EQ(0, m_grid->m_pCellWidths[(size_t)(3 * 12)]);
    EXPECT_EQ(0, m_grid->m_pCellWidths[(size_t)(4 * 12)]);
    EXPECT_FALSE(m_grid->MergeCells(2, 0, 4, 0));  // the same range again
    EXPECT_FALSE(m_grid->MergeCells(0, 0, 1, 0));  // across the fixed columns
    EXPECT_FALSE(m_grid->MergeCells(1, 1, 1, 2));  // across the fixed rows
    EXPECT_FALSE(m_grid->MergeCells(3, 3, 3, 3));  // one cell
    EXPECT_TRUE(m_grid->MergeCells(0, 0, 0, 1));   // "No" over both header rows
    EXPECT_EQ(16 * 2 + 1, m_grid->m_pCellHeights[0]);
    // A column width change goes to the block that covers the column.
    EXPECT_TRUE(m_grid->SetColWidth(3, 100));
    EXPECT_EQ(120 * 2 + 100 + 2, m_grid->m_pCellWidths[(size_t)(2 * 12)]);

    EXPECT_FALSE(m_grid->UnmergeCell(3, 0));  // covered
    EXPECT_TRUE(m_grid->UnmergeCell(2, 0));
    EXPECT_EQ(120, m_grid->m_pCellWidths[(size_t)(2 * 12)]);
    EXPECT_EQ(100, m_grid->m_pCellWidths[(size_t)(3 * 12)]);
    EXPECT_EQ(120, m_grid->m_pCellWidths[(size_t)(4 * 12)]);
    EXPECT_FALSE(m_grid->UnmergeCell(5, 11));  // the last cell
}

TEST_F(InputGridModelTest, ResizingKeepsCellsAndTheCurrentCellInside)
{
    Make(5, 12, 1, 2);
    m_grid->SetCellText(2, 3, "kept");
    EXPECT_FALSE(m_grid->SetColCount(1));
    EXPECT_TRUE(m_grid->SetCurrentCell(4, 7));
    EXPECT_TRUE(m_grid->SetColCount(3));
    int col = 0, row = 0;
    m_grid->GetCurrentCell(&col, &row);
    EXPECT_EQ(2, col);
    EXPECT_TRUE(m_grid->SetRowCount(20));
    EXPECT_TRUE(m_grid->SetColCount(6));
    EXPECT_EQ(CString("kept"), Stored(2, 3));
    EXPECT_EQ(CString(""), Stored(5, 19));
    EXPECT_EQ(120, m_grid->m_pCellWidths[(size_t)(5 * 20 + 19)]);
    EXPECT_TRUE(m_grid->SetRowCount(4));
    m_grid->GetCurrentCell(&col, &row);
    EXPECT_EQ(3, row);
    EXPECT_EQ(CString("kept"), Stored(2, 3));
}

TEST_F(InputGridModelTest, FixedCountsAndWidthsMustLeaveRoomForEveryColumn)
{
    Make(5, 12, 1, 2, 400, 300);
    EXPECT_FALSE(m_grid->SetColWidth(2, 400));  // no longer fits beside the fixed column
    EXPECT_EQ(120, m_grid->m_pColWidths[2]);
    EXPECT_FALSE(m_grid->SetFixedColCount(3));  // 3 x 121 leave no room for a 120-pixel column
    EXPECT_TRUE(m_grid->SetFixedColCount(2));
    int col = 0, row = 0;
    m_grid->GetCurrentCell(&col, &row);
    EXPECT_EQ(2, col);
    m_grid->MergeCells(3, 0, 4, 0);
    EXPECT_FALSE(m_grid->SetFixedColCount(4));  // the block would straddle the boundary
}

TEST_F(InputGridModelTest, ToggleSwitchesBetweenTheFirstTwoEntries)
{
    Make(5, 12, 1, 2);
    int mark = m_grid->AddList("\n◎", 100);
    int kinds = m_grid->AddList("切  梁\nｺﾝｸﾘｰﾄ", 100);
    m_grid->SetCellType(2, 3, GridCellType::Toggle, mark);
    m_grid->ToggleCell(2, 3);
    EXPECT_EQ(CString("◎"), Stored(2, 3));
    m_grid->ToggleCell(2, 3);
    EXPECT_EQ(CString(""), Stored(2, 3));
    m_grid->SetCellType(2, 4, GridCellType::Toggle, kinds);
    m_grid->SetCellText(2, 4, "other");
    m_grid->ToggleCell(2, 4);
    EXPECT_EQ(CString("切  梁"), Stored(2, 4));
    m_grid->ToggleCell(2, 4);
    EXPECT_EQ(CString("ｺﾝｸﾘｰﾄ"), Stored(2, 4));
}

TEST_F(InputGridModelTest, CurrentEditCellReadsWhatIsBeingTyped)
{
    Make(5, 12, 1, 2);
    m_grid->SetCellFormat(1, 2, "+6.3f");
    m_grid->SetCellText(1, 2, "1.000");
    m_grid->SetFocus();
    ASSERT_EQ(m_grid->GetActiveEdit(), CWnd::GetFocus());
    m_grid->GetActiveEdit()->SetWindowText("7.5");
    EXPECT_EQ(CString("7.5"), Text(1, 2));
    EXPECT_EQ(CString("1.000"), Stored(1, 2));
    // Marks are the owner's: stored and read, 0 outside the grid.
    EXPECT_TRUE(m_grid->SetCellMark(2, 3, 1));
    EXPECT_EQ(1, m_grid->GetCellMark(2, 3));
    EXPECT_EQ(0, m_grid->GetCellMark(7, 3));
}

TEST_F(InputGridModelTest, ScrollBarsFollowWhatFits)
{
    // Outer size against the table: columns of 121 and rows of 17 pixels with one outer line.
    struct Case {
        int cols, rows, width, height, bars;
    } cases[] = {
        {3, 5, 400, 200, -1},  // everything fits
        {3, 20, 400, 200, 1},  // rows do not
        // Columns that fit except for a vertical bar's width: both bars or neither.
        {3, 5, 3 * 121 + 1 + 8, 200, -1},
        {3, 20, 3 * 121 + 1 + 8, 200, 3},
        {6, 5, 400, 200, 0},   // columns do not
        {6, 11, 400, 11 * 17 + 1 + 8, 3},  // rows fit only without a horizontal bar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cols * 1000 + c.rows);
        CInputGrid grid;
        ASSERT_TRUE(grid.CreateGrid(CRect(0, 0, c.width, c.height), &m_parent, 1, c.cols, c.rows, 1, 1));
        EXPECT_EQ(c.bars, grid.m_nScrollBars);
        if (c.bars == -1 || c.bars == 1) {
            int lo = 0, hi = 0;
            grid.GetScrollRange(SB_HORZ, &lo, &hi);
            EXPECT_EQ(1, grid.m_nFirstCol);
        }
        grid.DestroyWindow();
    }
}

}  // namespace
