// The wale page of the oval shaft driven as a user: the levels and members it shows, the members
// stored and computed to the values worked out by hand, no wales at all, refused rows, the strut
// spacings against the wale length (the strut position details opened on a mismatch or on beams
// laid in the straight part on one another, and a change made there computing the wales again),
// no vertical-beam section to read the flange from, row commands, a catalogue that shrank, the
// automatic design and the result dialog over the unsaved rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "calc/Enums.h"
#include "dialogs/StrutPositionDlg.h"
#include "dialogs/WaleAutoDesignDlg.h"
#include "dialogs/WaleDlg.h"
#include "dialogs/WaleResultDlg.h"
#include "tests/dialogs/StrutPageFixture.h"
#include "tests/dialogs/StrutProject.h"

namespace {

using WaleDlgTest = StrutPageTest;
using Page = CWaleDlg;
using Result = CWaleResultDlg;
constexpr int kMember = Page::kMemberCol, kCount = Page::kCountCol;

CString MemberText(int section)
{
    CString s;
    s.Format("%-20s H-%3.0f", (LPCTSTR)g_SteelSections[section].name, g_SteelSections[section].height);
    return s;
}

void ChooseWale(CDialogDriver& d, Page& page, int level, int section, LPCTSTR count)
{
    ChooseMember(d, page.m_Grid, level, section < 0 ? CString() : MemberText(section), count);
}

// The wales under the fixture's hand loads: four vertical beams a side, s = 1.57 / 3 m apart;
// with le 0 the wale runs L_w = 3s = 1.57 m between the two struts at its ends and is a simple
// beam. The first frame section's reactions R1 = 15 and R2 = 30 kN/m over its beam reaction
// 30 kN/m put, for a vertical-beam reaction R at the level, 0.5 R on the end beams (over the
// struts) and R on the two inner ones (at s and 2s). Each strut takes 0.5 R + R = 1.5 R; the
// moment under an inner beam is (1.5 R − 0.5 R)·s = R·s, the largest.
// The beam's reactions on its virtual support (VerticalBeamDlgTest.cpp): at 2 m 120, 125, 125
// in steps 1 to 3; at 5 m 55, 70; at 8 m 75. So the envelope of each level (its largest R):
//   2 m: M = 125 s = 65.417 kN·m, strut force 187.5 kN
//   5 m: M = 70 s = 36.633 kN·m, 105 kN
//   8 m: M = 75 s = 39.25 kN·m, 112.5 kN
// σ = M·10⁶ / (count × Z·10³), rounded to 0.1, against σHa 210 (Z: H100 75.6, H150 216, H175
// 331, H200 472 cm³).
struct HandWale {
    double moment, reaction, stress;
    int ok, level;
};

void ExpectWale(const WaleResult& r, const HandWale& e)
{
    EXPECT_NEAR(r.maxMoment, e.moment, 5e-4);
    EXPECT_NEAR(r.maxReaction, e.reaction, 1e-9);
    EXPECT_NEAR(r.stress, e.stress, 1e-9);
    EXPECT_EQ(r.ok, e.ok);
    EXPECT_EQ(r.level, e.level);
}

}  // namespace

TEST_F(WaleDlgTest, ShowsTheLevelsWithTheirMembers)
{
    StoreHandLoadedProject(ShaftShape::Oval, H150, 1);
    g_StrutLevels[1].waleSection = H200;
    g_StrutLevels[1].waleCount = 3;
    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        CInputGrid& g = page.m_Grid;
        ASSERT_EQ(g.GetRowCount(), 4);
        EXPECT_EQ(CellText(g, 1, 0), "深度\n(m)");
        EXPECT_EQ(CellText(g, 3, 0), "重ね数\n(本)");
        EXPECT_EQ(CellText(g, 0, 2), "2");
        EXPECT_EQ(CellText(g, 1, 3), "8.000");
        EXPECT_EQ(CellText(g, kMember, 2), MemberText(H200));
        EXPECT_EQ(CellText(g, kCount, 2), "3");
        EXPECT_EQ(CellText(g, kMember, 1), MemberText(H150));
        EXPECT_TRUE(g.IsWindowVisible());
        // Four vertical beams a side need wales.
        EXPECT_FALSE(d.Item(Page::IDC_NO_WALES)->IsWindowEnabled());
        d.Focus(IDC_PAGE_GRID);
        g.SetCurrentCell(kMember, 1);
        EXPECT_EQ(HintOf(d), " 登録部材ﾃﾞｰﾀより選択");
        g.SetCurrentCell(kCount, 1);
        EXPECT_EQ(HintOf(d), " 入力範囲 ： 1 ～ 3");
        d.Close();
    });
}

