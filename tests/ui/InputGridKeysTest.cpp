// The grid driven like a user, headless, on a page that hosts it over its placeholder: keys,
// the in-cell editor, drop-down lists, the mouse and the selection.
#include <algorithm>
#include <functional>

#include "framework/headless/HeadlessTest.h"
#include "framework/ui/WinApp.h"
#include "tests/ui/res/GridPage.h"
#include "ui/GridDropList.h"

namespace {

class InputGridKeysTest : public CHeadlessTest {
protected:
    void SetUp() override
    {
        CHeadlessTest::SetUp();
        RegisterGridPage();
    }
    // A key as the window system delivers it: the key, then for Tab, Enter and Escape the
    // character, with the modifiers held until the posted messages are handled.
    static void Press(CDialogDriver& d, UINT vk, BOOL shift = FALSE, BOOL control = FALSE, BOOL alt = FALSE)
    {
        CHeadlessBackend& ui = CHeadlessBackend::Get();
        ui.SetKeyState(VK_SHIFT, shift);
        ui.SetKeyState(VK_CONTROL, control);
        ui.SetKeyState(VK_MENU, alt);
        BOOL reached = AfxPressKey(vk);
        if (reached && !control && (vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE) && CWnd::GetFocus())
            CWnd::GetFocus()->SendMessage(WM_CHAR, vk, 1);
        d.Pump();
        ui.SetKeyState(VK_SHIFT, FALSE);
        ui.SetKeyState(VK_CONTROL, FALSE);
        ui.SetKeyState(VK_MENU, FALSE);
    }
    static void Current(CInputGrid& g, int col, int row)
    {
        RECT one{col, row, col, row};
        g.SetSelection(&one);
        g.SetCurrentCell(col, row);
    }
    static CPoint Centre(CInputGrid& g, int col, int row)
    {
        CRect r;
        EXPECT_TRUE(g.GetCellRect(col, row, &r));
        return r.CenterPoint();
    }
    static CString Stored(CInputGrid& g, int col, int row)
    {
        return g.m_pTexts[(size_t)(col * g.GetRowCount() + row)];
    }
    static CString EditorText(CInputGrid& g)
    {
        CString s;
        g.GetActiveEdit()->GetWindowText(s);
        return s;
    }
    void Run(CInputGrid& grid, std::function<void(CDialogDriver&, CInputGrid&)> script)
    {
        CWinApp app("Zelkora");
        CGridPageDlg dlg(grid);
        UI().OnDialog(IDD_GRID_PAGE, [&](CDialogDriver& d) {
            d.Focus(IDC_GP_GRID);
            script(d, grid);
            d.Close();
        });
        dlg.DoModal();
        m_okCommands = dlg.m_okCommands;
    }
    int m_okCommands = 0;
};

TEST_F(InputGridKeysTest, ArrowsPassOverSkipCellsAndStopAtTheEdges)
{
    CInputGrid grid;
    Run(grid, [](CDialogDriver& d, CInputGrid& g) {
        g.SetCellText(1, 2, "");
        g.SetCellType(2, 2, GridCellType::Skip, 0);
        g.SetCellType(3, 2, GridCellType::Skip, 0);
        g.SetCellText(4, 2, "");
        Current(g, 1, 2);
        ASSERT_EQ(g.GetActiveEdit(), CWnd::GetFocus());
        EXPECT_EQ(4, g.FindNextCell(1, 2, VK_RIGHT));
        Press(d, VK_RIGHT);  // an empty editor hands the key to the grid
        EXPECT_EQ(4, g.m_nCurCol);
        Press(d, VK_RIGHT);
        EXPECT_EQ(4, g.m_nCurCol);  // the last cell that is not skipped
        Press(d, VK_UP);
        EXPECT_EQ(2, g.m_nCurRow);  // the first data row
        // Ctrl+Home goes to the first data cell even when it is skipped.
        g.SetCellType(1, 2, GridCellType::Skip, 0);
        Current(g, 2, 5);
        g.SetFocus();
        Press(d, VK_HOME, FALSE, TRUE);
        EXPECT_EQ(1, g.m_nCurCol);
        EXPECT_EQ(2, g.m_nCurRow);
        Press(d, VK_END, FALSE, TRUE);
        EXPECT_EQ(4, g.m_nCurCol);
        EXPECT_EQ(11, g.m_nCurRow);
    });
}

TEST_F(InputGridKeysTest, TypedNumberIsStoredInTheCellsFormatWhenTheCellIsLeft)
{
    CInputGrid grid;
    Run(grid, [this](CDialogDriver& d, CInputGrid& g) {
        Current(g, 1, 3);
        d.TypeChars("1.5");
        EXPECT_EQ(CString(""), Stored(g, 1, 3));
        Press(d, VK_ESCAPE);  // Escape asks the page to store, the text stays in the cell
        EXPECT_EQ(1, static_cast<CGridPageDlg*>(d.Dialog())->m_okCommands);
        EXPECT_EQ(3, g.m_nCurRow);
        CString typed;
        g.GetCellText(1, 3, typed);
        EXPECT_EQ(CString("1.5"), typed);
        Press(d, VK_DOWN);
        EXPECT_EQ(CString("1.500"), Stored(g, 1, 3));
        EXPECT_EQ(4, g.m_nCurRow);
        // An emptied number cell means 0.
        Press(d, VK_UP);
        Press(d, VK_DELETE);
        Press(d, VK_DOWN);
        EXPECT_EQ(CString("0.000"), Stored(g, 1, 3));
    });
}

TEST_F(InputGridKeysTest, TextThatIsNotANumberKeepsTheCellOpen)
{
    CInputGrid grid;
    Run(grid, [](CDialogDriver& d, CInputGrid& g) {
        Current(g, 1, 3);
        d.TypeChars(".");
        for (UINT key : {VK_DOWN, VK_TAB}) {
            Press(d, key);
            EXPECT_EQ(3, g.m_nCurRow);
            EXPECT_EQ(CString(""), Stored(g, 1, 3));
            EXPECT_EQ(CString("."), EditorText(g));
            EXPECT_EQ(g.GetActiveEdit(), CWnd::GetFocus());
        }
        // A click elsewhere does not leave it either.
        d.Mouse(IDC_GP_GRID, WM_LBUTTONDOWN, Centre(g, 1, 6), MK_LBUTTON);
        d.Mouse(IDC_GP_GRID, WM_LBUTTONUP, Centre(g, 1, 6));
        EXPECT_EQ(3, g.m_nCurRow);
        Press(d, VK_END);
        d.TypeChars("5");
        Press(d, VK_DOWN);
        EXPECT_EQ(CString("0.500"), Stored(g, 1, 3));
        EXPECT_EQ(4, g.m_nCurRow);
    });
}

TEST_F(InputGridKeysTest, EditorTakesTheLimitOfTheCellItEdits)
{
    CInputGrid grid;
    Run(grid, [](CDialogDriver& d, CInputGrid& g) {
        g.SetCellFormat(3, 4, "s");
        Current(g, 3, 3);  // "20s"
        EXPECT_EQ(20u, g.GetActiveEdit()->GetLimitText());
        Current(g, 3, 4);
        d.TypeChars("ABCDEFGHIJKLMNOPQRSTUVWXY");
        EXPECT_EQ(CString("ABCDEFGHIJKLMNOPQRSTUVWXY"), EditorText(g));
        Current(g, 1, 4);  // "+6.3f"
        d.TypeChars("123456789");
        EXPECT_EQ(CString("123456"), EditorText(g));
    });
}

TEST_F(InputGridKeysTest, PasteGoesThroughTheCellsFilter)
{
    CInputGrid grid;
    Run(grid, [](CDialogDriver&, CInputGrid& g) {
        struct Case {
            int col;
            const char* before;
            const char* pasted;
            const char* after;
        } cases[] = {
            {1, "", "12a", ""},           // no letters into a number
            {1, "", "1.25", "1.25"},
            {1, "", "1.2345", ""},        // more decimals than the format shows
            {1, "", "-1", ""},            // no minus in a "+" cell
            {3, "", "H-100", "H-100"},
            {3, "", "ABCDEFGHIJKLMNOPQRSTU", ""},  // 21 characters in a "20s" cell
            {3, "", "H-100\t200", ""},   // a spreadsheet row's tab, which no key could type
            {3, "", "H-100\x7f", ""},
            {1, "", "1.25\r\n", ""},     // the whole text is judged, line break and all
            {1, "", "1.25\n", ""},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.pasted);
            g.SetCellText(c.col, 5, c.before);
            Current(g, c.col, 5);
            AfxSetClipboardText(c.pasted);
            g.GetActiveEdit()->SendMessage(WM_PASTE);
            EXPECT_EQ(CString(c.after), EditorText(g));
        }
        int start = -1, end = -1;
        g.SetCellText(1, 6, "");
        Current(g, 1, 6);
        AfxSetClipboardText("1.25");
        g.GetActiveEdit()->SendMessage(WM_PASTE);
        g.GetActiveEdit()->GetSel(start, end);
        EXPECT_EQ(0, start) << "the pasted part is left selected";
        EXPECT_EQ(4, end);
        EXPECT_TRUE(g.GetActiveEdit()->GetModify());
    });
}

