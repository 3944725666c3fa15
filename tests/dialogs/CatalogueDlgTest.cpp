// The two member-catalogue dialogs driven as a user: typing into the table, the checks with
// the offending cell made current, the row commands, resizing, the catalogue files written and
// read back, and the project's member references following their rows.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/Recalculation.h"
#include "dialogs/LinerPlateCatalogueDlg.h"
#include "dialogs/SteelSectionCatalogueDlg.h"
#include "framework/core/Paths.h"
#include "tests/dialogs/PageFixture.h"
#include "tests/support/SampleProjects.h"

namespace {

class CatalogueDlgTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        g_LinerPlateCount = 3;
        g_LinerPlates[0] = LinerPlate{2.7, 10.1, 5.1, 20.1, 1.41};
        g_LinerPlates[1] = LinerPlate{3.2, 12.2, 6.2, 24.2, 1.42};
        g_LinerPlates[2] = LinerPlate{4.0, 14.3, 7.3, 28.3, 1.43};
        g_SteelSectionCount = 2;
        g_SteelSections[0] = Section("H-100x100", 100);
        g_SteelSections[1] = Section("H-125x125", 125);
    }
    static SteelSection Section(const char* name, double h)
    {
        SteelSection s{};
        s.name = name;
        s.height = s.width = h;
        s.webThickness = 6;
        s.flangeThickness = 8;
        s.area = 21.59;
        s.modulus = 76.5;
        s.inertia = 383;
        s.radiusX = 4.18;
        s.radiusY = 2.49;
        s.plateWidth = 10;
        s.plateThickness = 1.2;
        s.holeDiameter = 2.2;
        s.plateLength = 20;
        s.boltsPerPlate = 4;
        s.boltArea = 2.45;
        s.boltSize = 20;
        s.boltLength = 60;
        return s;
    }
    // One value typed into a fresh table, then 登録: refused with the message, the offending
    // cell current; the catalogue and its file stay as they were.
    struct Refusal {
        int col, row;
        const char* typed;
        const char* message;
        int atCol, atRow;
    };
    template <class Dlg>
    void ExpectRefusals(std::initializer_list<Refusal> cases, const int& count, const char* file)
    {
        for (const Refusal& c : cases) {
            SetUp();
            const int before = count;
            Run<Dlg>([&](CDialogDriver& d, CInputGrid& g) {
                TypeInCell(d, g, c.col, c.row, c.typed);
                d.Click(IDOK);
                EXPECT_FALSE(d.Ended()) << c.message;
                ExpectCurrentCell(g, c.atCol, c.atRow);
                d.Close();
            });
            EXPECT_EQ(Messages(), std::vector<CString>{c.message});
            EXPECT_EQ(count, before);
            EXPECT_TRUE(FileBytes(file).empty());
        }
    }
    template <class Dlg>
    int Run(std::function<void(CDialogDriver&, CInputGrid&)> script)
    {
        Dlg dlg;
        dlg.SetDocument(&doc);
        UI().OnDialog(Dlg::IDD, [&](CDialogDriver& d) { script(d, dlg.m_grid); });
        return (int)dlg.DoModal();
    }
};

}  // namespace