// Level 1 on one H175: 65.417 / 331 → 197.6, within 210; level 2 on two H150: 36.633 / 432 →
// 84.8; level 3 on three H200: 39.25 / 1416 → 27.7. Step 2 (struts at 2 and 5 m; R 125 and 55):
// 197.6 and 28.783 / 432 → 66.6.
// The struts were valid and are computed again with the new wales: forces 1.5 R as above; an
// H125 strut (A 30 cm², i_y 31.3 mm) is 3000 − 125 (ring) − 2 × (200 + wale H) mm long, so
// 2125, 2175 and 2075 mm under the wales H175, H150 and H200: λ = 67.89, 69.49, 66.29 and
// σca = (140 − 0.82 (λ − 18)) × 210 / 140 = 148.6, 146.7, 150.6 N/mm²;
// σ = N / A = 62.5, 35.0, 37.5.
TEST_F(WaleDlgTest, StoresTheMembersAndComputesThem)
{
    StoreHandLoadedProject(ShaftShape::Oval, H125, 1);
    g_ResultsValid[ResultStage::Struts] = 1;
    g_ResultsValid[ResultStage::Wales] = 1;
    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        ChooseWale(d, page, 0, H175, "1");
        ChooseWale(d, page, 2, H200, "3");
        d.Click(IDC_PAGE_NEXT);
        EXPECT_EQ(d.Result(), InputDlgResult::Next);
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(g_StrutLevels[0].waleSection, H175);
    EXPECT_EQ(g_StrutLevels[0].waleCount, 1);
    EXPECT_EQ(g_StrutLevels[2].waleSection, H200);
    EXPECT_EQ(g_StrutLevels[2].waleCount, 3);
    EXPECT_EQ(g_StrutLevels[2].strutSection, H125);  // the strut fields travel unchanged
    const HandWale envelope[3] = {
        {65.417, 187.5, 197.6, 1, 0}, {36.633, 105.0, 84.8, 1, 1}, {39.25, 112.5, 27.7, 1, 2}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ExpectWale(g_WaleEnvelope[i], envelope[i]);
    }
    EXPECT_EQ(g_WaleCounts[0], 1);
    EXPECT_EQ(g_WaleCounts[1], 2);
    EXPECT_EQ(g_WaleCounts[2], 3);
    ExpectWale(g_WaleResults[1][0], {65.417, 187.5, 197.6, 1, 0});
    ExpectWale(g_WaleResults[1][1], {28.783, 82.5, 66.6, 1, 1});
    const double forces[3] = {187.5, 105.0, 112.5}, allowable[3] = {148.6, 146.7, 150.6};
    const double stresses[3] = {62.5, 35.0, 37.5};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(g_StrutEnvelope[i].axialForce, forces[i], 1e-9) << i;
        EXPECT_NEAR(g_StrutEnvelope[i].allowableStress, allowable[i], 1e-9) << i;
        EXPECT_NEAR(g_StrutEnvelope[i].stress, stresses[i], 1e-9) << i;
    }
    EXPECT_EQ(g_ResultsValid[ResultStage::Wales], 1);
    EXPECT_EQ(g_InputDone[InputPage::Wales], 1);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(WaleDlgTest, WithoutWalesEveryRowStoresNoMemberAndTheStrutsStandTwoAcross)
{
    StoreHandLoadedProject(ShaftShape::Oval, H150, 1);
    g_VerticalBeamsPerSide = 2;
    g_StrutsInPlan = 3;
    g_StrutEccentricity = 0.2;
    g_StrutSpacings[0] = 0.985;
    g_StrutSpacings[1] = 0.985;
    g_StrutLevels[1].waleSection = -1;  // not validated while no wales are used
    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        EXPECT_TRUE(d.Item(Page::IDC_NO_WALES)->IsWindowEnabled());
        d.Click(Page::IDC_NO_WALES);
        EXPECT_FALSE(page.m_Grid.IsWindowVisible());
        for (int id : {(int)Page::IDC_STRUT_DETAIL, (int)IDC_PAGE_AUTO_DESIGN, (int)Page::IDC_RESULTS, (int)IDC_ROW_INSERT,
                       (int)IDC_ROW_DELETE, (int)IDC_ROW_COPY})
            EXPECT_FALSE(d.Item(id)->IsWindowEnabled()) << id;
        d.Click(Page::IDC_NO_WALES);
        EXPECT_TRUE(page.m_Grid.IsWindowVisible());
        EXPECT_TRUE(d.Item(Page::IDC_RESULTS)->IsWindowEnabled());
        d.Click(Page::IDC_NO_WALES);
        d.Click(IDOK);
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(g_NoWales, 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g_StrutLevels[i].waleSection, -1) << i;
        EXPECT_EQ(g_StrutLevels[i].waleCount, 1) << i;
    }
    EXPECT_EQ(g_StrutsInPlan, 2);
    EXPECT_DOUBLE_EQ(g_StrutEccentricity, 0.0);
    EXPECT_DOUBLE_EQ(g_StrutSpacings[0], 0.0);
    EXPECT_DOUBLE_EQ(g_StrutSpacings[1], 0.0);
    // The installed levels per step are still laid out for the struts.
    EXPECT_EQ(g_WaleCounts[2], 3);
    EXPECT_EQ(g_ResultsValid[ResultStage::Wales], 1);
    // Opened again, the page shows no wales: its grid stays hidden and its buttons disabled.
    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        EXPECT_FALSE(page.m_Grid.IsWindowVisible());
        EXPECT_FALSE(d.Item(IDC_PAGE_AUTO_DESIGN)->IsWindowEnabled());
        d.Close();
    });
}