// A page lays out its columns after the editor sits on the first cell: the format given to the
// editor's own cell is the one its next keys and pastes are judged by.
TEST_F(InputGridKeysTest, AFormatGivenToTheEditorsCellFiltersItsNextKeys)
{
    CInputGrid grid;
    Run(grid, [](CDialogDriver& d, CInputGrid& g) {
        g.SetCellFormat(1, 5, "s");
        g.SetCellText(1, 5, "");
        Current(g, 1, 5);
        ASSERT_EQ(g.GetActiveEdit(), CWnd::GetFocus());
        g.SetCellFormat(1, 5, "+6.3f");
        EXPECT_EQ(6u, g.GetActiveEdit()->GetLimitText());
        AfxSetClipboardText("8.25\n");
        Press(d, 'V', FALSE, TRUE);
        EXPECT_EQ(CString(""), EditorText(g));
        d.TypeChars("5.0000.5");
        EXPECT_EQ(CString("5.000"), EditorText(g));
        // Another cell's format leaves the editor's alone.
        g.SetCellFormat(1, 6, "s");
        d.TypeChars("x");
        EXPECT_EQ(CString("5.000"), EditorText(g));
    });
}

TEST_F(InputGridKeysTest, SpaceTogglesAToggleCell)
{
    CInputGrid grid;
    Run(grid, [](CDialogDriver& d, CInputGrid& g) {
        int mark = g.AddList("\n◎", 100);
        g.SetCellType(2, 4, GridCellType::Toggle, mark);
        g.SetCellText(2, 4, "");
        Current(g, 2, 4);
        ASSERT_EQ(&g, CWnd::GetFocus());  // no editor on a toggle cell
        d.TypeChars(" ");
        EXPECT_EQ(CString("◎"), Stored(g, 2, 4));
        d.TypeChars(" ");
        EXPECT_EQ(CString(""), Stored(g, 2, 4));
    });
}

