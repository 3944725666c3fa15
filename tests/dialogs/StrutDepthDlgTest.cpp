// The strut-depth page driven as a user on both shaft shapes: the table it stores with the
// strut levels that follow it, the refused tables with their messages and cells, an unchanged
// store, and the row commands, which keep each level's members and each step's installed marks
// with the depth they were chosen for.
#include <gtest/gtest.h>

#include "calc/Enums.h"
#include "dialogs/StrutDepthDlg.h"
#include "tests/dialogs/StrutPageFixture.h"

namespace {

using StrutDepthDlgTest = StrutPageTest;
using Page = CStrutDepthDlg;
constexpr int kDepth = Page::kDepthCol, kType = Page::kTypeCol;

// The rows of the grid, from row 1: a depth text and, for "C", the levelling concrete.
struct GridRow {
    const char* depth;
    bool concrete;
};

void FillGrid(Page& page, std::initializer_list<GridRow> rows)
{
    int r = 1;
    for (const GridRow& row : rows) {
        page.m_Grid.SetCellText(kDepth, r, row.depth);
        page.m_Grid.SetCellText(kType, r, row.concrete ? "ｺﾝｸﾘｰﾄ" : (*row.depth ? "切  梁" : ""));
        ++r;
    }
    for (; r <= Page::kRows; ++r) {
        page.m_Grid.SetCellText(kDepth, r, "");
        page.m_Grid.SetCellText(kType, r, "");
    }
}

}  // namespace

TEST_F(StrutDepthDlgTest, StoresTheTypedTableAndTheStrutLevelsFollowIt)
{
    for (int shape : {ShaftShape::Oval, ShaftShape::Rectangular}) {
        SCOPED_TRACE(shape);
        SetUp();
        UseShaft(shape);
        for (int s = 0; s < kResultStages; ++s) g_ResultsValid[s] = 1;
        const int result = RunDlg<Page>([](CDialogDriver& d, Page& page) {
            EXPECT_EQ(CellText(page.m_Grid, kDepth, 1), "0.000");
            EXPECT_EQ(CellText(page.m_Grid, 0, 15), "15");
            TypeInCell(d, page.m_Grid, kDepth, 1, "2");
            TypeInCell(d, page.m_Grid, kDepth, 2, "5");
            TypeInCell(d, page.m_Grid, kDepth, 3, "5");  // equal depths pass
            TypeInCell(d, page.m_Grid, kDepth, 4, "10");
            d.Focus(IDC_PAGE_GRID);
            page.m_Grid.SetCurrentCell(kType, 4);
            // A row entered from the row above shows the strut at once, so the first switch
            // gives the concrete.
            EXPECT_EQ(CellText(page.m_Grid, kType, 4), "切  梁");
            page.m_Grid.ToggleCell(kType, 4);
            EXPECT_EQ(CellText(page.m_Grid, kType, 4), "ｺﾝｸﾘｰﾄ");
            d.Click(IDC_PAGE_NEXT);
        });
        EXPECT_EQ(result, 10);
        EXPECT_TRUE(Messages().empty());
        ASSERT_EQ(g_StrutDepthCount, 4);
        const double depths[4] = {2.0, 5.0, 5.0, 10.0};
        for (int i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(g_StrutDepths[i].depth, depths[i]);
            EXPECT_EQ(g_StrutDepths[i].kind, i == 3 ? SupportKind::LevellingConcrete : SupportKind::Strut);
        }
        ASSERT_EQ(g_StrutLevelCount, 3);
        for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(g_StrutLevels[i].depth, depths[i]);
        EXPECT_EQ(g_LevellingConcreteMode, 1);
        EXPECT_EQ(g_InputDone[InputPage::StrutDepths], 1);
        EXPECT_EQ(g_InputDone[InputPage::ConstructionSteps], 0);  // no step installs the rows
        EXPECT_EQ(g_ResultsValid[ResultStage::OuterFrame], 1);
        for (int s = ResultStage::VerticalBeam; s <= ResultStage::Joints; ++s) EXPECT_EQ(g_ResultsValid[s], 0) << s;
        EXPECT_TRUE(doc.IsModified());
    }
}