TEST_F(WaleDlgTest, RefusesRowsWithoutMemberOrWithTooFewWales)
{
    struct Case {
        const char* what;
        int section;
        const char* count;
        const char* message;
        int col;
    } cases[] = {
        {"no member", -1, "2", "\"使用部材\" が入力されていません。", kMember},
        {"no count", H150, "", "\"重ね数\" が入力されていません。", kCount},
        {"fewer wales than struts", H150, "1", "\"重ね数\" が切梁重ね数よりも少ない値で設定されています。", kCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        StoreHandLoadedProject(ShaftShape::Oval, H125, 2);
        RunDlg<Page>([&](CDialogDriver& d, Page& page) {
            ChooseWale(d, page, 1, c.section, c.count);
            d.Click(IDOK);
            EXPECT_FALSE(d.Ended());
            ExpectCurrentCell(page.m_Grid, c.col, 2);
            d.Close();
        });
        EXPECT_EQ(Messages(), std::vector<CString>{CString("不正な入力があります。\n") + c.message});
        EXPECT_EQ(g_StrutLevels[1].waleSection, H150);
        EXPECT_FALSE(doc.IsModified());
    }
}

// Three struts in plan: the two spacings must add up to the wale length L − B + 2·le (less the
// vertical beam's flange width where the beams stand in the straight part); otherwise the
// strut position details open instead of the store or the results.
TEST_F(WaleDlgTest, StrutSpacingsMustAddUpToTheWaleLength)
{
    struct Case {
        const char* what;
        int layout;
        int beamSection;
        double second;       // the second spacing; the first is 0.8
        int button;
        const char* message;  // nullptr: passes
        double straight = 0;  // L − B when set, else the fixture's 1.57 m
    } cases[] = {
        // L − B = 1.57 m, le = 0.1 m: 1.77 m.
        {"equal", VerticalBeamLayout::AtNodes, H200, 0.97, IDOK, nullptr},
        {"within 0.0001 m", VerticalBeamLayout::AtNodes, H200, 0.97005, IDOK, nullptr},
        {"1 mm short", VerticalBeamLayout::AtNodes, H200, 0.969, IDOK,
         "不正な入力があります。\n\"切梁間隔\" の総和が 腹起し長(  1.770 m ) と一致していません。"},
        {"1 mm short, results", VerticalBeamLayout::AtNodes, H200, 0.969, Page::IDC_RESULTS,
         "不正な入力があります。\n\"切梁間隔\" の総和が 腹起し長(  1.770 m ) と一致していません。"},
        // In the straight part the H-200's flange (200 mm) is taken off: 1.57 m.
        {"straight part", VerticalBeamLayout::InStraightPart, H200, 0.77, IDC_PAGE_PREV, nullptr},
        {"straight part, flange not taken off", VerticalBeamLayout::InStraightPart, H200, 0.97, IDC_PAGE_PREV,
         "不正な入力があります。\n\"切梁間隔\" の総和が 腹起し長(  1.570 m ) と一致していません。"},
        // No vertical-beam section to read the flange width from: said, never read at -1.
        {"straight part without a beam", VerticalBeamLayout::InStraightPart, -1, 0.77, IDOK,
         "縦梁の使用部材が設定されていない為、\"直線部に配置\" では腹起し長を算出できません。"},
        // The long side lowered after the positions were stored: four H-200 beams a side on
        // 0.3 m stand 0.1 m apart, the end ones half a flange closer, on one another.
        {"straight part beams on one another", VerticalBeamLayout::InStraightPart, H200, 0.77, IDOK,
         CStrutPositionDlg::kBeamsOnOneAnotherMessage, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        StoreHandLoadedProject(ShaftShape::Oval, H125, 1);
        g_StrutsInPlan = 3;
        g_StrutEccentricity = 0.1;
        g_VerticalBeamLayout = c.layout;
        g_StrutSpacings[0] = 0.8;
        g_StrutSpacings[1] = c.second;
        g_VerticalBeamSection = c.beamSection;
        if (c.straight > 0) g_DesignConditions.longSide = g_DesignConditions.shortSide + c.straight;
        BOOL detailsOpened = FALSE, resultsOpened = FALSE;
        if (c.message) {
            UI().OnDialog(CStrutPositionDlg::IDD, [&](CDialogDriver& d) {
                detailsOpened = TRUE;
                d.Click(IDCANCEL);
            });
        } else if (c.button == Page::IDC_RESULTS) {
            UI().OnDialog(Result::IDD, [&](CDialogDriver& d) {
                resultsOpened = TRUE;
                d.Click(IDOK);
            });
        }
        RunDlg<Page>([&](CDialogDriver& d, Page&) {
            d.Click(c.button);
            EXPECT_EQ(!!d.Ended(), c.message == nullptr && c.button != Page::IDC_RESULTS);
            if (!d.Ended()) d.Close();
        });
        EXPECT_EQ(detailsOpened, c.message != nullptr);
        if (c.message) {
            EXPECT_EQ(Messages(), std::vector<CString>{c.message});
            EXPECT_EQ(g_InputDone[InputPage::Wales], 0);
        } else {
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(g_InputDone[InputPage::Wales], 1);
        }
    }
}

TEST_F(WaleDlgTest, ATotalStrutSpacingOfNothingOpensTheDetailsWithTwoStrutsToo)
{
    // B 3.0, L 4.57: the total 1.57 + 2·le is 0 at le = −0.785 and below 0 under it. Two struts
    // enter no spacing, but the wale still spans their total; a millimetre is stored.
    struct Case {
        const char* le;
        double eccentricity;
        const char* message;  // null: stored
        UINT icon;
    } cases[] = {
        {"-0.785", -0.785, "総切梁間隔がゼロとなります。\n総切梁間隔がゼロより大きくなるよう、\"縦梁と切梁の芯ずれ Ｌe\" を設定してください。", 0},
        {"-1.0", -1.0, "総切梁間隔がマイナスとなります。", MB_ICONEXCLAMATION},
        {"-0.7845", -0.7845, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.le);
        SetUp();
        StoreHandLoadedProject(ShaftShape::Oval, H125, 1);
        g_StrutsInPlan = 2;
        std::fill(std::begin(g_StrutSpacings), std::end(g_StrutSpacings), 0.0);
        g_StrutEccentricity = c.eccentricity;
        BOOL detailsOpened = FALSE;
        if (c.message)
            UI().OnDialog(CStrutPositionDlg::IDD, [&](CDialogDriver& d) {
                detailsOpened = TRUE;
                d.Click(IDCANCEL);
            });
        RunDlg<Page>([&](CDialogDriver& d, Page&) {
            d.Click(IDOK);
            EXPECT_EQ(!!d.Ended(), c.message == nullptr);
            if (!d.Ended()) d.Close();
        });
        EXPECT_EQ(detailsOpened, c.message != nullptr);
        if (c.message) {
            EXPECT_EQ(Messages(), std::vector<CString>{c.message});
            EXPECT_EQ(UI().MessageBoxes().back().Icon(), c.icon);
            EXPECT_EQ(g_InputDone[InputPage::Wales], 0);
        } else {
            for (const CString& text : Messages()) ADD_FAILURE() << text.ToUtf8();
            EXPECT_EQ(g_InputDone[InputPage::Wales], 1);
        }
    }
}

// A change stored in the strut position details computes the wales again although no row changed.
// With le 0.1 m the wale grows to 1.57 + 0.2 m and the beams stand 0.1 m inside the struts:
// each strut still takes 1.5 R, and the moment under an inner beam is 1.5 R × (0.1 + s) − 0.5 R × s
// = R (0.15 + 1.57 / 3); at 2 m (R 125) 84.167 kN·m.
TEST_F(WaleDlgTest, AChangeOfTheStrutPositionsComputesTheWalesAgain)
{
    StoreHandLoadedProject(ShaftShape::Oval, H125, 1);
    g_ResultsValid[ResultStage::Wales] = 1;
    g_WaleEnvelope[0].maxMoment = 12345.0;
    // Unchanged: nothing is computed.
    RunDlg<Page>([](CDialogDriver& d, Page&) { d.Click(IDOK); });
    EXPECT_DOUBLE_EQ(g_WaleEnvelope[0].maxMoment, 12345.0);
    EXPECT_FALSE(doc.IsModified());
    UI().OnDialog(CStrutPositionDlg::IDD, [](CDialogDriver& d) {
        d.Type(CStrutPositionDlg::IDC_ECCENTRICITY, "0.1");
        d.Click(IDOK);
        EXPECT_TRUE(d.Ended());
    });
    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        d.Click(Page::IDC_STRUT_DETAIL);
        EXPECT_EQ(page.m_bStrutPositionChanged, 1);
        d.Click(IDOK);
    });
    EXPECT_DOUBLE_EQ(g_StrutEccentricity, 0.1);
    EXPECT_NEAR(g_WaleEnvelope[0].maxMoment, 84.167, 5e-4);
}