TEST_F(CatalogueDlgTest, LinerPlatesRoundTripThroughTheirFile)
{
    EXPECT_EQ(Run<CLinerPlateCatalogueDlg>([](CDialogDriver& d, CInputGrid& g) {
                  EXPECT_EQ(CellText(g, 0, 1), " 1");
                  EXPECT_EQ(CellText(g, 1, 2), "3.2");
                  EXPECT_EQ(CellText(g, 4, 3), "28.300");
                  EXPECT_EQ(CellText(g, 1, 4), "");
                  TypeInCell(d, g, 1, 4, "4.5");
                  TypeInCell(d, g, 2, 4, "16.4");
                  TypeInCell(d, g, 3, 4, "8.4");
                  TypeInCell(d, g, 4, 4, "32.4");
                  TypeInCell(d, g, 5, 4, "1.44");
                  d.Focus(IDC_PAGE_GRID);
                  g.SetCurrentCell(3, 4);
                  EXPECT_EQ(HintOf(d), " 入力範囲 ： 0.001 ～ 9999.999");
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(g_LinerPlateCount, 4);
    EXPECT_DOUBLE_EQ(g_LinerPlates[3].thickness, 4.5);
    EXPECT_DOUBLE_EQ(g_LinerPlates[3].radius, 1.44);
    EXPECT_FALSE(doc.IsModified());
    // The file holds what the table showed: read back into an emptied catalogue.
    g_LinerPlateCount = 0;
    for (LinerPlate& p : g_LinerPlates) p = LinerPlate{};
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue());
    ASSERT_EQ(g_LinerPlateCount, 4);
    EXPECT_DOUBLE_EQ(g_LinerPlates[1].inertia, 24.2);
    EXPECT_DOUBLE_EQ(g_LinerPlates[3].area, 16.4);
}

TEST_F(CatalogueDlgTest, RefusedLinerPlateTables)
{
    ExpectRefusals<CLinerPlateCatalogueDlg>({
        {1, 5, "3.0", "不正な入力があります。\n未入力行の後に数値が入力されています。", 1, 5},
        {1, 4, "3.0", "不正な入力があります。\n\"断面積 Ａ\" は 0.001 ～ 9999.999 の範囲で入力してください。", 2, 4},
        {1, 2, "100", "不正な入力があります。\n\"板厚 ｔ\" は 0.1 ～ 99.9 の範囲で入力してください。", 1, 2},
        {5, 1, "0.0009", "不正な入力があります。\n\"断面二次半径 ｉ\" は 0.001 ～ 99.999 の範囲で入力してください。", 5, 1},
        {4, 3, "1000000", "不正な入力があります。\n\"断面二次ﾓｰﾒﾝﾄ Ｉ\" は 0.001 ～ 999999.999 の範囲で入力してください。", 4, 3},
    }, g_LinerPlateCount, "lp_data.bzi");
    // Every row deleted: nothing left to register.
    Run<CLinerPlateCatalogueDlg>([](CDialogDriver& d, CInputGrid& g) {
        for (int i = 0; i < 3; ++i) {
            d.Focus(IDC_PAGE_GRID);
            g.SetCurrentCell(1, 1);
            d.Click(IDC_ROW_DELETE);
        }
        d.Click(IDOK);
        ExpectCurrentCell(g, 1, 1);
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"不正な入力があります。\n部材ﾃﾞｰﾀが１件も入力されていません。"});
}

TEST_F(CatalogueDlgTest, RowCommands)
{
    Run<CLinerPlateCatalogueDlg>([](CDialogDriver& d, CInputGrid& g) {
        // Copy of row 1, insert before row 1, delete of row 1.
        d.Focus(IDC_PAGE_GRID);
        g.SetCurrentCell(2, 1);
        d.Click(IDC_ROW_COPY);
        EXPECT_EQ(CellText(g, 1, 1), "2.7");
        EXPECT_EQ(CellText(g, 1, 2), "2.7");
        EXPECT_EQ(CellText(g, 1, 3), "3.2");
        EXPECT_EQ(CellText(g, 0, 2), " 2");  // the numbers stay
        ExpectCurrentCell(g, 2, 1);
        d.Click(IDC_ROW_INSERT);
        EXPECT_EQ(CellText(g, 1, 1), "");
        EXPECT_EQ(CellText(g, 1, 2), "2.7");
        d.Click(IDC_ROW_DELETE);
        d.Click(IDC_ROW_DELETE);
        EXPECT_EQ(CellText(g, 1, 1), "2.7");
        EXPECT_EQ(CellText(g, 1, 2), "3.2");
        // The last row in use: insert and copy are refused, delete empties it.
        TypeInCell(d, g, 3, 50, "1.0");
        d.Focus(IDC_PAGE_GRID);
        g.SetCurrentCell(1, 49);
        d.Click(IDC_ROW_INSERT);
        d.Click(IDC_ROW_COPY);
        EXPECT_EQ(CellText(g, 3, 50), "1.000");
        d.Click(IDC_ROW_DELETE);
        EXPECT_EQ(CellText(g, 3, 49), "1.000");
        EXPECT_EQ(CellText(g, 3, 50), "");
        // Copy on the second-last row doubles it into the last.
        d.Click(IDC_ROW_COPY);
        EXPECT_EQ(CellText(g, 3, 50), "1.000");
        d.Close();
    });
    EXPECT_EQ(Messages(), (std::vector<CString>{"最下行にﾃﾞｰﾀがある為、実行できません。",
                                                "最下行にﾃﾞｰﾀがある為、実行できません。"}));
}

TEST_F(CatalogueDlgTest, MemberReferencesFollowTheirRows)
{
    g_OuterFrameCount = 2;
    g_OuterFrames[0].linerPlate = 1;   // 3.2
    g_OuterFrames[1].linerPlate = 2;   // 4.0
    g_OuterFrames[0].ringSection = 1;  // H-125
    g_AutoPlateCandidateCount = 3;
    g_AutoPlateCandidates[0] = 0, g_AutoPlateCandidates[1] = 1, g_AutoPlateCandidates[2] = 2;
    g_VerticalBeamSection = 0;
    g_InputDone[InputPage::OuterFrame] = g_InputDone[InputPage::VerticalBeam] = 1;
    for (int& valid : g_ResultsValid) valid = 1;

    // A new plate inserted first, the 3.2 plate deleted.
    Run<CLinerPlateCatalogueDlg>([](CDialogDriver& d, CInputGrid& g) {
        d.Focus(IDC_PAGE_GRID);
        g.SetCurrentCell(1, 1);
        d.Click(IDC_ROW_INSERT);
        const char* plate[] = {"2.3", "9", "4", "18", "1.4"};
        for (int c = 1; c <= 5; ++c) TypeInCell(d, g, c, 1, plate[c - 1]);
        d.Focus(IDC_PAGE_GRID);
        g.SetCurrentCell(1, 3);
        d.Click(IDC_ROW_DELETE);
        d.Click(IDOK);
    });
    EXPECT_EQ(g_OuterFrames[1].linerPlate, 2);
    EXPECT_DOUBLE_EQ(g_LinerPlates[2].thickness, 4.0);
    // The section whose plate is gone names none and its page is to be done again.
    EXPECT_EQ(g_OuterFrames[0].linerPlate, -1);
    EXPECT_EQ(Messages(), std::vector<CString>{"部材ﾃﾞｰﾀが削除された為、次の入力ﾃﾞｰﾀの部材を初期化しました。\n"
                                               "\n［外枠］\n\n各画面で部材を選択し直してください。"});
    EXPECT_EQ(g_InputDone[InputPage::OuterFrame], 0);
    EXPECT_EQ(g_InputDone[InputPage::VerticalBeam], 1);
    // Nothing of this table's project is computed: no result holds.
    for (int s = 0; s < kResultStages; ++s) EXPECT_EQ(g_ResultsValid[s], 0);
    EXPECT_EQ(g_AutoPlateCandidateCount, 2);
    EXPECT_EQ(g_AutoPlateCandidates[0], 1);
    EXPECT_EQ(g_AutoPlateCandidates[1], 2);
    EXPECT_TRUE(doc.IsModified());

    // A steel section copied in front of the others moves nothing: the copy is the new row.
    Run<CSteelSectionCatalogueDlg>([](CDialogDriver& d, CInputGrid& g) {
        d.Focus(IDC_PAGE_GRID);
        g.SetCurrentCell(1, 3);
        d.Click(IDC_ROW_COPY);
        d.Click(IDOK);
    });
    EXPECT_EQ(g_SteelSectionCount, 3);
    EXPECT_EQ(g_OuterFrames[0].ringSection, 2);
    EXPECT_EQ(g_SteelSections[2].name, "H-125x125");
    EXPECT_EQ(g_VerticalBeamSection, 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CatalogueDlgTest, SteelSectionsRoundTripThroughTheirFile)
{
    Run<CSteelSectionCatalogueDlg>([](CDialogDriver& d, CInputGrid& g) {
        EXPECT_EQ(CellText(g, 0, 3), "  1");
        EXPECT_EQ(CellText(g, 1, 3), "H-100x100");
        EXPECT_EQ(CellText(g, 2, 4), "125");
        EXPECT_EQ(CellText(g, 15, 3), "4");
        EXPECT_EQ(CellText(g, 16, 3), "2.450");
        TypeInCell(d, g, 1, 5, "H-150x150");
        const char* values[] = {"150", "150", "7", "10", "39.65", "216", "1620", "6.39", "3.75"};
        for (int c = 2; c <= 10; ++c) TypeInCell(d, g, c, 5, values[c - 2]);
        TypeInCell(d, g, 17, 5, "22");
        d.Click(IDOK);
    });
    EXPECT_TRUE(Messages().empty());
    for (SteelSection& s : g_SteelSections) s = SteelSection{};
    g_SteelSectionCount = 0;
    ASSERT_TRUE(doc.LoadSteelCatalogue());
    ASSERT_EQ(g_SteelSectionCount, 3);
    EXPECT_EQ(g_SteelSections[2].name, "H-150x150");
    EXPECT_DOUBLE_EQ(g_SteelSections[2].inertia, 1620);
    EXPECT_EQ(g_SteelSections[2].boltSize, 22);
    EXPECT_EQ(g_SteelSections[0].boltLength, 60);
}

TEST_F(CatalogueDlgTest, RefusedSteelTables)
{
    ExpectRefusals<CSteelSectionCatalogueDlg>({
        {1, 5, "名前だけ", "不正な入力があります。\n\"H\" は 1 ～ 999 の範囲で入力してください。", 2, 5},
        {6, 5, "3", "不正な入力があります。\n\"鋼材名\" が未入力です。", 1, 5},
        {3, 4, "0", "不正な入力があります。\n\"B\" は 1 ～ 999 の範囲で入力してください。", 3, 4},
        {10, 3, "100", "不正な入力があります。\n\"断面二次半径 ｉ\" は 0.001 ～ 99.999 の範囲で入力してください。", 10, 3},
        {1, 6, "H-200", "不正な入力があります。\n未入力行の後に数値が入力されています。", 1, 6},
        // Joint data are checked like the other columns.
        {11, 4, "100", "不正な入力があります。\n\"継手板 幅\" は 0.01 ～ 99.99 の範囲で入力してください。", 11, 4},
        {16, 3, "1000", "不正な入力があります。\n\"有効断面積\" は 0.001 ～ 999.999 の範囲で入力してください。", 16, 3},
    }, g_SteelSectionCount, "hk_data.bzi");
    // A row with joint data only ends the list; the used row after it is refused at its name.
    SetUp();
    Run<CSteelSectionCatalogueDlg>([](CDialogDriver& d, CInputGrid& g) {
        TypeInCell(d, g, 15, 5, "4");
        TypeInCell(d, g, 1, 6, "H-200");
        d.Click(IDOK);
        ExpectCurrentCell(g, 1, 6);
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"不正な入力があります。\n未入力行の後に数値が入力されています。"});
}

TEST_F(CatalogueDlgTest, InsertNeverPushesJointDataOutOfTheTable)
{
    Run<CSteelSectionCatalogueDlg>([](CDialogDriver& d, CInputGrid& g) {
        // The last cell of the table, reached by Ctrl+End: the bolt length of row 100.
        d.Focus(IDC_PAGE_GRID);
        d.Key(VK_END, FALSE, TRUE);
        d.TypeChars("60");
        d.Focus(IDCANCEL);
        EXPECT_EQ(CellText(g, 18, 102), "60");
        d.Focus(IDC_PAGE_GRID);
        g.SetCurrentCell(1, 3);
        d.Click(IDC_ROW_INSERT);
        EXPECT_EQ(CellText(g, 18, 102), "60");
        EXPECT_EQ(CellText(g, 1, 4), "H-125x125");
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"最下行にﾃﾞｰﾀがある為、実行できません。"});
}

TEST_F(CatalogueDlgTest, TheTableGrowsWithTheWindowAndNeverShrinksBelowIt)
{
    Run<CLinerPlateCatalogueDlg>([](CDialogDriver& d, CInputGrid& g) {
        CRect window, grid0, ok0, insert0;
        d.Root()->GetWindowRect(&window);
        g.GetWindowRect(&grid0);
        d.Item(IDOK)->GetWindowRect(&ok0);
        d.Item(IDC_ROW_INSERT)->GetWindowRect(&insert0);
        d.Resize(window.Width() - 100, window.Height() - 100);
        CRect now;
        d.Root()->GetWindowRect(&now);
        EXPECT_EQ(now.Size(), window.Size());
        d.Resize(window.Width() + 60, window.Height() + 40);
        CRect grid1, ok1, insert1;
        g.GetWindowRect(&grid1);
        d.Item(IDOK)->GetWindowRect(&ok1);
        d.Item(IDC_ROW_INSERT)->GetWindowRect(&insert1);
        EXPECT_EQ(grid1.Width(), grid0.Width() + 60);
        EXPECT_EQ(grid1.Height(), grid0.Height() + 40);
        EXPECT_EQ(ok1.left, ok0.left + 60);
        EXPECT_EQ(ok1.top, ok0.top + 40);
        EXPECT_EQ(insert1.left, insert0.left);
        EXPECT_EQ(insert1.top, insert0.top + 40);
        d.Close();
    });
}

TEST_F(CatalogueDlgTest, AFailedSaveIsReportedAndTheTableStaysInMemory)
{
    AfxSetProgramFolder(File("missing/"));
    Run<CLinerPlateCatalogueDlg>([](CDialogDriver& d, CInputGrid& g) {
        TypeInCell(d, g, 1, 1, "2.8");
        d.Click(IDOK);
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_DOUBLE_EQ(g_LinerPlates[0].thickness, 2.8);
}

// A member typed over keeps its row, but what was computed from it is out of date, the
// limit-depth table printed with the outer frame's results among it (the open would judge that
// table against the catalogue and refuse the report): the results from the stage of every input
// naming the member are cleared and the project is to be saved so; the pages stay done. A member
// no input names, or 登録 with nothing typed, leaves the results as they are.
// 登録 judges the open project against the catalogue as it now stands: a value a stored result
// reads leaves the results from that result's stage on not valid; a value no stored result reads
// (the joint plate the joint page only proposes, a plate no input names) leaves them all.
TEST_F(CatalogueDlgTest, AMemberTypedOverClearsTheResultsThatReadIt)
{
    AfxSetProgramFolder("");
    const CString shipped = AfxGetProgramFolder();
    AfxSetProgramFolder(m_folder.Path());
    auto unusedPlate = [] {
        for (int i = 0;; ++i) {
            bool named = false;
            for (int f = 0; f < g_OuterFrameCount; ++f) named = named || g_OuterFrames[f].linerPlate == i;
            for (const LimitDepthRow& row : g_LimitDepthRows) named = named || row.linerPlate == i;
            if (!named) return i;
        }
    };
    struct Case {
        const char* what;
        std::function<void()> build;
        bool steel;
        std::function<int()> member;  // the catalogue row typed over
        int col;
        const char* typed;
        int firstCleared;  // kResultStages: nothing cleared
    };
    const Case cases[] = {
        {"the plate of a section", testing_support::BuildRectangularBeamProject, false,
         [] { return g_OuterFrames[0].linerPlate; }, 2, "99", ResultStage::OuterFrame},
        {"a plate no input names", testing_support::BuildRectangularBeamProject, false, unusedPlate, 2, "99",
         kResultStages},
        {"the vertical beam", testing_support::BuildRectangularBeamProject, true, [] { return g_VerticalBeamSection; },
         7, "9.9", ResultStage::VerticalBeam},
        {"the struts' section (no wales)", testing_support::BuildRectangularBeamProject, true,
         [] { return g_StrutLevels[0].strutSection; }, 10, "6.5", ResultStage::Struts},
        {"the wales' section",
         [] {
             testing_support::BuildOvalProject(true);
             g_NoWales = 0;
         },
         true, [] { return g_StrutLevels[0].waleSection; }, 7, "999", ResultStage::Wales},
        {"a ring's joint plate", testing_support::BuildRectangularRingProject, true,
         [] { return g_OuterFrames[1].ringSection; }, 11, "18", kResultStages},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        for (const char* name : {"lp_data.bzi", "hk_data.bzi"})
            ASSERT_TRUE(AfxCopyFile(shipped + name, File(name), FALSE));
        ASSERT_TRUE(doc.LoadLinerPlateCatalogue() && doc.LoadSteelCatalogue());
        c.build();
        ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
        ASSERT_TRUE(doc.AreResultsComplete());
        doc.SetModifiedFlag(FALSE);
        const std::vector<int> valid(g_ResultsValid, g_ResultsValid + kResultStages);
        const int row = c.member() + (c.steel ? CSteelSectionCatalogueDlg::kHeaderRows : 1);
        auto script = [&](CDialogDriver& d, CInputGrid& g) {
            TypeInCell(d, g, c.col, row, c.typed);
            d.Click(IDOK);
        };
        if (c.steel) Run<CSteelSectionCatalogueDlg>(script);
        else Run<CLinerPlateCatalogueDlg>(script);
        EXPECT_TRUE(Messages().empty());
        for (int s = 0; s < kResultStages; ++s)
            EXPECT_EQ(g_ResultsValid[s], s >= c.firstCleared ? 0 : valid[s]) << "stage " << s;
        EXPECT_EQ((bool)doc.IsModified(), c.firstCleared < kResultStages);
        EXPECT_EQ((bool)doc.AreResultsComplete(), c.firstCleared == kResultStages);
    }
}

// A member deleted from under a limit-depth row leaves the row empty, and the rows after it stand
// after an empty row: the outer frame's results, printed with the table, wait for the
// recalculation, which names the row.
TEST_F(CatalogueDlgTest, AMemberDeletedFromALimitDepthRowClearsTheOuterFramesResults)
{
    for (LimitDepthRow& row : g_LimitDepthRows) row = LimitDepthRow{-1, -1, 0, 0, 0, 0};
    g_LimitDepthRows[0] = LimitDepthRow{1, 1, 1.0, 58.3, 61.3, 6.5};  // 3.2, H-125
    g_LimitDepthRows[1] = LimitDepthRow{2, -1, 0, 70.1, 72.0, 7.5};   // 4.0
    g_InputDone[InputPage::OuterFrame] = 1;
    for (int& valid : g_ResultsValid) valid = 1;
    Run<CLinerPlateCatalogueDlg>([](CDialogDriver& d, CInputGrid& g) {
        d.Focus(IDC_PAGE_GRID);
        g.SetCurrentCell(1, 2);
        d.Click(IDC_ROW_DELETE);
        d.Click(IDOK);
    });
    EXPECT_EQ(g_LimitDepthRows[0].linerPlate, -1);
    EXPECT_EQ(g_LimitDepthRows[1].linerPlate, 1);
    for (int s = 0; s < kResultStages; ++s) EXPECT_EQ(g_ResultsValid[s], 0) << "stage " << s;
    EXPECT_EQ(g_InputDone[InputPage::OuterFrame], 1);
    EXPECT_TRUE(doc.IsModified());
}

// A catalogue may hold numbers with more digits than its columns show (a file written elsewhere,
// an older catalogue). 登録 on a table left alone keeps each of them to its last digit: no member
// changes, no result is cleared, the project stays unmodified. A row moved by the row commands,
// and a copy of a row, keep the numbers of the row they show.
TEST_F(CatalogueDlgTest, NumbersWithDigitsTheTableDoesNotShowAreKept)
{
    AfxSetProgramFolder("");
    const CString shipped = AfxGetProgramFolder();
    AfxSetProgramFolder(m_folder.Path());
    for (const char* name : {"lp_data.bzi", "hk_data.bzi"}) ASSERT_TRUE(AfxCopyFile(shipped + name, File(name), FALSE));
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue() && doc.LoadSteelCatalogue());
    // Every number a little over what its column shows: 2.7 becomes 2.70000027.
    auto beyondShown = [](double& v) { v += v * 1e-7; };
    for (int i = 0; i < g_LinerPlateCount; ++i)
        for (double* v : {&g_LinerPlates[i].thickness, &g_LinerPlates[i].area, &g_LinerPlates[i].modulus,
                          &g_LinerPlates[i].inertia, &g_LinerPlates[i].radius})
            beyondShown(*v);
    for (int i = 0; i < g_SteelSectionCount; ++i) {
        SteelSection& s = g_SteelSections[i];
        for (double* v : {&s.height, &s.width, &s.webThickness, &s.flangeThickness, &s.area, &s.modulus, &s.inertia,
                          &s.radiusX, &s.radiusY, &s.plateWidth, &s.plateThickness, &s.holeDiameter, &s.plateLength,
                          &s.boltArea})
            beyondShown(*v);
    }
    testing_support::BuildRectangularRingProject();
    ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
    ASSERT_TRUE(doc.AreResultsComplete());
    doc.SetModifiedFlag(FALSE);
    const std::vector<LinerPlate> plates(g_LinerPlates, g_LinerPlates + g_LinerPlateCount);
    const std::vector<SteelSection> sections(g_SteelSections, g_SteelSections + g_SteelSectionCount);
    auto samePlate = [](const LinerPlate& a, const LinerPlate& b) {
        return a.thickness == b.thickness && a.area == b.area && a.modulus == b.modulus && a.inertia == b.inertia &&
               a.radius == b.radius;
    };
    auto sameSection = [](const SteelSection& a, const SteelSection& b) {
        return a.name == b.name && a.height == b.height && a.width == b.width && a.webThickness == b.webThickness &&
               a.flangeThickness == b.flangeThickness && a.area == b.area && a.modulus == b.modulus &&
               a.inertia == b.inertia && a.radiusX == b.radiusX && a.radiusY == b.radiusY &&
               a.plateWidth == b.plateWidth && a.plateThickness == b.plateThickness &&
               a.holeDiameter == b.holeDiameter && a.plateLength == b.plateLength &&
               a.boltsPerPlate == b.boltsPerPlate && a.boltArea == b.boltArea && a.boltSize == b.boltSize &&
               a.boltLength == b.boltLength;
    };

    EXPECT_EQ(Run<CLinerPlateCatalogueDlg>([](CDialogDriver& d, CInputGrid&) { d.Click(IDOK); }), IDOK);
    EXPECT_EQ(Run<CSteelSectionCatalogueDlg>([](CDialogDriver& d, CInputGrid&) { d.Click(IDOK); }), IDOK);
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(g_LinerPlateCount, (int)plates.size());
    for (size_t i = 0; i < plates.size(); ++i) EXPECT_TRUE(samePlate(g_LinerPlates[i], plates[i])) << "plate " << i;
    ASSERT_EQ(g_SteelSectionCount, (int)sections.size());
    for (size_t i = 0; i < sections.size(); ++i)
        EXPECT_TRUE(sameSection(g_SteelSections[i], sections[i])) << "section " << i;
    EXPECT_TRUE(doc.AreResultsComplete());
    EXPECT_FALSE(doc.IsModified());

    // The first row copied, a row inserted before it and deleted again, the second row deleted:
    // the copy follows the first row, the rest moves up a row.
    EXPECT_EQ(Run<CLinerPlateCatalogueDlg>([](CDialogDriver& d, CInputGrid& g) {
                  d.Focus(IDC_PAGE_GRID);
                  g.SetCurrentCell(2, 1);
                  d.Click(IDC_ROW_COPY);
                  d.Click(IDC_ROW_INSERT);
                  d.Click(IDC_ROW_DELETE);
                  g.SetCurrentCell(2, 3);
                  d.Click(IDC_ROW_DELETE);
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(g_LinerPlateCount, (int)plates.size());
    EXPECT_TRUE(samePlate(g_LinerPlates[0], plates[0]));
    EXPECT_TRUE(samePlate(g_LinerPlates[1], plates[0]));
    for (size_t i = 2; i < plates.size(); ++i) EXPECT_TRUE(samePlate(g_LinerPlates[i], plates[i])) << "plate " << i;
}
