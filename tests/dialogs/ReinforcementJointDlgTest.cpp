// The reinforcement-joint page and its result dialog on a rectangular shaft with rings: the
// catalogue defaults on first opening, both tabs, the refused values with their tab and cell,
// the store with the joint checks, the deflection warning, 計算結果 storing first, a shaft
// without any ring; the results of the stored plates.
#include <cstring>
#include <functional>

#include "calc/Mevanto.h"
#include "dialogs/ReinforcementJointDlg.h"
#include "dialogs/ReinforcementJointResultDlg.h"
#include "tests/dialogs/ResultProjectFixture.h"
#include "tests/support/SampleProjects.h"
#include "ui/DialogLayout.h"

using testing_support::BuildRectangularRingProject;

namespace {

using Dlg = CReinforcementJointDlg;
using ResultDlg = CReinforcementJointResultDlg;
constexpr int kRow0 = Dlg::kFirstRow;

class JointPageTest : public RingPageTest<Dlg> {
protected:
    // The joint checks the library gives for the stored joints.
    static void LibraryChecks(JointPlateCheck* plates, JointBoltCheck* bolts)
    {
        JointPlate p[kMaxOuterFrames];
        JointBolts b[kMaxOuterFrames];
        std::copy(g_JointPlates, g_JointPlates + kMaxOuterFrames, p);
        std::copy(g_JointBolts, g_JointBolts + kMaxOuterFrames, b);
        CalcTugitebu(g_OuterFrameCount, g_OuterFrames, &g_DesignConditions, g_FrameDesignPressures, g_JointCount,
                     g_JointPositionsLong, g_JointPositionsShort, p, b, g_OuterFrameResults, g_ClosedFormFrameForces,
                     plates, bolts);
    }
    const SteelSection& Ring(int section) { return g_SteelSections[g_OuterFrames[section].ringSection]; }
};

TEST_F(JointPageTest, FirstOpeningShowsTheCatalogueJointsAndStoresThemAfterTheBoltTabIsSeen)
{
    for (JointPlate& p : g_JointPlates) p = JointPlate{};
    for (JointBolts& b : g_JointBolts) b = JointBolts{};
    g_ResultsValid[ResultStage::Joints] = 0;
    for (JointPlateCheck& c : g_JointPlateChecks) c = JointPlateCheck{};
    Messages();
    const int end = Run([&](CDialogDriver& d, Dlg& page) {
        CInputGrid& g = page.m_Grid;
        EXPECT_EQ(9, g.GetColCount());
        EXPECT_EQ(Printed("%6.1f", Ring(0).plateWidth * 10), CellText(g, 6, kRow0));
        EXPECT_EQ(Printed("%6.1f", Ring(1).holeDiameter * 10), CellText(g, 8, kRow0 + 1));
        EXPECT_EQ(CString("H-150"), CellText(g, 4, kRow0));
        EXPECT_EQ(CString("幅\nＢf(mm)"), CellText(g, 6, 1));
        int col = 0, row = 0;
        g.GetCurrentCell(&col, &row);
        EXPECT_EQ(6, col);
        EXPECT_EQ(kRow0, row);
        EXPECT_EQ(CString(" 補強材継手部ﾃﾞｰﾀを表示"), HintOf(d));  // the tabs have the focus
        d.Focus(IDC_PAGE_GRID);
        EXPECT_EQ(CString(" 入力範囲 ： 0.1 ～ 999.9"), HintOf(d));
        // The bolts were never shown: their count is still 0 and refused; the bolt tab opens.
        d.Click(IDOK);
        ASSERT_FALSE(d.Ended());
        EXPECT_EQ(Dlg::kBoltTab, page.m_Tab.GetCurSel());
        EXPECT_EQ(8, g.GetColCount());
        EXPECT_EQ(Printed("%.0f", Ring(0).boltsPerPlate / 2), CellText(g, 6, kRow0));
        EXPECT_EQ(Printed("%10.1f", Ring(0).boltArea * 100), CellText(g, 7, kRow0));
        ExpectCurrentCell(g, 6, kRow0);
        EXPECT_EQ(CString(" 入力範囲 ： 1 ～ 99"), HintOf(d));
        d.Click(IDOK);
    });
    ASSERT_EQ(InputDlgResult::Ok, end);
    const std::vector<CString> shown = Messages();
    ASSERT_GE(shown.size(), 1u);
    EXPECT_EQ(CString("不正な入力があります。\n\"ﾎﾞﾙﾄ本数\" は 1 ～ 99 の範囲で入力してください。"), shown[0]);
    for (int i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(Ring(i).plateWidth * 10, g_JointPlates[i].width) << i;
        EXPECT_EQ(Ring(i).boltsPerPlate / 2, g_JointBolts[i].boltCount) << i;
        EXPECT_DOUBLE_EQ(Ring(i).boltArea * 100, g_JointBolts[i].boltArea) << i;
    }
    JointPlateCheck plates[kMaxOuterFrames];
    JointBoltCheck bolts[kMaxOuterFrames];
    LibraryChecks(plates, bolts);
    EXPECT_EQ(0, std::memcmp(plates, g_JointPlateChecks, sizeof plates));
    EXPECT_EQ(0, std::memcmp(bolts, g_JointBoltChecks, sizeof bolts));
    EXPECT_EQ(1, g_ResultsValid[ResultStage::Joints]);
    EXPECT_EQ(1, g_InputDone[InputPage::ReinforcementJoints]);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(JointPageTest, RefusedValuesOpenTheirTabOnTheirCell)
{
    struct Case {
        int tab, col;
        const char* text;
        int focusCol;
        const char* message;  // null: accepted
    } cases[] = {
        {Dlg::kPlateTab, 6, "0.05", 6, "\"継手板幅 Ｂf\" は 0.1 ～ 999.9 の範囲で入力してください。"},
        {Dlg::kPlateTab, 7, "1000", 7, "\"継手板厚 ｔf\" は 0.1 ～ 999.9 の範囲で入力してください。"},
        {Dlg::kPlateTab, 8, "0", 8, "\"ﾎﾞﾙﾄ孔径 ｂo\" は 0.1 ～ 999.9 の範囲で入力してください。"},
        {Dlg::kPlateTab, 8, "75.1", 6, "継手板の有効断面積 ＜ ０ となっています。\nＢf - 2 ｂo ＞ ０ の範囲で入力してください。"},
        {Dlg::kPlateTab, 8, "75", 0, nullptr},  // Ｂf exactly 2 ｂo
        {Dlg::kBoltTab, 6, "0", 6, "\"ﾎﾞﾙﾄ本数\" は 1 ～ 99 の範囲で入力してください。"},
        {Dlg::kBoltTab, 7, "0", 7, "\"有効断面積 Ａb\" は 0.001 ～ 99999.9 の範囲で入力してください。"},
        {Dlg::kBoltTab, 7, "99999.9", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        UseRecalculatedProject(BuildRectangularRingProject);
        const ProjectModel before = g_ProjectModel;
        Messages();
        const int end = Run([&](CDialogDriver& d, Dlg& page) {
            // The failing value in the second section, typed on the other tab than the one left
            // shown, so that the refusal has to bring its tab back.
            if (c.tab == Dlg::kBoltTab) d.Pick(Dlg::IDC_TAB, Dlg::kBoltTab);
            TypeInCell(d, page.m_Grid, c.col, kRow0 + 1, c.text);
            d.Pick(Dlg::IDC_TAB, c.tab == Dlg::kBoltTab ? Dlg::kPlateTab : Dlg::kBoltTab);
            d.Click(IDOK);
            if (!c.message) return;
            ASSERT_FALSE(d.Ended());
            EXPECT_EQ(c.tab, page.m_Tab.GetCurSel());
            EXPECT_EQ(c.tab, page.m_Grid.m_nTabIndex);
            ExpectCurrentCell(page.m_Grid, c.focusCol, kRow0 + 1);
            d.Close();
        });
        const std::vector<CString> shown = Messages();
        if (!c.message) {
            EXPECT_EQ(InputDlgResult::Ok, end);
            continue;
        }
        ASSERT_EQ(1u, shown.size());
        EXPECT_EQ(CString("不正な入力があります。\n") + c.message, shown[0]);
        EXPECT_EQ(InputDlgResult::Cancel, end);
        EXPECT_EQ(0, std::memcmp(before.jointPlates, g_JointPlates, sizeof g_JointPlates));
        EXPECT_EQ(0, std::memcmp(before.jointBolts, g_JointBolts, sizeof g_JointBolts));
    }
}

TEST_F(JointPageTest, TheNeutralAxisAloneIsAChangeAndRerunsTheChecks)
{
    for (JointPlateCheck& c : g_JointPlateChecks) c = JointPlateCheck{};
    for (JointPosition& p : g_JointPositions) p = JointPosition{};
    doc.SetModifiedFlag(FALSE);
    Run([&](CDialogDriver& d, Dlg&) {
        d.Pick(Dlg::IDC_NEUTRAL_AXIS, 1);
        d.Click(IDOK);
    });
    for (int i = 0; i < g_OuterFrameCount; ++i) EXPECT_EQ(1, g_JointPlates[i].neutralAxis);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_NE(0.0, g_JointPlateChecks[0].jointRatio[0]);
    JointPlateCheck plates[kMaxOuterFrames];
    JointBoltCheck bolts[kMaxOuterFrames];
    LibraryChecks(plates, bolts);
    EXPECT_EQ(0, std::memcmp(plates, g_JointPlateChecks, sizeof plates));
    // The joint positions are proposed again after the checks.
    JointPosition positions[kMaxOuterFrames] = {};
    CalcTugitebuPos(g_CornerType, g_OuterFrameCount, g_OuterFrames, &g_DesignConditions, g_FrameDesignPressures,
                    g_ClosedFormFrameForces, positions);
    EXPECT_NE(0.0, g_JointPositions[0].jointPosition[0]);
    EXPECT_EQ(0, std::memcmp(positions, g_JointPositions, sizeof positions));
}

TEST_F(JointPageTest, AnUnchangedPageRecomputesOnlyInvalidResults)
{
    for (int valid : {1, 0}) {
        SCOPED_TRACE(valid);
        g_ResultsValid[ResultStage::Joints] = valid;
        g_InputDone[InputPage::ReinforcementJoints] = 0;
        for (JointPlateCheck& c : g_JointPlateChecks) c = JointPlateCheck{};
        doc.SetModifiedFlag(FALSE);
        EXPECT_EQ(InputDlgResult::Previous, Run([&](CDialogDriver& d, Dlg&) { d.Click(IDC_PAGE_PREV); }));
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(1, g_InputDone[InputPage::ReinforcementJoints]);
        EXPECT_EQ(1, g_ResultsValid[ResultStage::Joints]);
        EXPECT_EQ(valid == 0, g_JointPlateChecks[0].allowableDeflection != 0.0);
    }
}

TEST_F(JointPageTest, ARingThatBendsTooFarIsToldAndThePageStillCloses)
{
    // Rings far apart on a long side bend more than the side's length / 200 allows.
    UseRecalculatedProject([] {
        BuildRectangularRingProject();
        g_DesignConditions.longSide = 9.0;
        g_OuterFrames[1].ringPitch = 2.0;
    });
    g_ResultsValid[ResultStage::Joints] = 0;
    Messages();
    EXPECT_EQ(InputDlgResult::Ok, Run([&](CDialogDriver& d, Dlg&) { d.Click(IDOK); }));
    std::vector<CString> expected;
    for (int i = 0; i < g_OuterFrameCount; ++i) {
        if (!(g_JointPlateChecks[i].ringDeflection > g_JointPlateChecks[i].allowableDeflection)) continue;
        CString text;
        text.Format("%d段目の外枠において、たわみ量の判定でエラーになりました。\n切梁等の支保部材の検討が必要になります。", i + 1);
        expected.push_back(text);
    }
    ASSERT_FALSE(expected.empty()) << "the project must have a ring that bends too far";
    EXPECT_EQ(expected, Messages());
    EXPECT_EQ((UINT)MB_OK, LastBox().Buttons());
}

// 計算結果 stores the page's checked values with their joint checks before it opens the result
// dialog, so that its tables (the deflection tab reads the stored checks) show one set of
// results; Cancel afterwards does not take the store back. A refused value opens nothing.
TEST_F(JointPageTest, ResultsStoreThePageFirstAndShowTheStoredChecks)
{
    doc.SetModifiedFlag(FALSE);
    g_ResultsValid[ResultStage::Joints] = 0;
    int opened = 0;
    UI().OnDialog(ResultDlg::IDD, [&](CDialogDriver& d) {
        ++opened;
        auto* results = dynamic_cast<ResultDlg*>(d.Root());
        ASSERT_NE(nullptr, results);
        CInputGrid& g = results->m_Grid;
        EXPECT_EQ(CString("120.0"), CellText(g, 2, 2));
        // Already stored when the dialog opens, with the checks the library gives for them.
        EXPECT_DOUBLE_EQ(120.0, g_JointPlates[0].width);
        JointPlateCheck pc[kMaxOuterFrames];
        JointBoltCheck bc[kMaxOuterFrames];
        LibraryChecks(pc, bc);
        EXPECT_EQ(0, std::memcmp(pc, g_JointPlateChecks, sizeof pc));
        EXPECT_EQ(0, std::memcmp(pc, results->m_plateChecks, sizeof pc));
        EXPECT_EQ(Printed("%6.3f", pc[0].jointRatio[1]), CellText(g, 10, 2));
        EXPECT_EQ(5, g.GetFixedColCount());
        d.Click(IDOK);
    });
    const int end = Run([&](CDialogDriver& d, Dlg& page) {
        TypeInCell(d, page.m_Grid, 6, kRow0, "120");
        d.Click(Dlg::IDC_RESULTS);
        d.Close();
    });
    EXPECT_EQ(1, opened);
    EXPECT_EQ(InputDlgResult::Cancel, end);
    EXPECT_TRUE(Messages().empty());  // no deflection warning from 計算結果
    EXPECT_DOUBLE_EQ(120.0, g_JointPlates[0].width);
    EXPECT_EQ(1, g_ResultsValid[ResultStage::Joints]);
    EXPECT_EQ(1, g_InputDone[InputPage::ReinforcementJoints]);
    EXPECT_TRUE(doc.IsModified());

    // A value the page refuses: its message, nothing stored, no result dialog.
    doc.SetModifiedFlag(FALSE);
    const ProjectModel before = g_ProjectModel;
    Run([&](CDialogDriver& d, Dlg& page) {
        TypeInCell(d, page.m_Grid, 7, kRow0, "1000");
        d.Click(Dlg::IDC_RESULTS);
        d.Close();
    });
    EXPECT_EQ(1, opened);
    EXPECT_EQ(std::vector<CString>{"不正な入力があります。\n\"継手板厚 ｔf\" は 0.1 ～ 999.9 の範囲で入力してください。"},
              Messages());
    EXPECT_EQ(0, std::memcmp(before.jointPlates, g_JointPlates, sizeof g_JointPlates));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(JointPageTest, ResultTablesMarkEachSideAndTheirFixedColumnsFollowTheTabs)
{
    // The second section without a ring; the first's long-side bolts and short-side plate fail.
    g_OuterFrames[1].ringSection = -1;
    g_JointPlates[0].width = 60.0;
    g_JointPlates[0].holeDiameter = 20.0;
    g_JointBolts[0].boltArea = 5.0;
    UI().OnDialog(ResultDlg::IDD, [&](CDialogDriver& d) {
        auto* results = dynamic_cast<ResultDlg*>(d.Root());
        ASSERT_NE(nullptr, results);
        CInputGrid& g = results->m_Grid;
        const JointPlateCheck& pc = results->m_plateChecks[0];
        const JointBoltCheck& bc = results->m_boltChecks[0];
        EXPECT_EQ(pc.jointOk[0] ? 0 : 1, g.GetCellMark(7, 2));
        EXPECT_EQ(pc.jointOk[1] ? 0 : 1, g.GetCellMark(10, 2));
        EXPECT_EQ(0, g.GetCellMark(5, 2));
        for (int c = 2; c < 11; ++c) EXPECT_EQ(CString(), CellText(g, c, 3)) << c;
        EXPECT_EQ(CString(" 補強材継手部の断面検討結果を表示"), HintOf(d));

        d.Pick(ResultDlg::IDC_TAB, ResultDlg::kBoltTab);
        EXPECT_EQ(4, g.GetFixedColCount());
        EXPECT_EQ(CString(" 継手用ﾎﾞﾙﾄの断面検討結果を表示"), HintOf(d));
        EXPECT_EQ(Printed("%9.1f", bc.boltShearStress[0]), CellText(g, 6, 2));
        EXPECT_EQ(bc.boltOk[0] ? 0 : 1, g.GetCellMark(6, 2));
        EXPECT_EQ(bc.boltOk[1] ? 0 : 1, g.GetCellMark(7, 2));
        EXPECT_EQ(1, g.GetCellMark(6, 2) + g.GetCellMark(7, 2) > 0 ? 1 : 0);
        d.Pick(ResultDlg::IDC_TAB, ResultDlg::kPlateTab);
        EXPECT_EQ(4, g.GetFixedColCount());

        d.Pick(ResultDlg::IDC_TAB, ResultDlg::kDeflectionTab);
        EXPECT_EQ(CString("たわみ量の断面検討結果を表示"), HintOf(d));
        EXPECT_EQ(4, g.GetColCount());
        EXPECT_EQ(Printed("%6.1f", pc.ringDeflection), CellText(g, 2, 2));
        EXPECT_EQ(pc.ringDeflection > pc.allowableDeflection ? 1 : 0, g.GetCellMark(2, 2));
        EXPECT_EQ(CString("----"), CellText(g, 2, 3));
        EXPECT_EQ(CString("----"), CellText(g, 3, 3));
        d.Pick(ResultDlg::IDC_TAB, ResultDlg::kPlateTab);
        EXPECT_EQ(2, g.GetFixedColCount());  // 4 is refused while the table has 4 columns
        EXPECT_EQ(11, g.GetColCount());
        d.Click(IDOK);
    });
    Run([&](CDialogDriver& d, Dlg&) {
        d.Click(Dlg::IDC_RESULTS);
        d.Close();
    });
}

TEST_F(JointPageTest, DefaultsReplaceTheShownTabOnly)
{
    Run([&](CDialogDriver& d, Dlg& page) {
        CInputGrid& g = page.m_Grid;
        TypeInCell(d, g, 6, kRow0, "99");
        d.Click(Dlg::IDC_DEFAULTS);
        EXPECT_EQ(Printed("%6.1f", Ring(0).plateWidth * 10), CellText(g, 6, kRow0));
        EXPECT_EQ(150.0, page.m_plates[0].width);  // the members follow at the next read
        d.Pick(Dlg::IDC_TAB, Dlg::kBoltTab);
        EXPECT_EQ(Ring(0).plateWidth * 10, page.m_plates[0].width);
        EXPECT_EQ(CString("4"), CellText(g, 6, kRow0));  // the stored bolts, not the defaults
        EXPECT_EQ(CString(" 継手用ﾎﾞﾙﾄﾃﾞｰﾀを表示"), HintOf(d));
        d.Close();
    });
}

TEST_F(JointPageTest, AShaftWithoutRingsClosesTheJointPageAtOnce)
{
    for (OuterFrame& f : g_OuterFrames) f.ringSection = -1;
    const ProjectModel before = g_ProjectModel;
    Messages();
    Dlg dlg;
    dlg.SetDocument(&doc);
    EXPECT_EQ(InputDlgResult::Cancel, (int)dlg.DoModal());
    const std::vector<CString> shown = Messages();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(CString("外枠部材に補強ﾘﾝｸﾞが使用されていません！！"), shown[0]);
    EXPECT_EQ(0, std::memcmp(before.jointPlates, g_JointPlates, sizeof g_JointPlates));
    EXPECT_EQ(before.inputDone[InputPage::ReinforcementJoints], g_InputDone[InputPage::ReinforcementJoints]);
}

TEST_F(JointPageTest, ConventionalUnitsShowTheCatalogueJointsInCentimetres)
{
    g_UnitSystem = UnitSystem::Conventional;
    for (JointPlate& p : g_JointPlates) p = JointPlate{};
    for (JointBolts& b : g_JointBolts) b = JointBolts{};
    Run([&](CDialogDriver& d, Dlg& page) {
        CInputGrid& g = page.m_Grid;
        EXPECT_EQ(CString("板厚\nｔf(cm)"), CellText(g, 7, 1));
        EXPECT_EQ(Printed("%6.2f", Ring(0).plateThickness), CellText(g, 7, kRow0));
        d.Pick(Dlg::IDC_TAB, Dlg::kBoltTab);
        EXPECT_EQ(CString("有効断面積\nＡb(cm^2/本)"), CellText(g, 7, 0));
        EXPECT_EQ(Printed("%10.3f", Ring(1).boltArea), CellText(g, 7, kRow0 + 1));
        d.Close();
    });
}

TEST_F(JointPageTest, GrowingThePageStretchesTheTableAndMovesTheButtons)
{
    Run([&](CDialogDriver& d, Dlg& page) {
        const CRect ok0 = GetCtrlRect(d.Item(IDOK)), axis0 = GetCtrlRect(d.Item(Dlg::IDC_NEUTRAL_AXIS));
        const CRect grid0 = GetCtrlRect(&page.m_Grid);
        CRect window;
        page.GetWindowRect(&window);
        d.Resize(window.Width() + 80, window.Height() + 40);
        const CRect ok = GetCtrlRect(d.Item(IDOK)), axis = GetCtrlRect(d.Item(Dlg::IDC_NEUTRAL_AXIS));
        EXPECT_EQ(ok0.left + 80, ok.left);
        EXPECT_EQ(ok0.top + 40, ok.top);
        EXPECT_EQ(axis0.left, axis.left);
        EXPECT_EQ(axis0.top + 40, axis.top);
        EXPECT_EQ(grid0.Width() + 80, GetCtrlRect(&page.m_Grid).Width());
        EXPECT_EQ(grid0.Height() + 40, GetCtrlRect(&page.m_Grid).Height());
        d.Close();
    });
}

}  // namespace