// Without a vertical-beam section the wales cannot be computed: the results and the automatic
// design say so, and a store leaves the wale results not valid.
TEST_F(WaleDlgTest, WithoutAVerticalBeamSectionNothingIsComputed)
{
    StoreHandLoadedProject(ShaftShape::Oval, H125, 1);
    g_VerticalBeamSection = -1;
    g_ResultsValid[ResultStage::Wales] = 1;
    g_ResultsValid[ResultStage::Struts] = 1;
    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        d.Click(Page::IDC_RESULTS);
        d.Click(IDC_PAGE_AUTO_DESIGN);
        ChooseWale(d, page, 0, H200, "2");
        d.Click(IDOK);
        EXPECT_TRUE(d.Ended());
    });
    const CString text = "縦梁の使用部材が設定されていない為、腹起しの計算が出来ません。";
    EXPECT_EQ(Messages(), (std::vector<CString>{text, text}));
    EXPECT_EQ(g_StrutLevels[0].waleSection, H200);
    EXPECT_EQ(g_ResultsValid[ResultStage::Wales], 0);
    // The struts were computed from the former wales.
    EXPECT_EQ(g_ResultsValid[ResultStage::Struts], 0);
    EXPECT_EQ(g_InputDone[InputPage::Wales], 1);
}

