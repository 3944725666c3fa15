// The strut position details driven as a user: what it shows, two struts without spacings,
// the automatic spacings (which always pass the dialog's own sum check), the refused inputs
// with their messages and focus, the wale length with the vertical beams in the straight part
// (and without a vertical-beam section) and the beams there that would stand on one another,
// the strut count changed back and forth, and the store that tells the wale page of a change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "calc/Enums.h"
#include "dialogs/StrutDepthDlg.h"
#include "dialogs/StrutPositionDlg.h"
#include "model/PageChecks.h"
#include "tests/dialogs/StrutPageFixture.h"

namespace {

using StrutPositionDlgTest = StrutPageTest;
using Dlg = CStrutPositionDlg;

void StorePositions(int struts, std::initializer_list<double> spacings, double le = 0.0, int layout = 0)
{
    g_StrutsInPlan = struts;
    g_StrutEccentricity = le;
    g_VerticalBeamLayout = layout;
    int j = 0;
    for (double& s : g_StrutSpacings) s = 0.0;
    for (double s : spacings) g_StrutSpacings[j++] = s;
}

// A page that opens the dialog, as the wale page does.
class OwnerPage : public CStrutDepthDlg, public CStrutPositionOwner {};

}  // namespace

TEST_F(StrutPositionDlgTest, ShowsTheStoredPositions)
{
    UseShaft(ShaftShape::Oval);  // L − B = 1.57 m
    StorePositions(4, {0.5, 0.5, 0.57}, 0.15);
    RunDlg<Dlg>([](CDialogDriver& d, Dlg& dlg) {
        EXPECT_EQ(d.Text(Dlg::IDC_STRUT_COUNT), "4");
        EXPECT_EQ(d.Text(Dlg::IDC_BEAM_LAYOUT), "節点に配置");
        EXPECT_EQ(d.Text(Dlg::IDC_ECCENTRICITY), "0.150");
        EXPECT_EQ(d.Text(Dlg::IDC_WALE_LENGTH), "(腹起し長=  1.870m 総切梁間隔=  1.870m)");
        ASSERT_TRUE(dlg.m_Grid.IsWindowVisible());
        ASSERT_EQ(dlg.m_Grid.GetRowCount(), 4);
        EXPECT_EQ(CellText(dlg.m_Grid, 1, 0), "切梁間隔\n(m)");
        EXPECT_EQ(CellText(dlg.m_Grid, 0, 3), "L3");
        EXPECT_EQ(CellText(dlg.m_Grid, 1, 3), "0.5700");
        d.Focus(Dlg::IDC_ECCENTRICITY);
        EXPECT_EQ(HintOf(d), " 入力範囲 ： -5.0 ～ 9.999");
        d.Focus(Dlg::IDC_STRUT_COUNT);
        EXPECT_EQ(HintOf(d), " 入力範囲 ： 2 ～ 5");
        d.Focus(Dlg::IDC_BEAM_LAYOUT);
        EXPECT_EQ(HintOf(d), " リストから選択してください。");
        d.Focus(IDC_PAGE_GRID);
        EXPECT_EQ(HintOf(d), " 入力範囲 ： 0.001 ～ 99.999");
        d.Focus(Dlg::IDC_AUTO_SPACING);
        EXPECT_EQ(HintOf(d), " 腹起し長から切梁間隔を自動算出する。");
        // A negative offset shortens the strut spacing, not the wale.
        d.Type(Dlg::IDC_ECCENTRICITY, "-0.1");
        d.Focus(IDOK);
        EXPECT_EQ(d.Text(Dlg::IDC_WALE_LENGTH), "(腹起し長=  1.570m 総切梁間隔=  1.370m)");
        d.Close();
    });
}

TEST_F(StrutPositionDlgTest, TwoStrutsHaveNoSpacings)
{
    UseShaft(ShaftShape::Oval);
    StorePositions(3, {0.8, 0.77});
    RunDlg<Dlg>([](CDialogDriver& d, Dlg& dlg) {
        d.PickText(Dlg::IDC_STRUT_COUNT, "2");
        EXPECT_FALSE(dlg.m_Grid.IsWindowVisible());
        d.Click(Dlg::IDC_AUTO_SPACING);
        d.Click(IDOK);
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"切梁本数が２本の設定では間隔指定は出来ません。"});
    EXPECT_EQ(g_StrutsInPlan, 2);
    for (double s : g_StrutSpacings) EXPECT_EQ(s, 0.0);
    EXPECT_TRUE(doc.IsModified());
}

