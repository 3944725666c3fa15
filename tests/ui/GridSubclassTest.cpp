// The per-page grids on a page with a hint bar: the hint of each column, the hints on focus,
// the strut-depth and outer-frame fill rules, the outer frame's next button and the result grid.
#include <functional>
#include <memory>

#include "framework/headless/HeadlessTest.h"
#include "framework/ui/ControlBar.h"
#include "framework/ui/WinApp.h"
#include "model/ProjectModel.h"
#include "tests/ui/res/GridPage.h"
#include "ui/AtRestSoilLayerGrid.h"
#include "ui/ConstructionStepGrid.h"
#include "ui/CoulombSoilLayerGrid.h"
#include "ui/EarthPressureGrid.h"
#include "ui/LimitDepthGrid.h"
#include "ui/LinerPlateGrid.h"
#include "ui/OuterFrameGrid.h"
#include "ui/ReinforcementJointGrid.h"
#include "ui/ReinforcementJointPositionGrid.h"
#include "ui/ResultGrid.h"
#include "ui/SteelSectionGrid.h"
#include "ui/StrutDepthGrid.h"
#include "ui/StrutPositionGrid.h"
#include "ui/WaleStrutGrid.h"

namespace {

// Drives each grid subclass inside a modal grid page that has a hint bar, and checks what the grid
// writes to pane 0 and to its stored texts. Each test hands a caller-owned grid to CGridPageDlg
// with column, row and fixed counts and an optional fill callback. It then registers a script that
// the headless backend runs while the dialog is up; the script must end with Close so that DoModal
// returns. Column hints are checked by resetting the pane to kKeep before each cell move, so a
// grid that writes nothing for a column leaves kKeep showing.
const char kKeep[] = "(kept)";  // the pane as it was before the move

class GridSubclassTest : public CHeadlessTest {
protected:
    // The base setup must run first; registering the grid page template is what lets IDD_GRID_PAGE
    // be created.
    void SetUp() override
    {
        CHeadlessTest::SetUp();
        RegisterGridPage();
    }
    // The dynamic_cast yields null if the child with that id is not a status bar.
    static CString Hint(CDialogDriver& d)
    {
        return dynamic_cast<CStatusBar*>(d.Item(AFX_IDW_STATUS_BAR))->GetPaneText(0);
    }
    // Seeds pane 0 so that a later check can tell whether the grid overwrote it.
    static void SetHint(CDialogDriver& d, LPCTSTR text) { static_cast<CInputDlgBase*>(d.Dialog())->SetPaneText(0, text, TRUE); }
    // Selects the single cell before making it current, so that the selection and the current cell
    // agree when the grid reacts to the move.
    static void Current(CInputGrid& g, int col, int row)
    {
        RECT one{col, row, col, row};
        g.SetSelection(&one);
        g.SetCurrentCell(col, row);
    }
    // Reads the raw stored text, bypassing the editor, from a column-major array: with 16 rows,
    // cell (2,5) is index 2*16+5 = 37.
    static CString Stored(CInputGrid& g, int col, int row) { return g.m_pTexts[(size_t)(col * g.GetRowCount() + row)]; }
    // The script runs inside DoModal, so the grid and the fill callback must stay alive until
    // DoModal returns.
    void Run(CInputGrid& grid, int cols, int rows, int fixedCols, int fixedRows, CGridPageDlg::Fill fill,
             std::function<void(CDialogDriver&, CInputGrid&)> script)
    {
        // An application object has to exist for the whole life of the dialog, so one is made for
        // each run.
        CWinApp app("Zelkora");
        CGridPageDlg dlg(grid, cols, rows, fixedCols, fixedRows, std::move(fill));
        // The handler is registered before DoModal because DoModal blocks until the script calls
        // Close.
        UI().OnDialog(IDD_GRID_PAGE, [&](CDialogDriver& d) {
            script(d, grid);
            d.Close();
        });
        dlg.DoModal();
    }
};

// One column to visit in row 3, and the exact pane text expected afterwards.
struct HintCase {
    int col;
    const char* hint;  // kKeep: the pane is left as it was
};

// When before is left null, no setup step runs ahead of the cases.
void CheckColumnHints(GridSubclassTest* test, CInputGrid& grid, int cols, std::vector<HintCase> cases,
                      std::function<void(CDialogDriver&, CInputGrid&)> before = nullptr);

// Only the listed columns are visited. Fixed column 0 and any column that is absent from a table
// (such as column 4 of the construction-step grid) are not checked.
TEST_F(GridSubclassTest, EveryGridShowsTheHintOfTheCurrentColumn)
{
    const char* depth = " 入力範囲 ： 0.001 ～ 99.999";
    const char* weight = " 入力範囲 ： 0.1 ～ 30.0";
    const char* member = " 登録部材ﾃﾞｰﾀより選択";
    const char* plateOnly = " 入力範囲 ： 0.01 ～ 99.99 (矩形立坑時のみ使用)";
    struct Table {
        std::function<std::unique_ptr<CInputGrid>()> make;
        int cols;
        std::vector<HintCase> cases;
    } tables[] = {
        {[] { return std::make_unique<CAtRestSoilLayerGrid>(); }, 5,
         {{1, depth}, {2, " 入力範囲 ： 0.0 ～ 1.0"}, {3, weight}, {4, weight}}},
        {[] { return std::make_unique<CCoulombSoilLayerGrid>(); }, 7,
         {{1, depth}, {2, weight}, {3, weight}, {4, " 入力範囲 ： 0.0 ～ 45.0"}, {5, " 入力範囲 ： 0.0 ～ 45.0"},
          {6, " 入力範囲 ： 0.0 ～ 9999.0"}}},
        {[] { return std::make_unique<CConstructionStepGrid>(); }, 6,
         {{1, depth}, {2, " 入力範囲 ： 半角30文字以内"}, {3, " ◎ で指定 （ﾀﾞﾌﾞﾙｸﾘｯｸまたはｽﾍﾟｰｽで反転）"},
          {5, " ◎ で指定 （ﾀﾞﾌﾞﾙｸﾘｯｸまたはｽﾍﾟｰｽで反転）"}}},
        {[] { return std::make_unique<CWaleStrutGrid>(); }, 4, {{2, member}, {3, " 入力範囲 ： 1 ～ 3"}, {1, kKeep}}},
        {[] { return std::make_unique<CLinerPlateGrid>(); }, 6,
         {{1, " 入力範囲 ： 0.1 ～ 99.9"}, {2, " 入力範囲 ： 0.001 ～ 9999.999"}, {3, " 入力範囲 ： 0.001 ～ 9999.999"},
          {4, " 入力範囲 ： 0.001 ～ 999999.999"}, {5, " 入力範囲 ： 0.001 ～ 99.999"}}},
        {[] { return std::make_unique<CSteelSectionGrid>(); }, 19,
         {{1, " 入力範囲 ： 半角20文字以内"}, {2, " 入力範囲 ： 1 ～ 999"}, {3, " 入力範囲 ： 1 ～ 999"},
          {4, " 入力範囲 ： 0.1 ～ 99.9"}, {5, " 入力範囲 ： 0.1 ～ 99.9"}, {6, " 入力範囲 ： 0.001 ～ 999.999"},
          {7, " 入力範囲 ： 0.001 ～ 9999.999"}, {8, " 入力範囲 ： 0.001 ～ 999999.999"},
          {9, " 入力範囲 ： 0.001 ～ 99.999"}, {10, " 入力範囲 ： 0.001 ～ 99.999"}, {11, plateOnly}, {12, plateOnly},
          {13, plateOnly}, {14, kKeep},
          // The bolt count and the bolt area get the hints that match their formats.
          {15, " 入力範囲 ： 1 ～ 99 (矩形立坑時のみ使用)"}, {16, " 入力範囲 ： 0.001 ～ 999.999 (矩形立坑時のみ使用)"},
          {17, kKeep}, {18, kKeep}}},
        {[] { return std::make_unique<CLimitDepthGrid>(); }, 7,
         {{1, member}, {2, member}, {3, " 入力範囲 ： 0.5 ～ 4.0"}, {4, kKeep}, {6, kKeep}}},
        {[] { return std::make_unique<CStrutDepthGrid>(); }, 3,
         {{1, " 入力範囲 ： 0.0 ～ 99.999"}, {2, " 切梁 or ｺﾝｸﾘｰﾄ （ﾀﾞﾌﾞﾙｸﾘｯｸまたはｽﾍﾟｰｽで反転）"}}},
        {[] { return std::make_unique<COuterFrameGrid>(); }, 5,
         {{1, " 入力範囲 ： 0.000 ～ 99.999"}, {2, member}, {3, member}, {4, " 入力範囲 ： 0.5 ～ 4.0"}}},
    };
    // A fresh grid is made for each table, and the unique_ptr destroys it after its dialog has
    // closed.
    for (auto& table : tables) {
        auto grid = table.make();
        CheckColumnHints(this, *grid, table.cols, table.cases);
    }
}

// Opens the page with 12 rows, one fixed column, one fixed row and no fill, then visits row 3 of
// each listed column in order.
void CheckColumnHints(GridSubclassTest* test, CInputGrid& grid, int cols, std::vector<HintCase> cases,
                      std::function<void(CDialogDriver&, CInputGrid&)> before)
{
    CWinApp app("Zelkora");
    CGridPageDlg dlg(grid, cols, 12, 1, 1, nullptr);
    CHeadlessBackend::Get().OnDialog(IDD_GRID_PAGE, [&](CDialogDriver& d) {
        // The before step runs once, ahead of all cases, not before each one.
        if (before) before(d, grid);
        for (const HintCase& c : cases) {
            SCOPED_TRACE(c.col);
            // The reset makes a column that the grid leaves alone show kKeep rather than the
            // previous column's hint.
            static_cast<CInputDlgBase*>(d.Dialog())->SetPaneText(0, kKeep, TRUE);
            RECT one{c.col, 3, c.col, 3};
            grid.SetSelection(&one);
            grid.SetCurrentCell(c.col, 3);
            EXPECT_EQ(CString(c.hint), dynamic_cast<CStatusBar*>(d.Item(AFX_IDW_STATUS_BAR))->GetPaneText(0));
        }
        d.Close();
    });
    dlg.DoModal();
    (void)test;
}

// The tab index switches the column set. Tab 0 is checked on 9 columns, and tab 1 on 8 columns,
// where column 2 writes no hint. The index is set before the dialog opens.
TEST_F(GridSubclassTest, ReinforcementJointHintsFollowTheTab)
{
    CReinforcementJointGrid grid;
    CheckColumnHints(this, grid, 9, {{1, " 入力範囲 ： 0.1 ～ 999.9"}, {7, " 入力範囲 ： 0.1 ～ 999.9"}});
    CReinforcementJointGrid bolts;
    bolts.m_nTabIndex = 1;
    CheckColumnHints(this, bolts, 8,
                     {{6, " 入力範囲 ： 1 ～ 99"}, {7, " 入力範囲 ： 0.1 ～ 99999.9"}, {2, kKeep}});
}

// Each grid must rewrite pane 0 for its current cell when it regains the focus, overwriting the
// text left by another control; the result grid writes the empty string.
TEST_F(GridSubclassTest, FocusHints)
{
    struct Case {
        std::function<std::unique_ptr<CInputGrid>()> make;
        int col;
        const char* hint;
    } cases[] = {
        // A section may end at the ground: the depth's hint names 0.000 on entering too.
        {[] { return std::make_unique<COuterFrameGrid>(); }, 1, " 入力範囲 ： 0.000 ～ 99.999"},
        {[] { return std::make_unique<CEarthPressureGrid>(); }, 3, " 入力範囲 ： 0.0 ～ 999.999"},
        {[] { return std::make_unique<CStrutPositionGrid>(); }, 1, " 入力範囲 ： 0.001 ～ 99.999"},
        {[] { return std::make_unique<CReinforcementJointPositionGrid>(); }, 2, " 入力範囲 ： 1.0 ～ 9999.9"},
        {[] { return std::make_unique<CResultGrid>(); }, 2, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.hint);
        auto grid = c.make();
        Run(*grid, 5, 12, 1, 2, nullptr, [&](CDialogDriver& d, CInputGrid& g) {
            Current(g, c.col, 3);
            SetHint(d, " 前のｺﾝﾄﾛｰﾙ");
            // Moving the focus away first makes the grid's SetFocus a real change.
            d.Item(IDC_GP_VALUE)->SetFocus();
            g.SetFocus();
            // Pump delivers the queued focus messages before the pane is read.
            d.Pump();
            EXPECT_EQ(CString(c.hint), Hint(d));
        });
    }
}

// The result grid has no WS_TABSTOP, so Tab from the value edit goes straight to OK.
TEST_F(GridSubclassTest, ResultGridIsPassedOverByTab)
{
    CResultGrid grid;
    Run(grid, 5, 12, 1, 2, nullptr, [](CDialogDriver& d, CInputGrid& g) {
        EXPECT_EQ(0u, g.GetStyle() & WS_TABSTOP);
        d.Focus(IDC_GP_VALUE);
        d.Key(VK_TAB);
        EXPECT_EQ(d.Item(IDOK), CWnd::GetFocus());
    });
}

// The fill gives column 1 the "+6.3f" format and column 2 a two-entry toggle list. Four Down
// presses from row 1 land in row 5, and only rows 1 and 5 then hold the first kind.
TEST_F(GridSubclassTest, StrutDepthFillsTheRowEnteredAndClearsTheEmptyRowLeft)
{
    auto fill = [](CInputGrid& g) {
        int kinds = g.AddList("切  梁\nｺﾝｸﾘｰﾄ", 100);
        for (int r = 1; r < g.GetRowCount(); ++r) {
            g.SetCellFormat(1, r, "+6.3f");
            g.SetCellType(2, r, GridCellType::Toggle, kinds);
        }
    };
    CStrutDepthGrid grid;
    Run(grid, 3, 16, 1, 1, fill, [](CDialogDriver& d, CInputGrid& g) {
        d.Focus(IDC_GP_GRID);
        for (int i = 0; i < 4; ++i) d.Key(VK_DOWN);
        ASSERT_EQ(5, g.m_nCurRow);
        for (int r = 1; r < 8; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(CString(r == 1 || r == 5 ? "切  梁" : ""), Stored(g, 2, r));
        }
        // A depth typed in the row left keeps the row; the next row is filled as well, though the
        // editor still held that depth when the move was announced.
        d.TypeChars("2.5");
        d.Key(VK_DOWN);
        // The "+6.3f" format stores the typed "2.5" as "2.500".
        EXPECT_EQ(CString("2.500"), Stored(g, 1, 5));
        EXPECT_EQ(CString("切  梁"), Stored(g, 2, 5));
        EXPECT_EQ(CString("切  梁"), Stored(g, 2, 6));
        // Leaving a row whose depth is 0 clears it.
        d.TypeChars("0");
        d.Key(VK_DOWN);
        EXPECT_EQ(CString(""), Stored(g, 1, 6));
        EXPECT_EQ(CString(""), Stored(g, 2, 6));
    });
}

// Rows 1 to 3 start with depths 2.0, 4.0 and 6.0 and the first kind. Row 4 is entered once by the
// Down key and once by a mouse click.
TEST_F(GridSubclassTest, StrutDepthFillsANewRowEnteredFromAFilledOneByKeyAndByMouse)
{
    auto fill = [](CInputGrid& g) {
        int kinds = g.AddList("切  梁\nｺﾝｸﾘｰﾄ", 100);
        for (int r = 1; r < g.GetRowCount(); ++r) {
            g.SetCellFormat(1, r, "+6.3f");
            g.SetCellType(2, r, GridCellType::Toggle, kinds);
        }
        for (int r = 1; r <= 3; ++r) {
            g.SetCellValue(1, r, 2.0 * r);
            g.SetCellText(2, r, "切  梁");
        }
    };
    struct Case {
        const char* name;
        std::function<void(CDialogDriver&, CInputGrid&)> enterRow4;
    } cases[] = {
        {"Down from the depth above", [](CDialogDriver& d, CInputGrid&) { d.Key(VK_DOWN); }},
        {"a click on the depth",
         [](CDialogDriver& d, CInputGrid& g) {
             CRect cell;
             // Needs the grid laid out; the click lands at the centre of cell (1,4).
             ASSERT_TRUE(g.GetCellRect(1, 4, &cell));
             d.Mouse(IDC_GP_GRID, WM_LBUTTONDOWN, cell.CenterPoint(), MK_LBUTTON);
             d.Mouse(IDC_GP_GRID, WM_LBUTTONUP, cell.CenterPoint());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CStrutDepthGrid grid;
        Run(grid, 3, 16, 1, 1, fill, [&](CDialogDriver& d, CInputGrid& g) {
            d.Focus(IDC_GP_GRID);
            Current(g, 1, 3);  // the editor holds 6.000
            c.enterRow4(d, g);
            // Row 4 is new: its type gets the first kind, and its depth is left empty.
            ASSERT_EQ(4, g.m_nCurRow);
            EXPECT_EQ(CString("切  梁"), Stored(g, 2, 4));
            CString depth;
            g.GetCellText(1, 4, depth);
            EXPECT_EQ(CString(""), depth);
            // So the first space on the type cell switches it.
            d.Key(VK_RIGHT);
            d.TypeChars(" ");
            EXPECT_EQ(CString("ｺﾝｸﾘｰﾄ"), Stored(g, 2, 4));
            // 2.0 * 3 in the "+6.3f" format is stored as "6.000", so leaving row 3 kept its depth.
            EXPECT_EQ(CString("6.000"), Stored(g, 1, 3));
        });
    }
}

// The grid reads the global shaft shape, so the test saves it and restores it at the end. The loop
// runs shape 2 and shape 0; the Next button is expected to be gated only under shape 2.
TEST_F(GridSubclassTest, OuterFrameEmptiesThePitchOfAnEmptyRingAndGatesTheNextButton)
{
    int& shape = g_ShaftShape;
    int savedShape = shape;
    for (int s : {2, 0}) {
        SCOPED_TRACE(s);
        shape = s;
        COuterFrameGrid grid;
        // FillOuterFrameTable supplies the table, in which row 2 holds a ring member and a pitch.
        Run(grid, 5, 12, 1, 2, FillOuterFrameTable, [s](CDialogDriver& d, CInputGrid& g) {
            auto& frame = static_cast<COuterFrameGrid&>(g);
            CWnd* next = d.Item(IDC_GP_NEXT);
            d.Focus(IDC_GP_GRID);
            Current(g, 3, 2);  // ring H-100, pitch 1.0
            EXPECT_TRUE(frame.HasRingMember());
            d.Key(VK_DELETE);  // the editor's text is all selected
            EXPECT_FALSE(frame.HasRingMember());
            d.Key(VK_UP);      // stays in the first data row, but the grid saw the key
            EXPECT_EQ(!!next->IsWindowEnabled(), s != 2);  // gated for a rectangular shaft only
            // Moving on, even within the row, empties the pitch of that row.
            g.SetCellText(4, 2, "1.0");
            // With five columns, End and then Right leave the current column at 4, yet the move
            // still counts as leaving the cell.
            d.Key(VK_END);
            d.Key(VK_RIGHT);
            EXPECT_EQ(4, g.m_nCurCol);
            EXPECT_EQ(CString(""), Stored(g, 4, 2));
            // With the vertical beam selection at 1, the next move re-enables Next under both
            // shapes.
            frame.m_nVerticalBeamSel = 1;
            d.Key(VK_DOWN);
            EXPECT_TRUE(next->IsWindowEnabled());
        });
    }
    // Restored so that later tests see the shape they started with.
    shape = savedShape;
}

// The editor shows the typed "7" while the stored text is still "1.000". Column 5 lies outside a
// 5-column grid, so GetStoredText returns false there.
TEST_F(GridSubclassTest, EarthPressureReadsTheStoredTextNotTheEditors)
{
    CEarthPressureGrid grid;
    Run(grid, 5, 12, 1, 2, nullptr, [](CDialogDriver& d, CInputGrid& g) {
        g.SetCellText(1, 2, "1.000");
        d.Focus(IDC_GP_GRID);
        d.TypeChars("7");
        CString stored, shown;
        EXPECT_TRUE(static_cast<CEarthPressureGrid&>(g).GetStoredText(1, 2, stored));
        g.GetCellText(1, 2, shown);
        EXPECT_EQ(CString("1.000"), stored);
        EXPECT_EQ(CString("7"), shown);
        EXPECT_FALSE(static_cast<CEarthPressureGrid&>(g).GetStoredText(5, 2, stored));
    });
}

}  // namespace