TEST_F(WaleDlgTest, RowCommandsMoveTheMembersAgainstTheLevels)
{
    StoreHandLoadedProject(ShaftShape::Oval, H125, 1);
    g_StrutLevels[0].waleSection = H175;
    g_StrutLevels[1].waleSection = H200;
    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        CInputGrid& g = page.m_Grid;
        d.Focus(IDC_PAGE_GRID);
        g.SetCurrentCell(kMember, 2);
        d.Click(IDC_ROW_INSERT);  // the last row holds a member
        EXPECT_EQ(CellText(g, kMember, 2), MemberText(H200));
        g.SetCurrentCell(kMember, 1);
        d.Click(IDC_ROW_DELETE);
        EXPECT_EQ(CellText(g, kMember, 1), MemberText(H200));
        EXPECT_EQ(CellText(g, 1, 1), "2.000");  // the depths stay
        EXPECT_EQ(CellText(g, kMember, 3), "");
        EXPECT_EQ(CellText(g, kCount, 3), "");
        ExpectCurrentCell(g, kMember, 1);
        g.SetCurrentCell(kMember, 1);
        d.Click(IDC_ROW_COPY);
        EXPECT_EQ(CellText(g, kMember, 2), MemberText(H200));
        EXPECT_EQ(CellText(g, kMember, 3), MemberText(H150));
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"最下行にﾃﾞｰﾀがある為、実行できません。"});
}

TEST_F(WaleDlgTest, MembersTheCatalogueNoLongerHoldsAreResetOnce)
{
    StoreHandLoadedProject(ShaftShape::Oval, H125, 1);
    g_StrutLevels[2].waleSection = g_SteelSectionCount + 1;
    g_ResultsValid[ResultStage::Wales] = 1;
    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        EXPECT_EQ(CellText(page.m_Grid, kMember, 3), "");
        d.Click(IDOK);  // the reset row is refused until a section is chosen
        ExpectCurrentCell(page.m_Grid, kMember, 3);
        d.Close();
    });
    EXPECT_EQ(Messages(), (std::vector<CString>{"部材ﾃﾞｰﾀが更新された為、対応する部材ﾃﾞｰﾀの無い入力ﾃﾞｰﾀが有ります。\nそのﾃﾞｰﾀは初期化されます。",
                                                "不正な入力があります。\n\"使用部材\" が入力されていません。"}));
    EXPECT_EQ(g_ResultsValid[ResultStage::Wales], 0);
}