// The equal share is rounded to four decimals and the last spacing takes the rest, so the sum
// always matches the total; equal rounded shares alone would miss it by up to 0.0002 m.
TEST_F(StrutPositionDlgTest, AutomaticSpacingsAlwaysPassTheSumCheck)
{
    struct Case {
        double longSide;
        const char* struts;
        int count;
    } cases[] = {{4.57018, "5", 5}, {4.57, "4", 4}, {4.6, "4", 4}, {4.57, "3", 3}, {4.77777, "5", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.longSide << " " << c.struts);
        SetUp();
        UseShaft(ShaftShape::Oval);
        g_DesignConditions.longSide = c.longSide;
        RunDlg<Dlg>([&](CDialogDriver& d, Dlg& dlg) {
            d.PickText(Dlg::IDC_STRUT_COUNT, c.struts);
            d.Click(Dlg::IDC_AUTO_SPACING);
            for (int j = 1; j < c.count; ++j) EXPECT_EQ(CellText(dlg.m_Grid, 1, j).GetLength(), 6) << j;  // "0.3925"
            d.Click(IDOK);
            EXPECT_TRUE(d.Ended());
        });
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(g_StrutsInPlan, c.count);
        double sum = 0;
        for (int j = 0; j < c.count - 1; ++j) sum += g_StrutSpacings[j];
        EXPECT_LE(std::fabs(sum - (c.longSide - 3.0)), 0.0001);
    }
}

