// The joint-position page on a rectangular shaft with rings: what it shows, the joint count
// changed back and forth with typed values kept, the store and its flags, the refused positions
// in both unit systems with their message and cell, joints that do not stand inside their
// sides, the automatic positions.
#include <functional>

#include <cmath>

#include "calc/Enums.h"
#include "calc/Mevanto.h"
#include "dialogs/ReinforcementJointPositionDlg.h"
#include "model/JointSides.h"
#include "stages/JointStages.h"
#include "stages/OuterFrameStages.h"
#include "tests/dialogs/ResultProjectFixture.h"
#include "tests/support/SampleProjects.h"

using testing_support::BuildRectangularRingProject;

namespace {

using Dlg = CReinforcementJointPositionDlg;

class JointPositionPageTest : public RingPageTest<Dlg> {};

TEST_F(JointPositionPageTest, ShowsTheStoredJointsWithTheirHints)
{
    Run([&](CDialogDriver& d, Dlg& page) {
        CInputGrid& g = page.m_Grid;
        EXPECT_EQ(CString("4"), d.Text(Dlg::IDC_JOINT_COUNT));
        EXPECT_EQ(3, g.GetRowCount());
        EXPECT_EQ(CString("長径方向\nx(mm)"), CellText(g, 1, 0));
        EXPECT_EQ(CString("1000.0"), CellText(g, 1, 2));
        EXPECT_EQ(CString("750.0"), CellText(g, 2, 1));
        EXPECT_EQ(CString("+6.1f"), g_JointPositionFormat);
        d.Focus(Dlg::IDC_JOINT_COUNT);
        EXPECT_EQ(CString(" 入力範囲 ： 4, 6, 8"), HintOf(d));
        d.Focus(IDC_PAGE_GRID);
        EXPECT_EQ(CString(" 入力範囲 ： 1.0 ～ 9999.9"), HintOf(d));
        EXPECT_TRUE(d.Item(Dlg::IDC_AUTO_POSITION)->IsWindowEnabled());
        d.Close();
    });
    g_CornerType = CornerType::TypeII;
    g_UnitSystem = UnitSystem::Conventional;
    Run([&](CDialogDriver& d, Dlg& page) {
        EXPECT_FALSE(d.Item(Dlg::IDC_AUTO_POSITION)->IsWindowEnabled());
        EXPECT_EQ(CString("+6.2f"), g_JointPositionFormat);
        EXPECT_EQ(CString("短径方向\ny(cm)"), CellText(page.m_Grid, 2, 0));
        EXPECT_EQ(CString("1000.00"), CellText(page.m_Grid, 1, 1));
        d.Close();
    });
}

TEST_F(JointPositionPageTest, TypedValuesSurviveCountChangesButFourJointsStoreTwoOfEach)
{
    doc.SetModifiedFlag(FALSE);
    const int end = Run([&](CDialogDriver& d, Dlg& page) {
        CInputGrid& g = page.m_Grid;
        d.Pick(Dlg::IDC_JOINT_COUNT, 2);  // 8
        ASSERT_EQ(5, g.GetRowCount());
        TypeInCell(d, g, 1, 3, "1200");
        TypeInCell(d, g, 2, 4, "800");
        d.Pick(Dlg::IDC_JOINT_COUNT, 1);  // 6: rows 3 and 4 have no y cell
        EXPECT_EQ(5, g.GetRowCount());
        EXPECT_EQ(CString("1200.0"), CellText(g, 1, 3));
        EXPECT_EQ(CString(), CellText(g, 2, 4));
        EXPECT_EQ((int)GridCellType::Skip, g.GetCellType(2, 4));
        d.Pick(Dlg::IDC_JOINT_COUNT, 0);  // 4
        EXPECT_EQ(3, g.GetRowCount());
        d.Pick(Dlg::IDC_JOINT_COUNT, 2);  // 8 again: what was typed comes back
        EXPECT_EQ(CString("1200.0"), CellText(g, 1, 3));
        EXPECT_EQ(CString("800.0"), CellText(g, 2, 4));
        d.Pick(Dlg::IDC_JOINT_COUNT, 0);
        d.Click(IDOK);
    });
    EXPECT_EQ(InputDlgResult::Ok, end);
    EXPECT_EQ(4, g_JointCount);
    const double longs[4] = {1000, 1000, 0, 0}, shorts[4] = {750, 750, 0, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(longs[i], g_JointPositionsLong[i]) << i;
        EXPECT_EQ(shorts[i], g_JointPositionsShort[i]) << i;
    }
    // Nothing differed from what was stored: no change, the joint results stay valid.
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(1, g_ResultsValid[ResultStage::Joints]);
    EXPECT_EQ(1, g_InputDone[InputPage::JointPositions]);
}

TEST_F(JointPositionPageTest, SixJointsStoreFourLongAndTwoShortPositions)
{
    g_JointPositionsShort[2] = 99.0;  // left over from an older layout
    g_InputDone[InputPage::JointPositions] = 0;
    const int end = Run([&](CDialogDriver& d, Dlg& page) {
        d.Pick(Dlg::IDC_JOINT_COUNT, 1);
        TypeInCell(d, page.m_Grid, 1, 3, "1500");
        TypeInCell(d, page.m_Grid, 1, 4, "1600.5");
        d.Click(IDC_PAGE_NEXT);
    });
    EXPECT_EQ(InputDlgResult::Next, end);
    EXPECT_EQ(6, g_JointCount);
    const double longs[4] = {1000, 1000, 1500, 1600.5}, shorts[4] = {750, 750, 0, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(longs[i], g_JointPositionsLong[i]) << i;
        EXPECT_EQ(shorts[i], g_JointPositionsShort[i]) << i;
    }
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(0, g_ResultsValid[ResultStage::Joints]);
    EXPECT_EQ(1, g_ResultsValid[ResultStage::OuterFrame]);
    EXPECT_EQ(1, g_InputDone[InputPage::JointPositions]);
}

TEST_F(JointPositionPageTest, PositionsOutsideTheRangeOfTheUnitSystemAreRefused)
{
    struct Case {
        int unit;
        int col, row;
        const char* text;
        bool accepted;
    } cases[] = {
        {UnitSystem::SI, 1, 1, "0.5", false},    {UnitSystem::SI, 1, 2, "1.0", true},
        {UnitSystem::SI, 2, 2, "9999.9", true},  {UnitSystem::SI, 2, 1, "10000", false},
        {UnitSystem::SI, 2, 2, "0", false},      {UnitSystem::Conventional, 1, 1, "0.09", false},
        {UnitSystem::Conventional, 1, 2, "0.1", true}, {UnitSystem::Conventional, 2, 1, "999.99", true},
        {UnitSystem::Conventional, 2, 2, "1000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        UseRecalculatedProject(BuildRectangularRingProject);
        // Sides that hold every position of the range.
        g_DesignConditions.longSide = g_DesignConditions.shortSide = 10.0;
        g_UnitSystem = c.unit;
        if (c.unit == UnitSystem::Conventional) {
            for (double& x : g_JointPositionsLong) x /= 10;
            for (double& x : g_JointPositionsShort) x /= 10;
        }
        Messages();
        const ProjectModel before = g_ProjectModel;
        const int end = Run([&](CDialogDriver& d, Dlg& page) {
            TypeInCell(d, page.m_Grid, c.col, c.row, c.text);
            d.Click(IDOK);
            if (c.accepted) return;
            EXPECT_FALSE(d.Ended());
            ExpectCurrentCell(page.m_Grid, c.col, c.row);
            d.Close();
        });
        const std::vector<CString> shown = Messages();
        if (c.accepted) {
            EXPECT_EQ(InputDlgResult::Ok, end);
            EXPECT_TRUE(shown.empty());
            continue;
        }
        EXPECT_EQ(InputDlgResult::Cancel, end);
        ASSERT_EQ(1u, shown.size());
        EXPECT_EQ(CString("不正な入力があります。\n") + Dlg::RangeMessage(c.unit), shown[0]);
        EXPECT_EQ((UINT)MB_ICONEXCLAMATION, LastBox().Icon());
        for (int i = 0; i < 4; ++i) EXPECT_EQ(before.jointPositionsLong[i], g_JointPositionsLong[i]);
        EXPECT_EQ(before.inputDone[InputPage::JointPositions], g_InputDone[InputPage::JointPositions]);
    }
    EXPECT_EQ(CString("継手位置は 1.0 ～ 9999.9 の範囲で入力してください。"), Dlg::RangeMessage(UnitSystem::SI));
    EXPECT_EQ(CString("継手位置は 0.1 ～ 999.99 の範囲で入力してください。"), Dlg::RangeMessage(UnitSystem::Conventional));
}

TEST_F(JointPositionPageTest, JointsMustStandInsideTheirSides)
{
    // The ring is 4 m by 3 m, eight joints stored at 1000 mm (x) and 750 mm (y). With four
    // joints each side holds one; with eight, rows 1 and 2 of a column share a side with rows 3
    // and 4 (y: 750 + 2250 mm meet on the 3000 mm side).
    struct Case {
        int unit;
        int count;
        int col, row;
        const char* text;
        bool accepted;
    } cases[] = {
        {UnitSystem::SI, 4, 1, 1, "4000.0", false},       {UnitSystem::SI, 4, 1, 2, "3999.9", true},
        {UnitSystem::SI, 4, 2, 1, "3000", false},         {UnitSystem::SI, 8, 2, 3, "2250", false},
        {UnitSystem::SI, 8, 2, 3, "2249.9", true},        {UnitSystem::SI, 8, 1, 4, "3000", false},
        {UnitSystem::Conventional, 4, 1, 1, "400", false}, {UnitSystem::Conventional, 4, 2, 2, "299.99", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " " << c.col << "," << c.row << " " << c.text);
        UseRecalculatedProject(BuildRectangularRingProject);
        g_JointCount = c.count;
        for (double& x : g_JointPositionsLong) x = 1000.0;
        for (double& y : g_JointPositionsShort) y = 750.0;
        g_UnitSystem = c.unit;
        if (c.unit == UnitSystem::Conventional) {
            for (double& x : g_JointPositionsLong) x /= 10;
            for (double& y : g_JointPositionsShort) y /= 10;
        }
        Messages();
        const ProjectModel before = g_ProjectModel;
        const int end = Run([&](CDialogDriver& d, Dlg& page) {
            TypeInCell(d, page.m_Grid, c.col, c.row, c.text);
            d.Click(IDOK);
            if (c.accepted) return;
            EXPECT_FALSE(d.Ended());
            // No cell to blame: the focus stays where the click put it.
            EXPECT_EQ(IDOK, FocusId());
            d.Close();
        });
        const std::vector<CString> shown = Messages();
        if (c.accepted) {
            EXPECT_EQ(InputDlgResult::Ok, end);
            EXPECT_TRUE(shown.empty());
            continue;
        }
        EXPECT_EQ(InputDlgResult::Cancel, end);
        ASSERT_EQ(1u, shown.size());
        EXPECT_EQ(Dlg::SideMessage(c.unit, 4.0, 3.0), shown[0]);
        EXPECT_EQ(0u, LastBox().Icon());
        for (int i = 0; i < 4; ++i) EXPECT_EQ(before.jointPositionsShort[i], g_JointPositionsShort[i]);
        EXPECT_EQ(before.inputDone[InputPage::JointPositions], g_InputDone[InputPage::JointPositions]);
    }
    EXPECT_EQ(CString("継手位置が辺の中に収まっていません。\n辺ごとの継手位置（１辺に２か所ある辺はその和）を、"
                      "長径方向 x は 4000.0 mm、短径方向 y は 3000.0 mm より小さくしてください。"),
              Dlg::SideMessage(UnitSystem::SI, 4.0, 3.0));
    EXPECT_EQ(CString("継手位置が辺の中に収まっていません。\n辺ごとの継手位置（１辺に２か所ある辺はその和）を、"
                      "長径方向 x は 400.00 cm、短径方向 y は 300.00 cm より小さくしてください。"),
              Dlg::SideMessage(UnitSystem::Conventional, 4.0, 3.0));
}

TEST_F(JointPositionPageTest, AutomaticLayoutByTheMiddleJointFlags)
{
    struct Case {
        int longMid, shortMid;
        int count;
        int longEntries, shortEntries;
    } cases[] = {
        {1, 1, 4, 2, 2},
        {0, 1, 6, 4, 2},
        {1, 0, 6, 4, 2},  // six joints fit the six-joint table only as four and two
        {0, 0, 8, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.longMid << c.shortMid);
        JointPosition p = {};
        p.onMidSide[0] = c.longMid;
        p.onMidSide[1] = c.shortMid;
        p.jointPosition[0] = 661;
        p.jointPosition[1] = 1289;
        double longs[4] = {9, 9, 9, 9}, shorts[4] = {9, 9, 9, 9};
        EXPECT_EQ(c.count, Dlg::LayOutAutoPositions(p, longs, shorts));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(i < c.longEntries ? 661.0 : 0.0, longs[i]) << i;
            EXPECT_EQ(i < c.shortEntries ? 1289.0 : 0.0, shorts[i]) << i;
        }
    }
}

TEST_F(JointPositionPageTest, AutomaticPositionsComeFromTheFirstRingedSection)
{
    for (JointPosition& p : g_JointPositions) p = JointPosition{};
    const int end = Run([&](CDialogDriver& d, Dlg& page) {
        d.Click(Dlg::IDC_AUTO_POSITION);
        const JointPosition& p = g_JointPositions[0];
        ASSERT_NE(0.0, p.jointPosition[0]);
        double longs[4], shorts[4];
        const int count = Dlg::LayOutAutoPositions(p, longs, shorts);
        EXPECT_EQ(count, page.m_nJointCount);
        CString text;
        text.Format("%d", count);
        EXPECT_EQ(text, d.Text(Dlg::IDC_JOINT_COUNT));
        EXPECT_EQ(Printed("%6.1f", p.jointPosition[0]), CellText(page.m_Grid, 1, 1));
        EXPECT_EQ(Printed("%6.1f", p.jointPosition[1]), CellText(page.m_Grid, 2, 2));
        d.Close();  // the proposal is not stored without OK
    });
    EXPECT_EQ(InputDlgResult::Cancel, end);
    EXPECT_EQ(1000.0, g_JointPositionsLong[0]);
    EXPECT_EQ(4, g_JointCount);
}

TEST_F(JointPositionPageTest, AutomaticPositionsWithoutARingChangeNothing)
{
    for (OuterFrame& f : g_OuterFrames) f.ringSection = -1;
    for (JointPosition& p : g_JointPositions) p = JointPosition{};
    Messages();
    Run([&](CDialogDriver& d, Dlg& page) {
        d.Click(Dlg::IDC_AUTO_POSITION);
        EXPECT_EQ(CString("1000.0"), CellText(page.m_Grid, 1, 1));
        EXPECT_EQ(4, page.m_nJointCount);
        d.Close();
    });
    const std::vector<CString> shown = Messages();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(CString("補強ﾘﾝｸﾞのある外枠がないため、継手位置を自動算出できません。"), shown[0]);
}

// A ring 1.0 m by 1.35 m whose moment vanishes 458 mm from a corner of its short side: the
// bolt hole nearest the zero, n0 = 2.709 rounded half up to 3 (3 × 157 + 33 = 504 mm), would put
// the two joints of the side 1008 mm into its 1000 mm. They take the farthest hole with room
// between them, the third: 2 × 157 + 33 = 347 mm, and the page accepts what it proposes.
TEST_F(JointPositionPageTest, AutomaticPositionsOfANarrowRingStandInsideTheirSides)
{
    ASSERT_TRUE(doc.OnOpenDocument(CString(ZELKORA_SOURCE_DIR) +
                                   "/tests/batch/damaged/project-joint-auto-B1-L1.36.zkr"));
    ASSERT_EQ(g_DesignConditions.shortSide, 1.0);
    ComputeOuterFrame();
    Messages();
    const int end = Run([&](CDialogDriver& d, Dlg& page) {
        d.Click(Dlg::IDC_AUTO_POSITION);
        EXPECT_EQ(8, page.m_nJointCount);
        d.Click(IDOK);
    });
    EXPECT_EQ(InputDlgResult::Ok, end);
    EXPECT_TRUE(Messages().empty());
    const JointPosition& p = g_JointPositions[0];
    EXPECT_NEAR(p.pitchCount[1], 2.709, 0.0005);
    EXPECT_EQ(2.0, p.roundedPitchCount[1]);
    EXPECT_EQ(347.0, p.jointPosition[1]);
    ASSERT_EQ(8, g_JointCount);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(347.0, g_JointPositionsShort[i]) << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(p.jointPosition[0], g_JointPositionsLong[i]) << i;
}

// The positions each ringed section proposes, laid out as the page lays them out, stand on the
// bolt holes (or mid-side) and inside their sides: rings from the narrowest short side to 6.5 m,
// L/B from a square to three times as long through the ratios around 1.35, and every corner
// moment from none to beyond p·B²/8, in both unit systems.
TEST_F(JointPositionPageTest, EveryProposedPositionStandsOnAHoleInsideItsSide)
{
    int positions = 0;
    for (int unit : {(int)UnitSystem::SI, (int)UnitSystem::Conventional}) {
        SetUnit(unit == UnitSystem::SI ? CalcUnit::SI : CalcUnit::Conventional);
        const double toSectionUnit = unit == UnitSystem::SI ? 1000.0 : 100.0;
        for (int corner : {(int)CornerType::TypeI, (int)CornerType::TypeIII}) {
            const double offset = (corner == CornerType::TypeI ? 33.0 : 40.0) * toSectionUnit / 1000;
            const double pitch = 157.0 * toSectionUnit / 1000;
            for (double B = 1.0; B <= 6.5 + 1e-9; B += 0.05) {
                for (double ratio : {1.0, 1.01, 1.3, 1.347, 1.35, 1.366, 1.4, 1.5, 2.0, 3.0}) {
                    DesignConditions dc{};
                    dc.shortSide = B;
                    dc.longSide = B * ratio;
                    const double p = 40.0;
                    for (int k = 0; k <= 60; ++k) {
                        OuterFrame frame{0, 0, 1.0, 0, 1, 1};
                        double pressure = p;
                        ClosedFormFrameForces forces{};
                        forces.momentB = -p * B * B / 8 * k / 50.0;
                        JointPosition out[1] = {};
                        CalcTugitebuPos(corner, 1, &frame, &dc, &pressure, &forces, out);
                        double longs[4], shorts[4];
                        const int count = Dlg::LayOutAutoPositions(out[0], longs, shorts);
                        SCOPED_TRACE(testing::Message() << "unit " << unit << " corner " << corner << " B " << B
                                                        << " L/B " << ratio << " M " << forces.momentB);
                        // A ring with its long-side joints mid-side has them there on its short
                        // side too; the six-joint layout of the other case holds no pair.
                        EXPECT_FALSE(out[0].onMidSide[0] == 1 && out[0].onMidSide[1] == 0);
                        EXPECT_TRUE(DoJointsFitTheirSides(count, longs, shorts, dc.longSide, dc.shortSide, unit))
                            << longs[0] << " " << shorts[0];
                        for (int j = 0; j < 2; ++j) {
                            if (out[0].onMidSide[j]) continue;
                            const double holes = (out[0].jointPosition[j] - offset) / pitch;
                            EXPECT_NEAR(holes, std::round(holes), 1e-9) << j;
                            EXPECT_GE(holes, 0.0) << j;
                            EXPECT_NEAR(holes, out[0].roundedPitchCount[j], 1e-9) << j;
                        }
                        ++positions;
                    }
                }
            }
        }
    }
    SetUnit(CalcUnit::SI);
    EXPECT_GT(positions, 20000);
}

}  // namespace
