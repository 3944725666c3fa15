// The reinforcement-joint page and its result dialog on a rectangular shaft with rings: the
// catalogue defaults on first opening, both tabs, the refused values with their tab and cell,
// the store with the joint checks, the deflection warning, 計算結果 storing first, a shaft
// without any ring; the results of the stored plates. The joint checks and positions are worked
// by hand from frame forces stored in the test.
#include <cstring>
#include <functional>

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
    // What the joint checks read, stored by hand in both sections: the 3 m × 4 m frame
    // (k = B / L = 0.75) under p = 24 kN/m² has the corner moment
    // M_b = −p L² (k² − k + 1) / 12 = −24 · 16 · 0.8125 / 12 = −26 kN·m/m, the moments
    // M_a = 22 and M_c = 1 at the middle of the long and the short side, the axial forces
    // p B / 2 = 36 (long side) and p L / 2 = 48 kN/m (short side), and the long side's design
    // moment max(|M_a|, |M_b|) = 26. The ring, one every 0.5 m with the catalogue's height and
    // inertia, takes half the axial force and half the bending. Four joints: at 1.0 and 2.0 m on
    // the long side and at 1.5 and 0.75 m on the short side, where M(x) = M_b + p x (side − x) / 2:
    //   long: −26 + 12 · 1 · 3 = 10 and −26 + 12 · 2 · 2 = 22, the larger 22;
    //   short: −26 + 12 · 1.5 · 1.5 = 1 and −26 + 12 · 0.75 · 2.25 = −5.75, the larger 5.75.
    // One ring at a joint: N_J = 0.5 · 36 · 0.5 = 9 kN and M_J = 0.5 · 22 · 0.5 = 5.5 kN·m on the
    // long side; N_J = 0.5 · 48 · 0.5 = 12 kN and M_J = 0.5 · 5.75 · 0.5 = 1.4375 kN·m on the short.
    void StoreHandFrameForces()
    {
        for (int i = 0; i < 2; ++i) {
            g_FrameDesignPressures[i] = 24.0;
            g_ClosedFormFrameForces[i] = ClosedFormFrameForces{22.0, -26.0, 1.0, 36.0, 48.0};
            OuterFrameResult& r = g_OuterFrameResults[i];
            r.ringHeight = Ring(i).height;
            r.ringInertia = Ring(i).inertia * 1e4 / g_OuterFrames[i].ringPitch;  // mm⁴ per m
            r.designMoment = 26.0;
            r.ringAxialShare = 0.5;
            r.ringBendingShare = 0.5;
        }
        g_JointCount = 4;
        g_JointPositionsLong[0] = 1000.0;
        g_JointPositionsLong[1] = 2000.0;
        g_JointPositionsShort[0] = 1500.0;
        g_JointPositionsShort[1] = 750.0;
    }
    const SteelSection& Ring(int section) { return g_SteelSections[g_OuterFrames[section].ringSection]; }
};