// The design proposes per level the candidate and count with the highest stress below σHa 210,
// from the level's largest moment (H100, H150, H200; up to two stacked):
//   2 m, 65.417 kN·m: two H100 432.6 and one H150 302.9 fail; two H150 151.4 beats one H200 138.6
//   5 m, 36.633 kN·m: two H100 242.3 fail; one H150 169.6 beats one H200 77.6
//   8 m, 39.25 kN·m: two H100 259.6 fail; one H150 181.7
TEST_F(WaleDlgTest, AutomaticDesignProposesTheBestFittingMembers)
{
    StoreHandLoadedProject(ShaftShape::Oval, H125, 1);
    g_WaleCandidateCount = 0;
    g_WaleMaxStack = 1;
    using Options = CWaleAutoDesignDlg;
    UI().OnDialog(Options::IDD, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(Options::IDC_MAX_STACK), "1");
        d.PickMany(Options::IDC_CANDIDATES, {H100});
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        d.PickMany(Options::IDC_CANDIDATES, {H100, H150, H200});
        d.PickText(Options::IDC_MAX_STACK, "2");
        d.Focus(Options::IDC_MAX_STACK);
        EXPECT_EQ(HintOf(d), " 入力範囲 ： 1 ～ 3");
        d.Click(IDOK);
    });
    UI().AnswerMessageBox(IDOK);
    UI().AnswerMessageBox(IDYES);
    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        d.Click(IDC_PAGE_AUTO_DESIGN);
        const char* counts[3] = {"2", "1", "1"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(CellText(page.m_Grid, kMember, i + 1), MemberText(H150)) << i;
            EXPECT_EQ(CellText(page.m_Grid, kCount, i + 1), counts[i]) << i;
        }
        ExpectCurrentCell(page.m_Grid, kMember, 1);
        EXPECT_EQ(g_StrutLevels[0].waleSection, H150);  // nothing stored before the page is applied
        d.Close();
    });
    EXPECT_EQ(Messages(), (std::vector<CString>{"不正な入力があります。\n\"検討対象部材\" は２部材以上設定してください。",
                                                "自動算出結果を入力ﾃﾞｰﾀに上書きしてよろしいですか？"}));
    EXPECT_EQ(g_WaleCandidateCount, 3);
    EXPECT_EQ(g_WaleMaxStack, 2);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(WaleDlgTest, AutomaticDesignWithoutACarryingMemberChangesNothing)
{
    StoreHandLoadedProject(ShaftShape::Oval, H125, 1);
    g_WaleCandidateCount = 2;
    g_WaleCandidates[0] = H100;
    g_WaleCandidates[1] = H125;
    g_WaleMaxStack = 1;
    for (int i = 0; i < g_SteelSectionCount; ++i) g_SteelSections[i].modulus *= 0.001;
    UI().OnDialog(CWaleAutoDesignDlg::IDD, [](CDialogDriver& d) { d.Click(IDOK); });
    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        d.Click(IDC_PAGE_AUTO_DESIGN);
        EXPECT_EQ(CellText(page.m_Grid, kMember, 1), MemberText(H150));
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"検討対象部材では持ちません。"});
    EXPECT_FALSE(doc.IsModified());  // the options did not change
}

// Two struts stacked on every level: the design stacks every wale at least twice, which the
// page accepts on OK; allowed one wale at most, no wale meets a level, and the design says so
// with the page's message and leaves the rows as they were.
TEST_F(WaleDlgTest, AutomaticDesignStacksTheWalesAtLeastAsTheStruts)
{
    const std::string file = std::string(ZELKORA_SOURCE_DIR) + "/tests/batch/damaged/project-wale-auto-two-struts.zkr";
    using Options = CWaleAutoDesignDlg;
    for (const char* maxStack : {"1", "2", "3"}) {
        SCOPED_TRACE(maxStack);
        SetUp();
        ASSERT_TRUE(doc.OnOpenDocument(file.c_str()));
        ComputeStoredPressures();
        ComputeStoredOuterFrame();
        ASSERT_TRUE(ComputeVerticalBeamAndWales());
        const int levels = g_StrutLevelCount;
        ASSERT_GT(levels, 0);
        for (int i = 0; i < levels; ++i) ASSERT_EQ(g_StrutLevels[i].strutCount, 2) << i;
        std::vector<WaleStrutLevel> before(g_StrutLevels, g_StrutLevels + levels);
        Messages();
        UI().OnDialog(Options::IDD, [maxStack](CDialogDriver& d) {
            d.PickMany(Options::IDC_CANDIDATES, {H100, H125, H150, H175, H200});
            d.PickText(Options::IDC_MAX_STACK, maxStack);
            d.Click(IDOK);
        });
        const bool meets = CString(maxStack) != "1";
        UI().AnswerMessageBox(meets ? IDYES : IDOK);
        const int result = RunDlg<Page>([&](CDialogDriver& d, Page& page) {
            d.Click(IDC_PAGE_AUTO_DESIGN);
            for (int i = 0; i < levels; ++i) {
                const int count = std::atoi(CellText(page.m_Grid, kCount, i + 1));
                if (meets) EXPECT_GE(count, 2) << i;
                else EXPECT_EQ(count, before[i].waleCount) << i;
            }
            d.Click(IDOK);
            if (!meets) d.Close();
        });
        if (meets) {
            EXPECT_EQ(result, InputDlgResult::Ok);
            EXPECT_EQ(Messages(), std::vector<CString>{"自動算出結果を入力ﾃﾞｰﾀに上書きしてよろしいですか？"});
            for (int i = 0; i < levels; ++i) {
                EXPECT_GE(g_StrutLevels[i].waleCount, 2) << i;
                EXPECT_LE(g_StrutLevels[i].waleCount, std::atoi(maxStack)) << i;
            }
        } else {
            const std::vector<CString> shown = Messages();
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.front(), "検討対象部材では持ちません。");
            for (int i = 0; i < levels; ++i) EXPECT_EQ(g_StrutLevels[i].waleCount, before[i].waleCount) << i;
        }
    }
}

