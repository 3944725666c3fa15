// The construction-step page driven as a user on both shaft shapes: the installed columns of
// the stored strut-depth table, the steps it stores, the refused tables with their messages and
// cells, and marks of rows the table no longer has, which a store does not keep.
#include <gtest/gtest.h>

#include "calc/Enums.h"
#include "dialogs/ConstructionStepDlg.h"
#include "model/PageChecks.h"
#include "tests/dialogs/StrutPageFixture.h"

namespace {

using ConstructionStepDlgTest = StrutPageTest;
using Page = CConstructionStepDlg;
// The mark columns begin at kFirstMarkCol, one per strut-depth row: kMark0 + k is the column of
// strut-depth row k, and row 0 of that column is its header.
constexpr int kDepth = Page::kDepthCol, kName = Page::kNameCol, kMark0 = Page::kFirstMarkCol;

// One grid row: depth and name texts and the installed strut-depth rows.
struct GridRow {
    const char* depth;
    const char* name;
    // Indices k of the strut-depth rows this step installs; FillGrid marks each one with ◎ in
    // column kMark0 + k.
    std::initializer_list<int> installed;
};

// Sets a whole table as text, with no typing, so each case starts from exactly the rows it lists;
// an empty list leaves a blank table, which the empty-grid cases rely on.
void FillGrid(Page& page, std::initializer_list<GridRow> rows)
{
    CInputGrid& g = page.m_Grid;
    // Starting both loops at 1 spares the header row and the row-number column, so only the cells
    // the page had filled from the stored steps are blanked.
    for (int r = 1; r < g.GetRowCount(); ++r)
        for (int c = 1; c < g.GetColCount(); ++c) g.SetCellText(c, r, "");
    // Listed rows fill the table from row 1 down, with no gaps between them.
    int r = 1;
    for (const GridRow& row : rows) {
        g.SetCellText(kDepth, r, row.depth);
        g.SetCellText(kName, r, row.name);
        // ◎ is the text the page reads as an installed support.
        for (int k : row.installed) g.SetCellText(kMark0 + k, r, "◎");
        ++r;
    }
}

}  // namespace

// The oval usual project, read back through the headers, cells and the hint line that follows the
// current cell.
TEST_F(ConstructionStepDlgTest, ShowsTheStoredStepsUnderTheStrutDepthColumns)
{
    StoreUsualProject(ShaftShape::Oval);
    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        CInputGrid& g = page.m_Grid;
        // Three leading columns plus one mark column for each of the project's four strut-depth
        // rows.
        ASSERT_EQ(g.GetColCount(), 3 + 4);
        // The header row plus ten step rows; column 0 of the last one shows "10".
        ASSERT_EQ(g.GetRowCount(), 11);
        EXPECT_EQ(CellText(g, kDepth, 0), "掘削深\n(m)");
        EXPECT_EQ(CellText(g, kName, 0), "施工名称");
        EXPECT_EQ(CellText(g, kMark0, 0), "切  梁\n 2.000 m");
        EXPECT_EQ(CellText(g, kMark0 + 3, 0), "ｺﾝｸﾘｰﾄ\n10.000 m");
        EXPECT_EQ(CellText(g, kDepth, 2), "7.000");
        EXPECT_EQ(CellText(g, kName, 2), "二次掘削");
        EXPECT_EQ(CellText(g, kMark0 + 1, 2), "◎");
        EXPECT_EQ(CellText(g, kMark0 + 2, 2), "");
        EXPECT_EQ(CellText(g, 0, 10), "10");
        d.Focus(IDC_PAGE_GRID);
        g.SetCurrentCell(kDepth, 1);
        EXPECT_EQ(HintOf(d), " 入力範囲 ： 0.001 ～ 99.999");
        g.SetCurrentCell(kName, 1);
        EXPECT_EQ(HintOf(d), " 入力範囲 ： 半角30文字以内");
        g.SetCurrentCell(kMark0 + 2, 1);
        EXPECT_EQ(HintOf(d), " ◎ で指定 （ﾀﾞﾌﾞﾙｸﾘｯｸまたはｽﾍﾟｰｽで反転）");
        d.Close();
    });
}