TEST_F(InputGridKeysTest, AltDownOpensTheListAndDownEnterChoose)
{
    CInputGrid grid;
    Run(grid, [](CDialogDriver& d, CInputGrid& g) {
        Current(g, 4, 2);  // pitch 1.0
        Press(d, VK_DOWN, FALSE, FALSE, TRUE);
        ASSERT_NE(nullptr, g.GetDropList());
        EXPECT_EQ(GridDropState::Open, g.GetDropState());
        EXPECT_EQ(2, g.GetDropList()->GetHighlight());
        Press(d, VK_DOWN);
        EXPECT_EQ(3, g.GetDropList()->GetHighlight());
        EXPECT_EQ(CString("1.5"), EditorText(g));
        Press(d, VK_RETURN);
        EXPECT_EQ(nullptr, g.GetDropList());
        EXPECT_EQ(CString("1.5"), Stored(g, 4, 2));  // as typed, not reformatted
        EXPECT_EQ(2, g.m_nCurRow);
        // Alt+Up closes an open list again; a list cell shows its list on the grid's focus.
        Press(d, VK_UP, FALSE, FALSE, TRUE);
        EXPECT_NE(nullptr, g.GetDropList());
        Press(d, VK_UP, FALSE, FALSE, TRUE);
        EXPECT_EQ(nullptr, g.GetDropList());
    });
    EXPECT_EQ(0, m_okCommands);  // Enter closed the list and did not reach the page
}