TEST_F(StrutPositionDlgTest, RefusesWithItsMessageAndFocus)
{
    struct Case {
        const char* what;
        double longSide;
        int layout;
        int beamSection;
        const char* le;
        const char* spacing2;  // the second of three spacings
        const char* message;
        int focus;  // IDC_PAGE_GRID: the spacing cell of the row below
        int row;
    } cases[] = {
        {"offset above its range", 4.57, 0, H200, "10.0", "0.5", "不正な入力があります。\n\"縦梁と切梁の芯ずれ Ｌe\" は -5.0 ～ 9.999 の範囲で入力してください。",
         Dlg::IDC_ECCENTRICITY, 0},
        {"a spacing of nothing", 4.57, 0, H200, "0", "0", "不正な入力があります。\n\"切梁間隔\" は 0.001 ～ 99.999 の範囲で入力してください。", IDC_PAGE_GRID, 2},
        {"spacings that do not add up", 4.57, 0, H200, "0", "0.6",
         "不正な入力があります。\n\"切梁間隔\" の総和が 総切梁間隔(  1.570 m ) と一致していません。", IDC_PAGE_GRID, 1},
        // No field to blame: the focus stays on the OK button.
        {"a negative total", 4.57, 0, H200, "-0.9", "0.5", "総切梁間隔がマイナスとなります。", IDOK, 0},
        // The straight-part layout needs the vertical beam's flange: never read at index -1.
        {"no vertical-beam section", 4.57, 1, -1, "0", "0.5",
         "縦梁の使用部材が設定されていない為、\"直線部に配置\" では腹起し長を算出できません。", Dlg::IDC_BEAM_LAYOUT, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        UseShaft(ShaftShape::Oval);
        g_DesignConditions.longSide = c.longSide;
        g_VerticalBeamSection = c.beamSection;
        StorePositions(4, {0.5, 0.5, 0.57}, 0.0, c.layout);
        const ProjectModel before = g_ProjectModel;
        RunDlg<Dlg>([&](CDialogDriver& d, Dlg& dlg) {
            d.Type(Dlg::IDC_ECCENTRICITY, c.le);
            d.Focus(IDC_PAGE_GRID);
            dlg.m_Grid.SetCurrentCell(1, 2);
            d.TypeChars(c.spacing2);
            d.Click(IDOK);
            EXPECT_FALSE(d.Ended());
            if (c.focus == IDC_PAGE_GRID) {
                ExpectCurrentCell(dlg.m_Grid, 1, c.row);
            } else {
                EXPECT_EQ(FocusId(), c.focus);
            }
            d.Close();
        });
        EXPECT_EQ(Messages(), std::vector<CString>{c.message});
        EXPECT_EQ(g_StrutSpacings[1], before.strutSpacings[1]);
        EXPECT_FALSE(doc.IsModified());
    }
}

TEST_F(StrutPositionDlgTest, ATotalOfZeroIsRefusedWithAPlainMessageHoweverManyStruts)
{
    // B 3.0, L 4.57: L − B + 2·le is 0 at le = −0.785 (a hair above 0 in binary fractions), and
    // with the H-200 flange taken off in the straight part at le = −0.685. Two struts enter no
    // spacing; four cannot add theirs up to nothing, but the total is what is refused.
    const char zero[] = "総切梁間隔がゼロとなります。\n総切梁間隔がゼロより大きくなるよう、\"縦梁と切梁の芯ずれ Ｌe\" を設定してください。";
    struct Case {
        const char* struts;
        int layout;
        const char* le;
        const char* message;  // null: stored
    } cases[] = {
        {"2", 0, "-0.785", zero},
        {"4", 0, "-0.785", zero},
        {"2", 1, "-0.685", zero},
        {"2", 0, "-0.784", nullptr},
        {"2", 1, "-0.684", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.struts << " struts, layout " << c.layout << ", le " << c.le);
        SetUp();
        UseShaft(ShaftShape::Oval);
        g_DesignConditions.longSide = 4.57;
        g_VerticalBeamSection = H200;
        StorePositions(4, {0.5, 0.5, 0.57}, 0.0, c.layout);
        RunDlg<Dlg>([&](CDialogDriver& d, Dlg&) {
            d.PickText(Dlg::IDC_STRUT_COUNT, c.struts);
            d.Type(Dlg::IDC_ECCENTRICITY, c.le);
            d.Click(IDOK);
            EXPECT_EQ(d.Ended(), !c.message);
            if (!c.message) return;
            EXPECT_EQ(FocusId(), IDOK);  // not moved
            d.Close();
        });
        if (c.message) {
            EXPECT_EQ(Messages(), std::vector<CString>{c.message});
            EXPECT_EQ(LastBox().Icon(), 0u);
            EXPECT_EQ(g_StrutsInPlan, 4);
            EXPECT_FALSE(doc.IsModified());
        } else {
            for (const CString& text : Messages()) ADD_FAILURE() << text.ToUtf8();
            EXPECT_EQ(g_StrutsInPlan, 2);
        }
    }
}

TEST_F(StrutPositionDlgTest, ATotalARoundOffBelowZeroIsATotalOfZero)
{
    // B 3.0, L 3.3, H-300 beams in the straight part, le 0: 3.3 − 3.0 − 0.3 comes out a few
    // 1e-16 below zero. It is no span, shown as 0.000 and refused with the message of a zero
    // total, not as a negative one.
    int h300 = -1;
    for (int i = 0; i < g_SteelSectionCount && h300 < 0; ++i)
        if (g_SteelSections[i].height == 300 && g_SteelSections[i].width == 300) h300 = i;
    ASSERT_GE(h300, 0);
    UseShaft(ShaftShape::Oval);
    ASSERT_EQ(g_DesignConditions.shortSide, 3.0);
    g_DesignConditions.longSide = 3.3;
    g_VerticalBeamsPerSide = 2;
    g_VerticalBeamSection = h300;
    StorePositions(2, {}, 0.0, VerticalBeamLayout::InStraightPart);
    ASSERT_LT(StrutSpacingTotal(VerticalBeamLayout::InStraightPart, 0.0), 0.0);
    RunDlg<Dlg>([](CDialogDriver& d, Dlg&) {
        EXPECT_EQ(d.Text(Dlg::IDC_WALE_LENGTH), "(腹起し長=  0.000m 総切梁間隔=  0.000m)");
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"総切梁間隔がゼロとなります。\n総切梁間隔がゼロより大きくなるよう、\"縦梁と切梁の芯ずれ Ｌe\" を設定してください。"});
    // A millimetre below zero is negative, and says so.
    SetUp();
    UseShaft(ShaftShape::Oval);
    g_DesignConditions.longSide = 3.299;
    g_VerticalBeamsPerSide = 2;
    g_VerticalBeamSection = h300;
    StorePositions(2, {}, 0.0, VerticalBeamLayout::InStraightPart);
    RunDlg<Dlg>([](CDialogDriver& d, Dlg&) {
        EXPECT_EQ(d.Text(Dlg::IDC_WALE_LENGTH), "(腹起し長= -0.001m 総切梁間隔= -0.001m)");
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"総切梁間隔がマイナスとなります。"});
}

TEST_F(StrutPositionDlgTest, BeamsInTheStraightPartMustStandApart)
{
    // Four H200 beams a side: laid in the straight part the end beams come half a flange
    // (0.1 m) closer to their neighbours. A straight part of 0.3 m (spacing 0.1 m) puts them on
    // one another, 0.303 m leaves a millimetre; at the nodes the flange takes nothing off.
    struct Case {
        double straight;
        int layout;
        bool accepted;
    } cases[] = {
        {0.3, VerticalBeamLayout::InStraightPart, false},
        {0.303, VerticalBeamLayout::InStraightPart, true},
        {0.3, VerticalBeamLayout::AtNodes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.straight << " " << c.layout);
        SetUp();
        UseShaft(ShaftShape::Oval);
        g_DesignConditions.longSide = g_DesignConditions.shortSide + c.straight;
        g_VerticalBeamSection = H200;
        // The offset keeps the total strut spacing positive in every case.
        StorePositions(2, {}, 0.5, c.layout);
        RunDlg<Dlg>([&](CDialogDriver& d, Dlg&) {
            d.Click(IDOK);
            EXPECT_EQ(d.Ended(), c.accepted);
            if (c.accepted) return;
            EXPECT_EQ(FocusId(), IDOK);
            d.Close();
        });
        const std::vector<CString> shown = Messages();
        if (c.accepted) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        EXPECT_EQ(shown, std::vector<CString>{Dlg::kBeamsOnOneAnotherMessage});
        EXPECT_EQ(LastBox().Icon(), 0u);
        EXPECT_FALSE(doc.IsModified());
    }
    EXPECT_EQ(CString(Dlg::kBeamsOnOneAnotherMessage),
              CString("縦梁を直線部に配置すると、隣り合う縦梁が重なります。\n\"節点に配置\" を選ぶか、立坑長径 Ｌ を長くするか、"
                      "幅の小さい縦梁を使用してください。"));
}

TEST_F(StrutPositionDlgTest, StraightPartLayoutTakesTheFlangeOffTheWale)
{
    UseShaft(ShaftShape::Oval);
    g_VerticalBeamSection = H200;  // flange 200 mm
    StorePositions(3, {0.6, 0.77});
    RunDlg<Dlg>([](CDialogDriver& d, Dlg&) {
        d.Pick(Dlg::IDC_BEAM_LAYOUT, 1);
        EXPECT_EQ(d.Text(Dlg::IDC_WALE_LENGTH), "(腹起し長=  1.370m 総切梁間隔=  1.370m)");
        d.Click(IDOK);
        EXPECT_TRUE(d.Ended());  // 0.6 + 0.77 = 1.37
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(g_VerticalBeamLayout, VerticalBeamLayout::InStraightPart);
}

TEST_F(StrutPositionDlgTest, ChangingTheCountKeepsTheSpacingsTyped)
{
    UseShaft(ShaftShape::Oval);
    StorePositions(4, {0.5, 0.5, 0.57});
    RunDlg<Dlg>([](CDialogDriver& d, Dlg& dlg) {
        d.Focus(IDC_PAGE_GRID);
        dlg.m_Grid.SetCurrentCell(1, 1);
        d.TypeChars("0.4");
        d.PickText(Dlg::IDC_STRUT_COUNT, "3");
        ASSERT_EQ(dlg.m_Grid.GetRowCount(), 3);
        EXPECT_EQ(CellText(dlg.m_Grid, 1, 1), "0.4000");
        d.PickText(Dlg::IDC_STRUT_COUNT, "4");
        ASSERT_EQ(dlg.m_Grid.GetRowCount(), 4);
        EXPECT_EQ(CellText(dlg.m_Grid, 1, 3), "0.5700");
        d.Close();
    });
}

TEST_F(StrutPositionDlgTest, AStoredChangeTellsThePageThatOpenedIt)
{
    UseShaft(ShaftShape::Oval);
    StorePositions(3, {0.8, 0.77});
    struct Case {
        const char* le;
        int changed;
    } cases[] = {{"0.000", 0}, {"0.1", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.le);
        OwnerPage owner;
        owner.SetDocument(&doc);
        UI().OnDialog(CStrutDepthDlg::IDD, [&](CDialogDriver& d) {
            UI().OnDialog(Dlg::IDD, [&](CDialogDriver& p) {
                p.Type(Dlg::IDC_ECCENTRICITY, c.le);
                p.Focus(IDC_PAGE_GRID);
                auto& dlg = *static_cast<Dlg*>(p.Dialog());
                dlg.m_Grid.SetCurrentCell(1, 2);
                p.TypeChars(c.changed ? "0.97" : "0.77");
                p.Click(IDOK);
                EXPECT_TRUE(p.Ended());
            });
            Dlg positions(&owner);
            positions.SetDocument(&doc);
            positions.DoModal();
            d.Close();
        });
        owner.DoModal();
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(owner.m_bStrutPositionChanged, c.changed);
        EXPECT_EQ(!!doc.IsModified(), c.changed == 1);
    }
    EXPECT_DOUBLE_EQ(g_StrutEccentricity, 0.1);
    EXPECT_DOUBLE_EQ(g_StrutSpacings[1], 0.97);
}