TEST_F(ConstructionStepDlgTest, StoresTheTypedSteps)
{
    // Each shape starts from a fresh fixture, so one pass leaves nothing behind for the next.
    for (int shape : {ShaftShape::Oval, ShaftShape::Rectangular}) {
        SCOPED_TRACE(shape);
        SetUp();
        StoreUsualProject(shape);
        // Every result is marked valid and the page marked not done, so the test sees what 登録
        // clears and what it marks.
        for (int s = 0; s < kResultStages; ++s) g_ResultsValid[s] = 1;
        g_InputDone[InputPage::ConstructionSteps] = 0;
        RunDlg<Page>([](CDialogDriver& d, Page& page) {
            CInputGrid& g = page.m_Grid;
            TypeInCell(d, g, kDepth, 2, "8");
            TypeInCell(d, g, kName, 2, "2nd");
            d.Focus(IDC_PAGE_GRID);
            g.SetCurrentCell(kMark0 + 2, 2);
            // The mark of strut-depth row 2 in step 2 was empty, so one toggle sets it.
            g.ToggleCell(kMark0 + 2, 2);
            EXPECT_EQ(CellText(g, kMark0 + 2, 2), "◎");
            d.Click(IDOK);
            EXPECT_TRUE(d.Ended());
        });
        EXPECT_TRUE(Messages().empty());
        ASSERT_EQ(g_ConstructionStepCount, 3);
        EXPECT_DOUBLE_EQ(g_ConstructionSteps[1].excavationDepth, 8.0);
        EXPECT_EQ(g_ConstructionSteps[1].name, "2nd");
        // Step 2 already had strut-depth rows 0 and 1 installed; the toggle adds row 2, and the
        // levelling concrete stays off.
        const int installed[4] = {1, 1, 1, 0};
        for (int k = 0; k < 4; ++k) EXPECT_EQ(g_ConstructionSteps[1].installed[k], installed[k]) << k;
        EXPECT_EQ(g_InputDone[InputPage::ConstructionSteps], 1);
        // Changed steps clear the stages from the vertical beam through the joints, but the outer
        // frame's stage stays valid.
        for (int s = ResultStage::VerticalBeam; s <= ResultStage::Joints; ++s) EXPECT_EQ(g_ResultsValid[s], 0) << s;
        EXPECT_EQ(g_ResultsValid[ResultStage::OuterFrame], 1);
        EXPECT_TRUE(doc.IsModified());
    }
}