TEST_F(InputGridKeysTest, TypingInAnOpenListScrollsToTheEntryWithoutChoosingIt)
{
    CInputGrid grid;
    Run(grid, [](CDialogDriver& d, CInputGrid& g) {
        g.SetCellText(4, 3, "");
        Current(g, 4, 3);
        Press(d, VK_DOWN, FALSE, FALSE, TRUE);
        ASSERT_NE(nullptr, g.GetDropList());
        EXPECT_EQ(-1, g.GetDropList()->GetHighlight());
        d.TypeChars("1.");
        EXPECT_EQ(-1, g.GetDropList()->GetHighlight());
        CGridDropList* list = g.GetDropList();
        EXPECT_EQ(std::min(2, list->GetCount() - list->GetVisibleCount()), list->GetTopIndex());
        Press(d, VK_DOWN);
        EXPECT_EQ(2, g.GetDropList()->GetHighlight());
        EXPECT_EQ(CString("1.0"), EditorText(g));
    });
}

TEST_F(InputGridKeysTest, DropButtonPressDragAndReleaseChoosesAnEntry)
{
    CInputGrid grid;
    Run(grid, [](CDialogDriver& d, CInputGrid& g) {
        Current(g, 4, 2);
        CRect cell;
        ASSERT_TRUE(g.GetCellRect(4, 2, &cell));
        CPoint button(cell.right - 4, cell.top + 4);
        // Press and release on the button: the list stays open.
        d.Mouse(IDC_GP_GRID, WM_LBUTTONDOWN, button, MK_LBUTTON);
        EXPECT_EQ(GridDropState::ButtonDown, g.GetDropState());
        d.Mouse(IDC_GP_GRID, WM_LBUTTONUP, button);
        EXPECT_EQ(GridDropState::Open, g.GetDropState());
        d.Mouse(IDC_GP_GRID, WM_LBUTTONDOWN, Centre(g, 1, 8), MK_LBUTTON);  // a press elsewhere closes it
        d.Mouse(IDC_GP_GRID, WM_LBUTTONUP, Centre(g, 1, 8));
        EXPECT_EQ(nullptr, g.GetDropList());
        Current(g, 4, 2);
        // Press, drag onto the entry 2.0, release there.
        d.Mouse(IDC_GP_GRID, WM_LBUTTONDOWN, button, MK_LBUTTON);
        CGridDropList* list = g.GetDropList();
        ASSERT_NE(nullptr, list);
        CRect listRect;
        list->GetWindowRect(&listRect);
        g.ScreenToClient(&listRect);
        int row = 4 - list->GetTopIndex();
        CPoint onEntry(listRect.left + 10, listRect.top + 1 + row * list->GetItemHeight() + 3);
        d.Mouse(IDC_GP_GRID, WM_MOUSEMOVE, CPoint(button.x, button.y + 30), MK_LBUTTON);
        EXPECT_EQ(GridDropState::ButtonLeft, g.GetDropState());
        d.Mouse(IDC_GP_GRID, WM_MOUSEMOVE, onEntry, MK_LBUTTON);
        EXPECT_EQ(GridDropState::Open, g.GetDropState());
        EXPECT_EQ(4, list->GetHighlight());
        d.Mouse(IDC_GP_GRID, WM_LBUTTONUP, onEntry);
        EXPECT_EQ(nullptr, g.GetDropList());
        EXPECT_EQ(CString("2.0"), EditorText(g));
        Press(d, VK_DOWN);
        EXPECT_EQ(CString("2.0"), Stored(g, 4, 2));
    });
}