// The catalogue's joint of H-150: plate Bf 150, tf 12, bo 18 mm; 2 bolts a side (half of the
// plate's 4) of Ab 157 mm². Net plate area a_p = (150 − 2 · 18) · 12 = 1368 mm², ring height
// h = 150 mm, plate modulus Z = a_p (h + tf)² / (h + 2 tf) = 1368 · 162² / 174 = 206 332 mm³.
// Long side with the forces of StoreHandFrameForces, σHa 140 N/mm²:
//   N / (2 a_p σHa) + M / (Z σHa) = 9000 / (2 · 1368 · 140) + 5.5e6 / (206 332 · 140)
//   = 0.0235 + 0.1904 = 0.214;
//   bolts P = N / 2 + M / H = 4.5 + 5.5 / 0.15 = 41.17 kN, τ = 41 167 / (2 · 157) = 131.1 N/mm²,
//   over τa 80.
// H-200: plate 200, 12, 22; 4 bolts of 245 mm²: a_p = 156 · 12 = 1872, Z = 1872 · 212² / 224
//   = 375 603: 9000 / (2 · 1872 · 140) + 5.5e6 / (375 603 · 140) = 0.0172 + 0.1046 = 0.122;
//   P = 4.5 + 5.5 / 0.2 = 32 kN, τ = 32 000 / (4 · 245) = 32.7 N/mm².
// Deflection of the H-150 ring (I = 1620 cm⁴ every 0.5 m: 3.24e7 mm⁴ per m, E = 2.0e5 N/mm²):
//   5 p L⁴ / (384 E I) − β M_d L² / (8 E I)
//   = 5 · 0.024 · 4000⁴ / (384 · 2e5 · 3.24e4) − 0.5 · 26 000 · 4000² / (8 · 2e5 · 3.24e4)
//   = 12.346 − 4.012 = 8.333 mm, under L / 200 = 20 mm: no warning.
TEST_F(JointPageTest, FirstOpeningShowsTheCatalogueJointsAndStoresThemAfterTheBoltTabIsSeen)
{
    StoreHandFrameForces();
    ASSERT_EQ(1620.0, Ring(0).inertia);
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
    const JointPlateCheck& plate = g_JointPlateChecks[0];
    EXPECT_NEAR(10.0, plate.longSideMoments[0], 1e-9);
    EXPECT_NEAR(22.0, plate.longSideMoments[1], 1e-9);
    EXPECT_NEAR(1.0, plate.shortSideMoments[0], 1e-9);
    EXPECT_NEAR(-5.75, plate.shortSideMoments[1], 1e-9);
    EXPECT_NEAR(5.75, plate.maxSideMoment[1], 1e-9);
    EXPECT_NEAR(9.0, plate.jointAxialForce[0], 1e-9);
    EXPECT_NEAR(5.5, plate.jointMoment[0], 1e-9);
    EXPECT_NEAR(206332.14, plate.jointPlateModulus[0], 0.01);
    EXPECT_NEAR(0.214, plate.jointRatio[0], 1e-9);
    EXPECT_NEAR(0.122, g_JointPlateChecks[1].jointRatio[0], 1e-9);
    EXPECT_NEAR(41.1667, g_JointBoltChecks[0].boltForce[0], 1e-4);
    EXPECT_NEAR(131.1, g_JointBoltChecks[0].boltShearStress[0], 1e-9);
    EXPECT_EQ(0, g_JointBoltChecks[0].boltOk[0]);
    EXPECT_NEAR(32.7, g_JointBoltChecks[1].boltShearStress[0], 1e-9);
    EXPECT_EQ(1, g_JointBoltChecks[1].boltOk[0]);
    EXPECT_NEAR(8.333, plate.ringDeflection, 1e-3);
    EXPECT_NEAR(20.0, plate.allowableDeflection, 1e-9);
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
        // Ｂf exactly 2 ｂo leaves no net width, as the message says; a tenth of a millimetre does.
        {Dlg::kPlateTab, 8, "75", 6, "継手板の有効断面積 ＜ ０ となっています。\nＢf - 2 ｂo ＞ ０ の範囲で入力してください。"},
        {Dlg::kPlateTab, 8, "74.9", 0, nullptr},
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

// With the neutral axis the pair of plates counts with its own inertia, about the ring axis:
// area 2 a_p = 2736 mm²; Z = 2 ((Bf − 2 bo) tf³ / 12 + a_p ((h + tf) / 2)²) / (h / 2 + tf)
// = 2 (114 · 12³ / 12 + 1368 · 81²) / 87 = 2 (16 416 + 8 975 448) / 87 = 206 710 mm³; long side
// 9000 / (2 · 1368 · 140) + 5.5e6 / (206 710 · 140) = 0.0235 + 0.1900 = 0.214.
// The joints proposed again: M(x) = 0 where x = side / 2 − √(side² / 4 − 2 |M_b| / p), from the
// corner; they move onto the bolt holes, 157 mm apart and 33 mm off the corner (typeⅠ):
//   long: 2 − √(4 − 52 / 24) = 0.64599 m; (645.99 − 33) / 157 = 3.904 → 4 holes: 4 · 157 + 33 = 661;
//   short: 1.5 − √(2.25 − 52 / 24) = 1.21132 m; (1211.32 − 33) / 157 = 7.505 → 8: 1289 mm.
TEST_F(JointPageTest, TheNeutralAxisAloneIsAChangeAndRerunsTheChecks)
{
    StoreHandFrameForces();
    ASSERT_EQ(CornerType::TypeI, g_CornerType);
    for (JointPlateCheck& c : g_JointPlateChecks) c = JointPlateCheck{};
    for (JointPosition& p : g_JointPositions) p = JointPosition{};
    doc.SetModifiedFlag(FALSE);
    Run([&](CDialogDriver& d, Dlg&) {
        d.Pick(Dlg::IDC_NEUTRAL_AXIS, 1);
        d.Click(IDOK);
    });
    for (int i = 0; i < g_OuterFrameCount; ++i) EXPECT_EQ(1, g_JointPlates[i].neutralAxis);
    EXPECT_TRUE(doc.IsModified());
    const JointPlateCheck& plate = g_JointPlateChecks[0];
    EXPECT_NEAR(2736.0, plate.jointPlateArea[0], 1e-9);
    EXPECT_NEAR(206709.52, plate.jointPlateModulus[0], 0.01);
    EXPECT_NEAR(0.214, plate.jointRatio[0], 1e-9);
    // Both sections carry the same forces, so both get the same joints.
    for (int i = 0; i < g_OuterFrameCount; ++i) {
        SCOPED_TRACE(i);
        const JointPosition& p = g_JointPositions[i];
        EXPECT_EQ(0, p.onMidSide[0]);
        EXPECT_EQ(0, p.onMidSide[1]);
        EXPECT_NEAR(645.99, p.rootPosition[0], 0.01);
        EXPECT_NEAR(1211.32, p.rootPosition[1], 0.01);
        EXPECT_EQ(4.0, p.roundedPitchCount[0]);
        EXPECT_EQ(8.0, p.roundedPitchCount[1]);
        EXPECT_NEAR(661.0, p.jointPosition[0], 1e-9);
        EXPECT_NEAR(1289.0, p.jointPosition[1], 1e-9);
    }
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
// The H-150 plate made 120 mm wide: a_p = (120 − 2 · 18) · 12 = 1008 mm²,
// Z = 1008 · 162² / 174 = 152 034 mm³; short side 12 000 / (2 · 1008 · 140)
// + 1.4375e6 / (152 034 · 140) = 0.0425 + 0.0675 = 0.110.
TEST_F(JointPageTest, ResultsStoreThePageFirstAndShowTheStoredChecks)
{
    StoreHandFrameForces();
    doc.SetModifiedFlag(FALSE);
    g_ResultsValid[ResultStage::Joints] = 0;
    int opened = 0;
    UI().OnDialog(ResultDlg::IDD, [&](CDialogDriver& d) {
        ++opened;
        auto* results = dynamic_cast<ResultDlg*>(d.Root());
        ASSERT_NE(nullptr, results);
        CInputGrid& g = results->m_Grid;
        EXPECT_EQ(CString("120.0"), CellText(g, 2, 2));
        // Already stored when the dialog opens, with their checks: the dialog's own are the same.
        EXPECT_DOUBLE_EQ(120.0, g_JointPlates[0].width);
        EXPECT_NEAR(0.110, g_JointPlateChecks[0].jointRatio[1], 1e-9);
        EXPECT_EQ(0, std::memcmp(g_JointPlateChecks, results->m_plateChecks, sizeof results->m_plateChecks));
        EXPECT_EQ(CString("0.110"), CellText(g, 10, 2));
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