// Each case lists its table, the message after the common prefix, and the cell that must be
// current after the refusal.
TEST_F(ConstructionStepDlgTest, RefusesStepsWithTheirMessageOnTheCell)
{
    struct Case {
        const char* what;
        std::initializer_list<GridRow> rows;
        const char* message;
        int col, row;
    } cases[] = {
        {"too shallow an excavation", {{"0.0005", "a", {0}}}, "\"掘削深\" は 0.001 ～ 99.999 の範囲で入力してください。", kDepth, 1},
        {"no name", {{"4", "", {0}}}, "\"施工名称\" が未入力です。", kName, 1},
        {"no support", {{"4", "a", {}}}, "\"切梁位置\" が未入力です。", kMark0, 1},
        {"only the levelling concrete", {{"10", "a", {3}}}, "\"切梁位置\" が未入力です。", kMark0, 1},
        {"below the shaft bottom", {{"10.5", "a", {0, 1}}},
         "\"掘削深\" が \"立坑深度 Ｈ ＋ 立坑上面の深度 Ｈt\"( 10.000 m ) より深くなっています。", kDepth, 1},
        {"a single support at the excavation depth", {{"2", "a", {0}}},
         "\"掘削深\" 以外に \"切梁位置\" が指定されていません。", kMark0, 1},
        {"a strut below the excavation", {{"4", "a", {0, 1}}}, "\"切梁深度\" が \"掘削深\" より深くなっています。", kMark0 + 1, 1},
        // The first row installs only the top strut: the others are installed nowhere.
        {"a row installed in no step", {{"4", "a", {0}}},
         "どの施工ｽﾃｯﾌﾟにも指定されていない \"切梁\" があります。", kMark0 + 1, 1},
        {"a step after an empty row", {{"10", "a", {0, 1, 2, 3}}, {"", "", {}}, {"", "b", {}}},
         "未入力行の後に数値が入力されています。", kName, 3},
        {"an empty grid", {}, "どの施工ｽﾃｯﾌﾟにも指定されていない \"切梁\" があります。", kMark0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        StoreUsualProject(ShaftShape::Rectangular);
        // Capturing by reference gives the script this case's rows.
        RunDlg<Page>([&](CDialogDriver& d, Page& page) {
            FillGrid(page, c.rows);
            d.Click(IDOK);
            EXPECT_FALSE(d.Ended());
            ExpectCurrentCell(page.m_Grid, c.col, c.row);
            d.Close();
        });
        // Every refusal here shows a single message with the same first line.
        EXPECT_EQ(Messages(), std::vector<CString>{CString("不正な入力があります。\n") + c.message});
        // A refused table leaves the three stored steps and the project untouched.
        EXPECT_EQ(g_ConstructionStepCount, 3);
        EXPECT_FALSE(doc.IsModified());
    }
}

// Two supports at the excavation level count as one, so a step dug to 2 m has no second support;
// at 2.001 m the second strut lies above the excavation and the step passes.
TEST_F(ConstructionStepDlgTest, SupportsSharingTheExcavationLevelAreOneSupportThere)
{
    // Two struts at 2 m: a step dug to 2 m has no span, one dug deeper has one.
    for (const char* depth : {"2", "2.001"}) {
        SCOPED_TRACE(depth);
        SetUp();
        StoreUsualProject(ShaftShape::Oval);
        // Moves strut-depth row 1 up to the depth of row 0.
        g_StrutDepths[1].depth = 2.0;
        const bool refused = CString(depth) == "2";
        RunDlg<Page>([&](CDialogDriver& d, Page& page) {
            FillGrid(page, {{depth, "a", {0, 1}}, {"10", "b", {0, 1, 2, 3}}});
            d.Click(IDOK);
            EXPECT_EQ(d.Ended(), !refused);
            if (refused) ExpectCurrentCell(page.m_Grid, kMark0, 1);
            d.Close();
        });
        if (refused) {
            EXPECT_EQ(Messages(), std::vector<CString>{"不正な入力があります。\n\"掘削深\" 以外に \"切梁位置\" が指定されていません。"});
        } else {
            EXPECT_TRUE(Messages().empty());
            // Once accepted, the stored model must also pass the same checks outside the page.
            EXPECT_TRUE(ConstructionStepsPass(g_ProjectModel));
        }
    }
}

// With no strut-depth rows there is no mark column to point at, so an empty table is refused on
// the depth cell with the no-data message instead of the installed-nowhere one.
TEST_F(ConstructionStepDlgTest, NoStepAtAllWithoutStrutDepthsIsRefused)
{
    StoreUsualProject(ShaftShape::Oval);
    g_StrutDepthCount = 0;
    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        FillGrid(page, {});
        d.Click(IDOK);
        ExpectCurrentCell(page.m_Grid, kDepth, 1);
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"不正な入力があります。\nﾃﾞｰﾀが１件も入力されていません。"});
}

TEST_F(ConstructionStepDlgTest, MarksOfRowsTheTableNoLongerHasAreNotKept)
{
    StoreUsualProject(ShaftShape::Oval);
    // Index 6 lies beyond the four mark columns the table has.
    g_ConstructionSteps[2].installed[6] = 1;  // a row the table had once
    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        TypeInCell(d, page.m_Grid, kName, 3, "last");
        d.Click(IDOK);
    });
    EXPECT_EQ(g_ConstructionSteps[2].name, "last");
    EXPECT_EQ(g_ConstructionSteps[2].installed[3], 1);
    // Storing the step rewrites its marks from the table, so the flag past the table's columns is
    // cleared.
    EXPECT_EQ(g_ConstructionSteps[2].installed[6], 0);
}

TEST_F(ConstructionStepDlgTest, RowCommandsMoveWholeSteps)
{
    StoreUsualProject(ShaftShape::Oval);
    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        CInputGrid& g = page.m_Grid;
        d.Focus(IDC_PAGE_GRID);
        g.SetCurrentCell(kName, 2);
        // The copy goes into the row below, pushing the final step down to row 4.
        d.Click(IDC_ROW_COPY);
        EXPECT_EQ(CellText(g, kName, 3), "二次掘削");
        EXPECT_EQ(CellText(g, kMark0 + 1, 3), "◎");
        EXPECT_EQ(CellText(g, kName, 4), "最終掘削");
        d.Click(IDC_ROW_DELETE);
        EXPECT_EQ(CellText(g, kName, 3), "最終掘削");
        // Text in the last row, row 10, makes the insert below refused with the one message
        // expected after the page closes.
        g.SetCellText(kName, 10, "x");
        d.Click(IDC_ROW_INSERT);
        // The refused insert moved nothing.
        EXPECT_EQ(CellText(g, kName, 2), "二次掘削");
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"最下行にﾃﾞｰﾀがある為、実行できません。"});
}

