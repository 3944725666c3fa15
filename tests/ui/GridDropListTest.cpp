// The drop-down list and the placing of the in-cell editor: list sizes and scroll bar, the entry
// the list opens on, page requests, and where each editor goes.
#include "tests/ui/GridFixture.h"
#include "ui/GridDropList.h"

namespace {

using GridDropListTest = GridFixture;

TEST_F(GridDropListTest, ListShowsWholeEntriesAndScrollsWhenTheyDoNotFit)
{
    // 5 columns and 12 rows, with 1 fixed column and 2 fixed rows.
    Make(5, 12, 1, 2);
    CString twenty;
    // Builds "1\n2\n…\n20": newline-separated entries with no trailing newline.
    for (int i = 1; i <= 20; ++i) twenty.AppendFormat(i == 1 ? "%d" : "\n%d", i);
    struct Case {
        const char* items;
        int height, visible, windowHeight;
        BOOL bar;
    } cases[] = {
        {twenty, 100, 8, 98, TRUE},
        {"1\n2\n3", 50, 4, 50, FALSE},  // more rows than entries
        {"1\n2\n3", 40, 3, 38, FALSE},
        {"1\n2\n3", 37, 2, 26, TRUE},
    };
    // The numbers fit visible = (height − 2) / 12, rounded down, and window = visible × 12 + 2.
    // For example, 37 gives 2 rows and 26 pixels. A bar appears only when entries outnumber
    // visible rows, so at 50 the window stays 50 high with 4 rows for 3 entries.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        int list = m_grid->AddList(c.items, c.height);
        m_grid->SetCellType(2, 3, GridCellType::List, list);
        m_grid->SetCurrentCell(2, 3);
        m_grid->OpenDropList(2, 3);
        CGridDropList* drop = m_grid->GetDropList();
        ASSERT_NE(nullptr, drop);
        EXPECT_EQ(12, drop->GetItemHeight());
        EXPECT_EQ(c.visible, drop->GetVisibleCount());
        CRect r;
        drop->GetWindowRect(&r);
        EXPECT_EQ(c.windowHeight, r.Height());
        EXPECT_EQ(120, r.Width());  // the cell's width
        ASSERT_EQ(c.bar, drop->GetScrollBarCtrl() != nullptr);
        if (c.bar) {
            SCROLLINFO si{};
            drop->GetScrollBarCtrl()->GetScrollInfo(&si);
            // The bar's page is the visible row count, and its range ends at the last entry's
            // index.
            EXPECT_EQ((UINT)c.visible, si.nPage);
            EXPECT_EQ(drop->GetCount() - 1, si.nMax);
        }
        // Below the cell, three pixels down.
        CRect cell;
        ASSERT_TRUE(m_grid->GetCellRect(2, 3, &cell));
        m_grid->ClientToScreen(&cell);
        EXPECT_EQ(cell.left, r.left);
        // The list's left edge is the cell's, and its top is 3 pixels below the cell's bottom.
        EXPECT_EQ(cell.bottom + 3, r.top);
        m_grid->CloseDropList();
    }
}