// The result dialog computes the rows as they stand on the page, not the stored ones: level 2 on
// one H100 (Z 75.6 cm³) gives 36.633 → 484.6 N/mm², over 210, and in step 2 (R 55 at 5 m)
// 28.783 → 380.7; the others keep two H150 (432 cm³): 151.4 and 90.9, 151.4 in step 2.
TEST_F(WaleDlgTest, ResultsShowTheUnsavedRowsPerStepAndAsEnvelope)
{
    for (int unit : {UnitSystem::SI, UnitSystem::Conventional}) {
        SCOPED_TRACE(unit);
        SetUp();
        g_UnitSystem = unit;
        StoreHandLoadedProject(ShaftShape::Oval, H125, 1);
        const BOOL si = unit == UnitSystem::SI;
        const ProjectModel before = g_ProjectModel;
        UI().OnDialog(Result::IDD, [&](CDialogDriver& d) {
            CInputGrid& g = static_cast<Result*>(d.Dialog())->m_Grid;
            ASSERT_EQ(g.GetRowCount(), 5);
            EXPECT_EQ(CellText(g, 5, 0), si ? "支点反力\nＲLmax(kN)" : "支点反力\nＲLmax(tf)");
            EXPECT_EQ(CellText(g, 6, 0), si ? "曲げﾓｰﾒﾝﾄ\nＭLmax(kN･m)" : "曲げﾓｰﾒﾝﾄ\nＭLmax(tf･m)");
            EXPECT_EQ(CellText(g, 7, 0), si ? "発生応力度\nσs(N/mm^2)" : "発生応力度\nσs(kgf/cm^2)");
            EXPECT_EQ(CellText(g, 8, 0), si ? "許容応力度\nσsa(N/mm^2)" : "許容応力度\nσsa(kgf/cm^2)");
            EXPECT_EQ(CellText(g, 2, 0), "使用部材");
            EXPECT_EQ(CellText(g, 4, 1), "本数");
            EXPECT_EQ(d.Text(Result::IDC_STEP_NAME), "");
            EXPECT_EQ(CellText(g, 2, 3), g_SteelSections[H100].name);
            EXPECT_EQ(CellText(g, 3, 3), "H-100");
            EXPECT_EQ(CellText(g, 4, 3), "1");
            const struct {
                const char *reaction, *moment, *stress;
                int red;
            } envelope[3] = {{"187.500", "65.417", "151.4", 0},
                             {"105.000", "36.633", "484.6", 1},
                             {"112.500", "39.250", "90.9", 0}};
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(CellText(g, 5, 2 + i), envelope[i].reaction) << i;
                EXPECT_EQ(CellText(g, 6, 2 + i), envelope[i].moment) << i;
                EXPECT_EQ(CellText(g, 7, 2 + i), envelope[i].stress) << i;
                EXPECT_EQ(g.GetCellMark(7, 2 + i), envelope[i].red) << i;
            }
            // Step 2 installs the upper two levels; the row below is empty.
            d.Pick(Result::IDC_TAB, 2);
            EXPECT_EQ(d.Text(Result::IDC_STEP_NAME), "施工名称：二次掘削");
            EXPECT_EQ(HintOf(d), " 施工ｽﾃｯﾌﾟ2の断面検討結果を表示");
            EXPECT_EQ(CellText(g, 6, 2), "65.417");
            EXPECT_EQ(CellText(g, 7, 3), "380.7");
            EXPECT_EQ(CellText(g, 6, 3), "28.783");
            EXPECT_EQ(g.GetCellMark(7, 2), 0);
            EXPECT_EQ(g.GetCellMark(7, 3), 1);
            EXPECT_EQ(CellText(g, 1, 3), "5.000");
            for (int c = 0; c < 9; ++c) EXPECT_EQ(CellText(g, c, 4), "") << c;
            EXPECT_EQ(g.GetCellMark(7, 4), 0);
            d.Pick(Result::IDC_TAB, 0);
            EXPECT_EQ(d.Text(Result::IDC_STEP_NAME), "");
            EXPECT_EQ(HintOf(d), " 全施工ｽﾃｯﾌﾟの最大断面力に対する検討結果一覧を表示");
            EXPECT_EQ(CellText(g, 0, 4), "3");
            d.Click(IDOK);
        });
        RunDlg<Page>([](CDialogDriver& d, Page& page) {
            ChooseWale(d, page, 1, H100, "1");
            d.Click(Page::IDC_RESULTS);
            d.Close();
        });
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(UI().PendingScripts(), 0);
        EXPECT_EQ(g_StrutLevels[1].waleSection, before.strutLevels[1].waleSection);
        EXPECT_FALSE(doc.IsModified());
    }
}