TEST_F(InputGridKeysTest, HeaderClicksSelectWholeColumnsAndRows)
{
    CInputGrid grid;
    Run(grid, [](CDialogDriver& d, CInputGrid& g) {
        // The header "補強リング" spans columns 3 and 4 in the first header row.
        CRect block;
        int y = 3, x = 0;
        CRect c4;
        ASSERT_TRUE(g.GetCellRect(4, 2, &c4));
        x = c4.CenterPoint().x;
        d.Mouse(IDC_GP_GRID, WM_LBUTTONDOWN, CPoint(x, y), MK_LBUTTON);
        d.Mouse(IDC_GP_GRID, WM_LBUTTONUP, CPoint(x, y));
        EXPECT_EQ(GridSelMode::Columns, g.m_nSelMode);
        EXPECT_EQ(3, g.m_nSelLeft);
        EXPECT_EQ(4, g.m_nSelRight);
        EXPECT_EQ(2, g.m_nSelTop);
        EXPECT_EQ(11, g.m_nSelBottom);
        EXPECT_EQ(3, g.m_nCurCol);
        EXPECT_EQ(2, g.m_nCurRow);
        // Shift+Down moves no rows of a column selection.
        Press(d, VK_DOWN, TRUE);
        EXPECT_EQ(2, g.m_nSelTop);
        EXPECT_EQ(11, g.m_nSelBottom);
        // A row header selects the row across all data columns.
        CPoint rowHeader(5, Centre(g, 1, 5).y);
        d.Mouse(IDC_GP_GRID, WM_LBUTTONDOWN, rowHeader, MK_LBUTTON);
        d.Mouse(IDC_GP_GRID, WM_LBUTTONUP, rowHeader);
        EXPECT_EQ(GridSelMode::Rows, g.m_nSelMode);
        EXPECT_EQ(1, g.m_nSelLeft);
        EXPECT_EQ(4, g.m_nSelRight);
        EXPECT_EQ(5, g.m_nSelTop);
        EXPECT_EQ(5, g.m_nSelBottom);
        EXPECT_EQ(5, g.m_nCurRow);
        // The corner selects every data cell.
        d.Mouse(IDC_GP_GRID, WM_LBUTTONDOWN, CPoint(3, 3), MK_LBUTTON);
        d.Mouse(IDC_GP_GRID, WM_LBUTTONUP, CPoint(3, 3));
        EXPECT_EQ(GridSelMode::All, g.m_nSelMode);
        EXPECT_EQ(1, g.m_nSelLeft);
        EXPECT_EQ(11, g.m_nSelBottom);
    });
}