TEST_F(GridDropListTest, ListOpensOnTheEntryTheCellBegins)
{
    Make(5, 12, 1, 2);
    int list = m_grid->AddList("1\n2\n3", 50);
    m_grid->SetCellType(2, 3, GridCellType::List, list);
    struct Case {
        const char* text;
        int highlight;
    } cases[] = {{"2", 1}, {"3", 2}, {"", -1}, {"7", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m_grid->SetCellText(2, 3, c.text);
        m_grid->SetCurrentCell(2, 3);
        m_grid->OpenDropList(2, 3);
        ASSERT_NE(nullptr, m_grid->GetDropList());
        // The highlight is the index of the entry equal to the cell's text. It is −1 for an empty
        // text or one not in the list.
        EXPECT_EQ(c.highlight, m_grid->GetDropList()->GetHighlight());
        m_grid->CloseDropList();
    }
}

TEST_F(GridDropListTest, PageRequestsMoveTheHighlightByAPage)
{
    Make(5, 12, 1, 2);
    CString twenty;
    for (int i = 1; i <= 20; ++i) twenty.AppendFormat(i == 1 ? "%d" : "\n%d", i);
    m_grid->SetCellType(2, 3, GridCellType::List, m_grid->AddList(twenty, 100));
    m_grid->SetCurrentCell(2, 3);
    m_grid->OpenDropList(2, 3);
    CGridDropList* drop = m_grid->GetDropList();
    ASSERT_NE(nullptr, drop);
    struct Step {
        UINT code;
        int highlight, top;
    } steps[] = {
        {SB_PAGEDOWN, 19, 12},  // without a highlight: the last entry
        {SB_PAGEUP, 11, 11}, {SB_PAGEUP, 3, 3}, {SB_PAGEUP, 0, 0}, {SB_PAGEDOWN, 8, 1},
    };
    for (const Step& s : steps) {
        // The position 32767 in the high word plays no part for page codes. For 20 entries with 8
        // visible, page down with no highlight goes to 19 with top 12 (20 − 8). Page up moves by 8
        // (19 → 11 → 3) and stops at 0. Page down from 0 gives 8 with top 1, the highlight on the
        // bottom row.
        drop->SendMessage(WM_VSCROLL, MAKEWPARAM(s.code, 32767), 0);
        EXPECT_EQ(s.highlight, drop->GetHighlight());
        EXPECT_EQ(s.top, drop->GetTopIndex());
    }
    // The scroll bar's own codes move the rows, not the highlight.
    drop->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    // A line down moves the top from 1 to 2.
    EXPECT_EQ(2, drop->GetTopIndex());
    drop->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 30), 0);
    // Thumb position 30 is held to the last possible top, 12, and the highlight stays at 8.
    EXPECT_EQ(12, drop->GetTopIndex());
    EXPECT_EQ(8, drop->GetHighlight());
    m_grid->CloseDropList();
}

TEST_F(GridDropListTest, EditorSitsInsideTheCellByAlignment)
{
    Make(5, 12, 1, 2);
    // With a row height of 24, the editor sits 6 pixels in from the cell's top and bottom.
    m_grid->SetRowHeight(3, 24);
    m_grid->SetCellType(4, 3, GridCellType::ListEdit, m_grid->AddList("a\nb", 100));
    struct Case {
        int col, align;
        int left, right;  // insets from the cell's edges
        int id;           // the editor: 0 left, 1 centre, 2 right
    } cases[] = {
        {1, GridAlign::Left, 3, 1, 0},
        {2, GridAlign::Center, 1, 1, 1},
        {3, GridAlign::Right, 1, 2, 2},
        {4, GridAlign::Right, 1, 2 + 16, 2},  // stops at the drop button
    };
    // The grid has the focus, so making a cell current opens its editor and hands the focus to it.
    m_grid->SetFocus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        m_grid->SetCellAlign(c.col, 3, c.align);
        m_grid->SetCurrentCell(c.col, 3);
        CGridCellEdit* e = m_grid->GetActiveEdit();
        EXPECT_EQ(c.id, e->GetDlgCtrlID());
        CRect cell, r;
        ASSERT_TRUE(m_grid->GetCellRect(c.col, 3, &cell));
        e->GetWindowRect(&r);
        m_grid->ScreenToClient(&r);
        // The list-edit column's right inset grows by 16 pixels, so the editor stops short of the
        // drop button.
        EXPECT_EQ(CRect(cell.left + c.left, cell.top + 6, cell.right - c.right, cell.bottom - 6), r);
        EXPECT_TRUE(e->IsWindowVisible());
        EXPECT_EQ(e, CWnd::GetFocus());
    }
}

}  // namespace