// The page buttons' access keys press them without taking the focus from the grid: a name still
// being typed when another row is refused stays in its cell, and the next apply stores it.
TEST_F(ConstructionStepDlgTest, TextTypedBeforeARefusalOfAnotherCellIsKept)
{
    for (UINT button : {IDC_PAGE_NEXT, IDC_PAGE_PREV}) {
        SCOPED_TRACE(button);
        SetUp();
        StoreUsualProject(ShaftShape::Oval);
        RunDlg<Page>([&](CDialogDriver& d, Page& page) {
            CInputGrid& g = page.m_Grid;
            // With step 2's name emptied, the apply that the page button triggers is refused at
            // that cell.
            g.SetCellText(kName, 2, "");
            d.Focus(IDC_PAGE_GRID);
            g.SetCurrentCell(kName, 1);
            // The text is still in the cell editor, not committed, when the button is pressed.
            d.TypeChars("一次");
            // BM_CLICK presses the button the way its access key does, without moving the focus.
            d.Item(button)->SendMessage(BM_CLICK);
            EXPECT_FALSE(d.Ended());
            // The refusal makes the empty name current, while row 1 keeps what was being typed
            // into it.
            ExpectCurrentCell(g, kName, 2);
            EXPECT_EQ(CellText(g, kName, 1), "一次");
            d.TypeChars("二次");
            d.Click(IDOK);
            EXPECT_TRUE(d.Ended());
        });
        EXPECT_EQ(Messages(), std::vector<CString>{"不正な入力があります。\n\"施工名称\" が未入力です。"});
        EXPECT_EQ(g_ConstructionSteps[0].name, "一次");
        EXPECT_EQ(g_ConstructionSteps[1].name, "二次");
    }
}

// The name holds 30 bytes: 30 half-width or 15 full-width characters.
TEST_F(ConstructionStepDlgTest, TheNameTakesThirtyBytes)
{
    // One character past the limit in each case: 31 half-width characters store 30, and 16
    // full-width characters store 15, each of them taking two bytes.
    struct Case {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"abcdefghijklmnopqrstuvwxyz01234", "abcdefghijklmnopqrstuvwxyz0123"},
        {"一二三四五六七八九十一二三四五六", "一二三四五六七八九十一二三四五"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SetUp();
        StoreUsualProject(ShaftShape::Oval);
        RunDlg<Page>([&](CDialogDriver& d, Page& page) {
            d.Focus(IDC_PAGE_GRID);
            page.m_Grid.SetCurrentCell(kName, 1);
            // The cell is cleared first, so only the typed text can reach the store.
            page.m_Grid.SetCellText(kName, 1, "");
            d.TypeChars(c.typed);
            d.Click(IDOK);
        });
        EXPECT_EQ(g_ConstructionSteps[0].name, c.stored);
    }
}

// A strut-depth row installed in no step: its column is selected over the steps and the row
// after them, the first cell current.
TEST_F(ConstructionStepDlgTest, ARowInstalledNowhereSelectsItsColumnOverTheSteps)
{
    StoreUsualProject(ShaftShape::Oval);
    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        CInputGrid& g = page.m_Grid;
        // Strut-depth row 2 is marked in neither step.
        FillGrid(page, {{"4", "a", {0}}, {"10", "b", {0, 1, 3}}});
        d.Click(IDOK);
        ExpectCurrentCell(g, kMark0 + 2, 1);
        // The highlight covers rows 1 to 3, the two steps and the empty row after them, but not
        // row 4.
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(!!g.IsCellHighlighted(kMark0 + 2, r, FALSE), r <= 3) << r;
        // Columns that are installed somewhere stay unselected.
        EXPECT_FALSE(g.IsCellHighlighted(kMark0 + 1, 2, FALSE));
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"不正な入力があります。\nどの施工ｽﾃｯﾌﾟにも指定されていない \"切梁\" があります。"});
}