TEST_F(InputGridKeysTest, ShiftExtendsFromTheCurrentCell)
{
    CInputGrid grid;
    Run(grid, [](CDialogDriver& d, CInputGrid& g) {
        Current(g, 1, 2);
        Press(d, VK_DOWN, TRUE);
        Press(d, VK_DOWN, TRUE);
        EXPECT_EQ(1, g.m_nCurCol);
        EXPECT_EQ(2, g.m_nCurRow);
        EXPECT_EQ(2, g.m_nSelTop);
        EXPECT_EQ(4, g.m_nSelBottom);
        EXPECT_EQ(1, g.m_nSelLeft);
        EXPECT_EQ(1, g.m_nSelRight);
        Press(d, VK_RIGHT, TRUE, TRUE);  // Ctrl+Shift: the columns
        EXPECT_EQ(2, g.m_nSelRight);
        // A mouse drag with Shift from the current cell.
        d.Mouse(IDC_GP_GRID, WM_LBUTTONDOWN, Centre(g, 3, 6), MK_LBUTTON | MK_SHIFT);
        d.Mouse(IDC_GP_GRID, WM_LBUTTONUP, Centre(g, 3, 6));
        EXPECT_EQ(1, g.m_nSelLeft);
        EXPECT_EQ(3, g.m_nSelRight);
        EXPECT_EQ(6, g.m_nSelBottom);
        EXPECT_EQ(2, g.m_nCurRow);
        // Any plain move collapses the selection to the new current cell.
        Press(d, VK_DOWN);
        EXPECT_EQ(3, g.m_nSelTop);
        EXPECT_EQ(3, g.m_nSelBottom);
        EXPECT_EQ(1, g.m_nSelLeft);
        EXPECT_EQ(1, g.m_nSelRight);
    });
}

TEST_F(InputGridKeysTest, TabLeavesTheGridAndEnterAsksThePageToStore)
{
    CInputGrid grid;
    Run(grid, [](CDialogDriver& d, CInputGrid& g) {
        Current(g, 1, 4);
        d.TypeChars("2");
        Press(d, VK_TAB);
        EXPECT_EQ(CString("2.000"), Stored(g, 1, 4));
        EXPECT_EQ(d.Item(IDOK), CWnd::GetFocus());
        EXPECT_FALSE(g.GetActiveEdit()->IsWindowVisible());
        d.Focus(IDC_GP_GRID);
        EXPECT_EQ(g.GetActiveEdit(), CWnd::GetFocus());
        Press(d, VK_TAB, TRUE);
        EXPECT_EQ(d.Item(IDC_GP_VALUE), CWnd::GetFocus());
        d.Focus(IDC_GP_GRID);
        Press(d, VK_RETURN);
        EXPECT_EQ(1, static_cast<CGridPageDlg*>(d.Dialog())->m_okCommands);
    });
}

TEST_F(InputGridKeysTest, PageDownMovesByWhatTheClientShows)
{
    CInputGrid grid;
    Run(grid, [](CDialogDriver& d, CInputGrid& g) {
        ASSERT_TRUE(g.SetRowCount(40));
        for (int r = 12; r < 40; ++r) g.SetCellFormat(1, r, "+6.3f");
        Current(g, 1, 2);
        d.Paint();
        int lastShown = g.m_nLastVisibleRow;
        ASSERT_LT(lastShown, 39);
        Press(d, VK_NEXT);
        int moved = g.m_nCurRow - 2;
        EXPECT_GE(moved, lastShown - 2);
        EXPECT_LE(moved, lastShown - 1);
        EXPECT_EQ(2 + moved, g.m_nFirstRow);
        Press(d, VK_PRIOR);
        EXPECT_EQ(2, g.m_nCurRow);
        EXPECT_EQ(2, g.m_nFirstRow);
        g.SetFocus();  // the editor keeps Home and End for its text
        Press(d, VK_END, FALSE, TRUE);
        EXPECT_EQ(39, g.m_nCurRow);
        EXPECT_TRUE(g.IsCellVisible(4, 39));
    });
}

// A grid that notes its notifications: where the current cell went and what the cell it left
// held by then, and every closed list.
class CNotingGrid : public CInputGrid {
public:
    void OnCurrentCellChanged() override
    {
        CString left;
        if (m_lastCol >= 0) left = m_pTexts[(size_t)(m_lastCol * GetRowCount() + m_lastRow)];
        m_moves.push_back({m_nCurCol, m_nCurRow, left});
        m_lastCol = m_nCurCol;
        m_lastRow = m_nCurRow;
        CInputGrid::OnCurrentCellChanged();
    }
    void OnListClosed() override { ++m_listsClosed; }
    struct Move {
        int col, row;
        CString leftText;
    };
    std::vector<Move> m_moves;
    int m_lastCol = -1, m_lastRow = -1;
    int m_listsClosed = 0;
};