// A value its cell's format refuses (a negative one under "+") leaves the cell empty, never the
// text the envelope or another step left there.
TEST_F(WaleDlgTest, ARefusedValueNeverShowsAnotherStepsText)
{
    StoreHandLoadedProject(ShaftShape::Oval, H125, 1);
    UI().OnDialog(Result::IDD, [&](CDialogDriver& d) {
        auto& dlg = *static_cast<Result*>(d.Dialog());
        ASSERT_NE(CellText(dlg.m_Grid, 5, 2), "");
        dlg.m_Results[0][0].maxReaction = -1.0;
        d.Pick(Result::IDC_TAB, 1);
        EXPECT_EQ(CellText(dlg.m_Grid, 5, 2), "");
        EXPECT_NE(CellText(dlg.m_Grid, 6, 2), "");
        d.Click(IDOK);
    });
    RunDlg<Page>([](CDialogDriver& d, Page&) {
        d.Click(Page::IDC_RESULTS);
        d.Close();
    });
}

// Enlarging the page grows its table; the buttons keep to their edges; it never gets smaller.
TEST_F(WaleDlgTest, ThePageGrowsItsTableOnly)
{
    StoreHandLoadedProject(ShaftShape::Oval, H125, 1);
    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        CRect before, grid0, ok0, insert0, detail0, check0;
        d.Dialog()->GetWindowRect(&before);
        page.m_Grid.GetWindowRect(&grid0);
        d.Item(IDOK)->GetWindowRect(&ok0);
        d.Item(IDC_ROW_INSERT)->GetWindowRect(&insert0);
        d.Item(Page::IDC_STRUT_DETAIL)->GetWindowRect(&detail0);
        d.Item(Page::IDC_NO_WALES)->GetWindowRect(&check0);
        d.Resize(before.Width() + 80, before.Height() + 40);
        CRect grid1, ok1, insert1, detail1, check1;
        page.m_Grid.GetWindowRect(&grid1);
        d.Item(IDOK)->GetWindowRect(&ok1);
        d.Item(IDC_ROW_INSERT)->GetWindowRect(&insert1);
        d.Item(Page::IDC_STRUT_DETAIL)->GetWindowRect(&detail1);
        d.Item(Page::IDC_NO_WALES)->GetWindowRect(&check1);
        EXPECT_EQ(grid1.Width(), grid0.Width() + 80);
        EXPECT_EQ(grid1.Height(), grid0.Height() + 40);
        EXPECT_EQ(ok1.left - ok0.left, 80);
        EXPECT_EQ(ok1.top - ok0.top, 40);
        EXPECT_EQ(insert1.left - insert0.left, 0);
        EXPECT_EQ(insert1.top - insert0.top, 40);
        EXPECT_EQ(detail1.left - detail0.left, 80);
        EXPECT_EQ(detail1.top - detail0.top, 0);
        EXPECT_EQ(check1.left, check0.left);
        EXPECT_EQ(check1.top, check0.top);
        d.Resize(before.Width() - 40, before.Height() - 40);
        CRect after;
        d.Dialog()->GetWindowRect(&after);
        EXPECT_EQ(after.Width(), before.Width());
        EXPECT_EQ(after.Height(), before.Height());
        d.Close();
    });
}