TEST_F(StrutDepthDlgTest, RefusesATableWithItsMessageOnTheCell)
{
    struct Case {
        const char* what;
        double ht;
        std::initializer_list<GridRow> rows;
        const char* message;
        int col, row;
    } cases[] = {
        {"too deep a value", 0, {{"2", false}, {"100", false}}, "\"深度\" は 0.0 ～ 99.999 の範囲で入力してください。", kDepth, 2},
        {"negative", 0, {{"-1", false}}, "\"深度\" は 0.0 ～ 99.999 の範囲で入力してください。", kDepth, 1},
        {"not shallow to deep", 0, {{"5", false}, {"3", false}}, "\"深度\" は浅い順に入力してください。", kDepth, 2},
        {"concrete without a depth after the data", 0, {{"2", false}, {"", true}},
         "\"深度\" は浅い順に入力してください。", kDepth, 2},
        {"above the shaft top", 1.0, {{"0.5", false}, {"5", false}},
         "\"深度\" が \"立坑上面の深度 Ｈt\"(  1.000 m ) より浅くなっています。", kDepth, 1},
        {"a depth after an empty row", 0, {{"2", false}, {"", false}, {"6", false}},
         "未入力行の後に数値が入力されています。", kDepth, 3},
        // Too small to continue the table, too large to be nothing: never dropped silently.
        {"a tiny depth after an empty row", 0, {{"2", false}, {"", false}, {"0.0005", false}},
         "未入力行の後に数値が入力されています。", kDepth, 3},
        {"below the shaft bottom", 0, {{"2", false}, {"10.001", false}},
         "最終ﾃﾞｰﾀの \"深度\" が \"立坑深度 Ｈ ＋ 立坑上面の深度 Ｈt\"( 10.000 m ) より深くなっています。", kDepth, 2},
        {"concrete above a strut", 0, {{"2", true}, {"5", false}}, "\"ｺﾝｸﾘｰﾄ\" が最下段以外に設定されています。", kType, 1},
        {"two concrete rows", 0, {{"2", false}, {"5", true}, {"9", true}},
         "\"ｺﾝｸﾘｰﾄ\" が最下段以外に設定されています。", kType, 2},
        // An empty table is no strut at the ground surface.
        {"nothing entered", 0, {{"", false}}, "ﾃﾞｰﾀが１件も入力されていません。", kDepth, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        StoreUsualProject(ShaftShape::Oval);
        g_DesignConditions.topDepth = c.ht;
        const ProjectModel before = g_ProjectModel;
        RunDlg<Page>([&](CDialogDriver& d, Page& page) {
            FillGrid(page, c.rows);
            d.Click(IDOK);
            EXPECT_FALSE(d.Ended());
            ExpectCurrentCell(page.m_Grid, c.col, c.row);
            d.Close();
        });
        EXPECT_EQ(Messages(), std::vector<CString>{CString("不正な入力があります。\n") + c.message});
        EXPECT_EQ(LastBox().type & MB_ICONMASK, (UINT)MB_ICONEXCLAMATION);
        EXPECT_EQ(g_StrutDepthCount, before.strutDepthCount);
        EXPECT_EQ(g_InputDone[InputPage::StrutDepths], 1);
        EXPECT_FALSE(doc.IsModified());
    }
}

TEST_F(StrutDepthDlgTest, AnUnchangedTableMarksThePageDoneAndNothingElse)
{
    StoreUsualProject(ShaftShape::Rectangular);
    for (int s = 0; s < kResultStages; ++s) g_ResultsValid[s] = 1;
    g_InputDone[InputPage::StrutDepths] = 0;
    g_LevellingConcreteMode = 0;
    RunDlg<Page>([](CDialogDriver& d, Page&) { d.Click(IDOK); });
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(g_InputDone[InputPage::StrutDepths], 1);
    EXPECT_EQ(g_InputDone[InputPage::ConstructionSteps], 1);
    EXPECT_EQ(g_LevellingConcreteMode, 1);
    for (int s = 0; s < kResultStages; ++s) EXPECT_EQ(g_ResultsValid[s], 1) << s;
    EXPECT_FALSE(doc.IsModified());
}

// Inserting or deleting a depth keeps each level's members and each step's marks with the
// depth they belong to; a new depth has no members and is installed nowhere, so the steps must
// be entered again; marks of rows that are gone do not come back when the table grows.
TEST_F(StrutDepthDlgTest, RowCommandsKeepMembersAndMarksWithTheirDepth)
{
    StoreUsualProject(ShaftShape::Oval);
    const int sections[3] = {H100, H125, H150};
    for (int i = 0; i < 3; ++i) g_StrutLevels[i].strutSection = sections[i];
    g_StrutLevels[2].waleCount = 3;

    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        d.Focus(IDC_PAGE_GRID);
        page.m_Grid.SetCurrentCell(kDepth, 2);
        d.Click(IDC_ROW_INSERT);
        EXPECT_EQ(CellText(page.m_Grid, kDepth, 2), "");
        EXPECT_EQ(CellText(page.m_Grid, kType, 2), "切  梁");
        EXPECT_EQ(CellText(page.m_Grid, kDepth, 3), "5.000");
        ExpectCurrentCell(page.m_Grid, kDepth, 2);
        TypeInCell(d, page.m_Grid, kDepth, 2, "3");
        d.Click(IDOK);
    });
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(g_StrutDepthCount, 5);
    ASSERT_EQ(g_StrutLevelCount, 4);
    const struct {
        double depth;
        int section, waleCount;
    } levels[4] = {{2.0, H100, 2}, {3.0, -1, 1}, {5.0, H125, 2}, {8.0, H150, 3}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(g_StrutLevels[i].depth, levels[i].depth);
        EXPECT_EQ(g_StrutLevels[i].strutSection, levels[i].section);
        EXPECT_EQ(g_StrutLevels[i].waleCount, levels[i].waleCount);
    }
    const int marksAfterInsert[3][5] = {{1, 0, 0, 0, 0}, {1, 0, 1, 0, 0}, {1, 0, 1, 1, 1}};
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 5; ++k) EXPECT_EQ(g_ConstructionSteps[s].installed[k], marksAfterInsert[s][k]) << s << " " << k;
    EXPECT_EQ(g_InputDone[InputPage::ConstructionSteps], 0);

    // Deleting the 2 m and the 3 m rows: the deeper levels move up with their members.
    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        d.Focus(IDC_PAGE_GRID);
        page.m_Grid.SetCurrentCell(kDepth, 1);
        d.Click(IDC_ROW_DELETE);
        d.Click(IDC_ROW_DELETE);
        EXPECT_EQ(CellText(page.m_Grid, kDepth, 1), "5.000");
        d.Click(IDOK);
    });
    ASSERT_EQ(g_StrutDepthCount, 3);
    ASSERT_EQ(g_StrutLevelCount, 2);
    EXPECT_EQ(g_StrutLevels[0].strutSection, H125);
    EXPECT_EQ(g_StrutLevels[1].strutSection, H150);
    EXPECT_EQ(g_StrutLevels[1].waleCount, 3);
    EXPECT_EQ(g_StrutLevels[2].strutSection, -1);  // nothing left beyond the levels
    const int marksAfterDelete[3][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 1}};
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < kMaxStrutDepths; ++k)
            EXPECT_EQ(g_ConstructionSteps[s].installed[k], k < 3 ? marksAfterDelete[s][k] : 0) << s << " " << k;
    EXPECT_EQ(g_InputDone[InputPage::ConstructionSteps], 0);  // step 1 has no support left

    // A depth added again at the end starts installed nowhere: the marks the deleted rows had
    // there do not come back.
    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        page.m_Grid.SetCellText(kDepth, 3, "9.000");
        page.m_Grid.SetCellText(kType, 3, "切  梁");
        page.m_Grid.SetCellText(kDepth, 4, "10.000");
        page.m_Grid.SetCellText(kType, 4, "ｺﾝｸﾘｰﾄ");
        d.Click(IDOK);
    });
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(g_StrutDepthCount, 4);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(g_ConstructionSteps[s].installed[3], 0) << s;
    EXPECT_EQ(g_ConstructionSteps[2].installed[2], 1);
}