TEST_F(InputGridKeysTest, CurrentCellCallbackFollowsEveryMoveAfterTheCommit)
{
    CNotingGrid grid;
    Run(grid, [](CDialogDriver& d, CInputGrid& g) {
        auto& noting = static_cast<CNotingGrid&>(g);
        Current(g, 1, 3);  // a call
        ASSERT_EQ(1u, noting.m_moves.size());
        EXPECT_EQ(3, noting.m_moves[0].row);
        d.TypeChars("4");
        Press(d, VK_DOWN);  // a key
        ASSERT_EQ(2u, noting.m_moves.size());
        EXPECT_EQ(4, noting.m_moves[1].row);
        EXPECT_EQ(CString("4.000"), noting.m_moves[1].leftText);  // committed before the call
        d.Mouse(IDC_GP_GRID, WM_LBUTTONDOWN, Centre(g, 1, 6), MK_LBUTTON);  // a click
        d.Mouse(IDC_GP_GRID, WM_LBUTTONUP, Centre(g, 1, 6));
        ASSERT_EQ(3u, noting.m_moves.size());
        EXPECT_EQ(6, noting.m_moves[2].row);
        Press(d, VK_UP, TRUE);  // the selection only: no call
        EXPECT_EQ(3u, noting.m_moves.size());
    });
}

TEST_F(InputGridKeysTest, ListClosedIsToldForKeysChoicesAndFocusLeavingTheEditor)
{
    CNotingGrid grid;
    Run(grid, [](CDialogDriver& d, CInputGrid& g) {
        auto& noting = static_cast<CNotingGrid&>(g);
        Current(g, 4, 2);
        int told = 0;
        for (UINT closing : {(UINT)VK_RETURN, (UINT)VK_ESCAPE, (UINT)VK_TAB, (UINT)VK_LEFT}) {
            SCOPED_TRACE(closing);
            d.Focus(IDC_GP_GRID);
            Current(g, 4, 2);
            Press(d, VK_DOWN, FALSE, FALSE, TRUE);
            ASSERT_NE(nullptr, g.GetDropList());
            if (closing == VK_LEFT) Press(d, VK_HOME);  // the caret at the start: Left leaves the text
            Press(d, closing);
            EXPECT_EQ(nullptr, g.GetDropList());
            EXPECT_EQ(++told, noting.m_listsClosed);
        }
        // Alt+Up closes it too; the focus leaving the editor for another control as well.
        d.Focus(IDC_GP_GRID);
        Current(g, 4, 2);
        Press(d, VK_DOWN, FALSE, FALSE, TRUE);
        Press(d, VK_UP, FALSE, FALSE, TRUE);
        EXPECT_EQ(++told, noting.m_listsClosed);
        Press(d, VK_DOWN, FALSE, FALSE, TRUE);
        d.Focus(IDC_GP_VALUE);
        EXPECT_EQ(nullptr, g.GetDropList());
        EXPECT_EQ(++told, noting.m_listsClosed);
        // A click outside the list closes it without telling.
        d.Focus(IDC_GP_GRID);
        Current(g, 4, 2);
        Press(d, VK_DOWN, FALSE, FALSE, TRUE);
        d.Mouse(IDC_GP_GRID, WM_LBUTTONDOWN, Centre(g, 1, 7), MK_LBUTTON);
        d.Mouse(IDC_GP_GRID, WM_LBUTTONUP, Centre(g, 1, 7));
        EXPECT_EQ(nullptr, g.GetDropList());
        EXPECT_EQ(told, noting.m_listsClosed);
    });
}

}  // namespace