TEST_F(StrutDepthDlgTest, ATableThatStillFitsTheStepsKeepsThemDone)
{
    StoreUsualProject(ShaftShape::Rectangular);
    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        TypeInCell(d, page.m_Grid, kDepth, 2, "4.5");  // still above the 7 m step
        d.Click(IDOK);
    });
    EXPECT_DOUBLE_EQ(g_StrutDepths[1].depth, 4.5);
    EXPECT_DOUBLE_EQ(g_StrutLevels[1].depth, 4.5);
    EXPECT_EQ(g_InputDone[InputPage::ConstructionSteps], 1);
    // A row deeper than the excavation of a step that installs it does not fit.
    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        TypeInCell(d, page.m_Grid, kDepth, 2, "7.5");
        d.Click(IDOK);
    });
    EXPECT_EQ(g_InputDone[InputPage::ConstructionSteps], 0);
}

TEST_F(StrutDepthDlgTest, InsertAndCopyNeverPushAUsedLastRowOut)
{
    StoreUsualProject(ShaftShape::Oval);
    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        page.m_Grid.SetCellText(kDepth, 14, "9.000");
        page.m_Grid.SetCellText(kType, 14, "切  梁");
        d.Focus(IDC_PAGE_GRID);
        page.m_Grid.SetCurrentCell(kDepth, 14);
        d.Click(IDC_ROW_COPY);
        EXPECT_EQ(CellText(page.m_Grid, kDepth, 15), "9.000");
        page.m_Grid.SetCurrentCell(kDepth, 2);
        d.Click(IDC_ROW_INSERT);
        EXPECT_EQ(CellText(page.m_Grid, kDepth, 2), "5.000");
        d.Click(IDC_ROW_COPY);
        d.Close();
    });
    EXPECT_EQ(Messages(), (std::vector<CString>{"最下行にﾃﾞｰﾀがある為、実行できません。", "最下行にﾃﾞｰﾀがある為、実行できません。"}));
}

TEST_F(StrutDepthDlgTest, HintsOfTheColumns)
{
    StoreUsualProject(ShaftShape::Oval);
    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        d.Focus(IDC_PAGE_GRID);
        page.m_Grid.SetCurrentCell(kDepth, 1);
        EXPECT_EQ(HintOf(d), " 入力範囲 ： 0.0 ～ 99.999");
        page.m_Grid.SetCurrentCell(kType, 1);
        EXPECT_EQ(HintOf(d), " 切梁 or ｺﾝｸﾘｰﾄ （ﾀﾞﾌﾞﾙｸﾘｯｸまたはｽﾍﾟｰｽで反転）");
        d.Focus(IDC_ROW_INSERT);
        EXPECT_EQ(HintOf(d), " 空行を1行挿入");
        d.Close();
    });
}
