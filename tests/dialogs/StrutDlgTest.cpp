// The strut page driven as a user on both shaft shapes: the levels it shows, the members it
// stores with the struts computed to the values worked out by hand, the refused rows, a catalogue
// that shrank, the automatic design (its options, its three outcomes, and its refusal while the
// earlier results are missing) and the result dialog over the unsaved rows.
#include <gtest/gtest.h>

#include <cstring>

#include "calc/Enums.h"
#include "dialogs/StrutAutoDesignDlg.h"
#include "dialogs/StrutDlg.h"
#include "dialogs/StrutResultDlg.h"
#include "framework/ui/ListBox.h"
#include "tests/dialogs/StrutPageFixture.h"

namespace {

using StrutDlgTest = StrutPageTest;
using Page = CStrutDlg;
constexpr int kMember = Page::kMemberCol, kCount = Page::kCountCol;

void ChooseStrut(CDialogDriver& d, Page& page, int level, int section, LPCTSTR count)
{
    ChooseMember(d, page.m_Grid, level, section < 0 ? CString() : Page::MemberText(section), count);
}

// The struts under the fixture's hand loads. The force of a strut: with wales (oval) the wale's
// strut reaction 1.5 R, without (rectangular) the vertical beam's reaction R at its depth, R on
// the virtual support being (VerticalBeamDlgTest.cpp) 120, 125, 125 at 2 m in steps 1 to 3,
// 55 and 70 at 5 m, 75 at 8 m. So per step, shallow to deep:
//   oval: 180; 187.5, 82.5; 187.5, 105, 112.5 kN
//   rectangular: 120; 125, 55; 125, 70, 75 kN
const double kOvalForces[3][3] = {{180}, {187.5, 82.5}, {187.5, 105, 112.5}};
const double kRectangularForces[3][3] = {{120}, {125, 55}, {125, 70, 75}};
// Its length 1000 B − ring H − 2 (beam H + wale H) mm: 3000 − 125 − 2 (200 + 150) = 2175 under
// the H150 wales of the oval shaft, 3000 − 125 − 2 × 200 = 2475 without wales. λ = length / i_y;
// for 18 < λ ≤ 92 σca = (140 − 0.82 (λ − 18)) × 210 / 140, beyond
// σca = 1.2·10⁶ / (6700 + λ²) × 210 / 140; σ = N·10³ / (count × A·10²), both rounded to 0.1.

}  // namespace

TEST_F(StrutDlgTest, ShowsTheLevelsWithTheirMembers)
{
    StoreHandLoadedProject(ShaftShape::Oval, H175, 2);
    g_StrutLevels[1].strutSection = -1;
    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        CInputGrid& g = page.m_Grid;
        ASSERT_EQ(g.GetRowCount(), 4);
        EXPECT_EQ(CellText(g, 0, 0), "No");
        EXPECT_EQ(CellText(g, 3, 0), "重ね数\n(本)");
        EXPECT_EQ(CellText(g, 0, 3), "3");
        EXPECT_EQ(CellText(g, 1, 2), "5.000");
        EXPECT_EQ(CellText(g, kMember, 1), Page::MemberText(H175));
        EXPECT_EQ(Page::MemberText(H175), "H-175x175x7.5x11     H-175");
        EXPECT_EQ(CellText(g, kMember, 2), "");
        EXPECT_EQ(CellText(g, kCount, 3), "2");
        EXPECT_TRUE(d.Item(IDC_PAGE_NEXT)->IsWindowEnabled());
        d.Focus(IDC_PAGE_GRID);
        g.SetCurrentCell(kMember, 1);
        EXPECT_EQ(HintOf(d), " 登録部材ﾃﾞｰﾀより選択");
        g.SetCurrentCell(kCount, 1);
        EXPECT_EQ(HintOf(d), " 入力範囲 ： 1 ～ 3");
        d.Close();
    });
    // Without a levelling-concrete row there is no next page.
    StoreDepths({{2.0, SupportKind::Strut}, {5.0, SupportKind::Strut}});
    RunDlg<Page>([](CDialogDriver& d, Page&) {
        EXPECT_FALSE(d.Item(IDC_PAGE_NEXT)->IsWindowEnabled());
        d.Close();
    });
}

// One H150 (A 39.65 cm², i_y 37.7 mm), two H175 (102.84 cm², 43.7 mm), two H200 (127.06 cm²,
// 50.2 mm):
//   oval, 2175 mm: λ 57.69, 49.77, 43.33 → σca 161.2, 170.9, 178.8;
//     the largest forces 187.5, 105, 112.5 → σ 47.3, 10.2, 8.9
//   rectangular, 2475 mm: λ 65.65, 56.64, 49.30 → σca 151.4, 162.5, 171.5;
//     the largest forces 125, 70, 75 → σ 31.5, 6.8, 5.9
TEST_F(StrutDlgTest, StoresTheMembersAndComputesThem)
{
    for (int shape : {ShaftShape::Oval, ShaftShape::Rectangular}) {
        SCOPED_TRACE(shape);
        SetUp();
        StoreHandLoadedProject(shape);
        RunDlg<Page>([](CDialogDriver& d, Page& page) {
            ChooseStrut(d, page, 0, H150, "1");
            ChooseStrut(d, page, 1, H175, "2");
            ChooseStrut(d, page, 2, H200, "2");
            d.Click(IDOK);
            EXPECT_TRUE(d.Ended());
        });
        EXPECT_TRUE(Messages().empty());
        const int sections[3] = {H150, H175, H200}, counts[3] = {1, 2, 2};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(g_StrutLevels[i].strutSection, sections[i]);
            EXPECT_EQ(g_StrutLevels[i].strutCount, counts[i]);
            EXPECT_EQ(g_StrutLevels[i].waleSection, H150);  // the wale fields travel unchanged
        }
        const bool oval = shape == ShaftShape::Oval;
        const double(&forces)[3][3] = oval ? kOvalForces : kRectangularForces;
        const double allowable[2][3] = {{151.4, 162.5, 171.5}, {161.2, 170.9, 178.8}};
        const double stresses[2][3] = {{31.5, 6.8, 5.9}, {47.3, 10.2, 8.9}};
        for (int i = 0; i < 3; ++i) {
            const StrutResult& e = g_StrutEnvelope[i];
            EXPECT_NEAR(e.axialForce, forces[2][i], 1e-9) << i;
            EXPECT_NEAR(e.allowableStress, allowable[oval][i], 1e-9) << i;
            EXPECT_NEAR(e.stress, stresses[oval][i], 1e-9) << i;
            EXPECT_EQ(e.ok, 1) << i;
            EXPECT_EQ(e.level, i);
        }
        for (int s = 0; s < 3; ++s)
            for (int j = 0; j <= s; ++j)
                EXPECT_NEAR(g_StrutResults[s][j].axialForce, forces[s][j], 1e-9) << s << "," << j;
        EXPECT_EQ(g_ResultsValid[ResultStage::Struts], 1);
        EXPECT_EQ(g_InputDone[InputPage::Struts], 1);
        EXPECT_TRUE(doc.IsModified());
    }
}

TEST_F(StrutDlgTest, RefusesLevelsWithoutMemberOrCount)
{
    struct Case {
        const char* what;
        int shape;
        int section;
        const char* count;
        const char* message;  // nullptr: stored
        int col;
    } cases[] = {
        {"no member", ShaftShape::Oval, -1, "1", "\"使用部材\" が入力されていません。", kMember},
        {"no count", ShaftShape::Rectangular, H150, "", "\"重ね数\" が入力されていません。", kCount},
        {"more struts than wales", ShaftShape::Oval, H150, "3", "\"重ね数\" が腹起し重ね数よりも多い値で設定されています。", kCount},
        {"no wales to compare with", ShaftShape::Rectangular, H150, "3", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        StoreHandLoadedProject(c.shape, H125, 1);
        RunDlg<Page>([&](CDialogDriver& d, Page& page) {
            ChooseStrut(d, page, 1, c.section, c.count);
            d.Click(IDOK);
            EXPECT_EQ(!!d.Ended(), c.message == nullptr);
            if (c.message) {
                ExpectCurrentCell(page.m_Grid, c.col, 2);
                d.Close();
            }
        });
        if (c.message) {
            EXPECT_EQ(Messages(), std::vector<CString>{CString("不正な入力があります。\n") + c.message});
            EXPECT_EQ(g_StrutLevels[1].strutSection, H125);
            EXPECT_FALSE(doc.IsModified());
        } else {
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(g_StrutLevels[1].strutCount, 3);
        }
    }
}

TEST_F(StrutDlgTest, AStrutWithNoRoomAcrossTheShortSideIsRefused)
{
    // The length B − ring H − 2 (beam H + wale H): with the H125 ring, the H200 beam and (oval)
    // the H150 wales it is none at B = 0.825 m, without wales (rectangular) at B = 0.525 m. A
    // millimetre more stores. The short side is changed under the computed stages: the page
    // reads it as the calculation will.
    struct Case {
        int shape;
        double shortSide;
        bool refused;
    } cases[] = {
        {ShaftShape::Oval, 0.825, true},
        {ShaftShape::Oval, 0.5, true},
        {ShaftShape::Oval, 0.826, false},
        {ShaftShape::Rectangular, 0.525, true},
        {ShaftShape::Rectangular, 0.526, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << ", B " << c.shortSide);
        SetUp();
        StoreHandLoadedProject(c.shape, H125, 1);
        g_DesignConditions.shortSide = c.shortSide;
        doc.SetModifiedFlag(FALSE);  // the case before may have stored
        RunDlg<Page>([&](CDialogDriver& d, Page& page) {
            ChooseStrut(d, page, 1, H150, "1");
            d.Click(IDOK);
            EXPECT_EQ(!!d.Ended(), !c.refused);
            if (!c.refused) return;
            EXPECT_EQ(FocusId(), IDOK);  // not moved
            d.Close();
        });
        const std::vector<CString> shown = Messages();
        if (!c.refused) {
            for (const CString& text : shown) ADD_FAILURE() << text.ToUtf8();
            EXPECT_EQ(g_StrutLevels[1].strutSection, H150);
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(LastBox().Icon(), 0u);
        EXPECT_EQ(g_StrutLevels[1].strutSection, H125);
        EXPECT_FALSE(doc.IsModified());
        // Every member across the short side is named, the wales only where they stand.
        EXPECT_EQ(shown[0].Find("縦梁 H-200x200x8x12 H-200 ×２") >= 0, true) << shown[0].ToUtf8();
        EXPECT_EQ(shown[0].Find("腹起し H-150x150x7x10 H-150 ×２") >= 0, c.shape == ShaftShape::Oval) << shown[0].ToUtf8();
        EXPECT_EQ(shown[0].Find("補強ﾘﾝｸﾞ H-125x125x6.5x9 H-125") >= 0, true) << shown[0].ToUtf8();
    }
    // The whole text, at the boundary itself.
    SetUp();
    StoreHandLoadedProject(ShaftShape::Oval, H125, 1);
    g_DesignConditions.shortSide = 0.825;
    RunDlg<Page>([&](CDialogDriver& d, Page&) {
        d.Click(IDOK);
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"切梁[ 1] (深度  2.000 m) の長さが 0.0 mm となり、切梁を配置できません。\n"
                                                "短辺 Ｂ(  0.825 m ) の中に次の部材が納まりません。\n"
                                                "　縦梁 H-200x200x8x12 H-200 ×２\n"
                                                "　腹起し H-150x150x7x10 H-150 ×２\n"
                                                "　補強ﾘﾝｸﾞ H-125x125x6.5x9 H-125\n"
                                                "部材を小さくするか、設計条件で短辺 Ｂ を大きくしてください。"});
}

TEST_F(StrutDlgTest, TheResultsAndTheAutomaticDesignHoldTheStrutRoomToo)
{
    for (int button : {(int)Page::IDC_RESULTS, (int)IDC_PAGE_AUTO_DESIGN}) {
        SCOPED_TRACE(button);
        SetUp();
        StoreHandLoadedProject(ShaftShape::Oval, H125, 1);
        g_DesignConditions.shortSide = 0.8;
        // Nothing opens: an unscripted dialog would fail the test.
        RunDlg<Page>([&](CDialogDriver& d, Page&) {
            d.Click(button);
            EXPECT_FALSE(d.Ended());
            d.Close();
        });
        const std::vector<CString> shown = Messages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].Find("切梁[ 1]"), 0) << shown[0].ToUtf8();
    }
}

TEST_F(StrutDlgTest, AnUnchangedPageWithValidResultsComputesNothing)
{
    StoreHandLoadedProject(ShaftShape::Oval, H150, 1);
    g_ResultsValid[ResultStage::Struts] = 1;
    g_StrutEnvelope[0].axialForce = 12345.0;
    g_InputDone[InputPage::Struts] = 0;
    RunDlg<Page>([](CDialogDriver& d, Page&) { d.Click(IDOK); });
    EXPECT_DOUBLE_EQ(g_StrutEnvelope[0].axialForce, 12345.0);
    EXPECT_EQ(g_InputDone[InputPage::Struts], 1);
    EXPECT_FALSE(doc.IsModified());
    // Results not valid: the same rows are computed again.
    g_ResultsValid[ResultStage::Struts] = 0;
    RunDlg<Page>([](CDialogDriver& d, Page&) { d.Click(IDOK); });
    EXPECT_NEAR(g_StrutEnvelope[0].axialForce, kOvalForces[1][0], 1e-9);
    EXPECT_EQ(g_ResultsValid[ResultStage::Struts], 1);
}

// A change that cannot be computed (a vertical-beam or wale member the catalogue no longer
// holds) is stored, and the strut results of the former members are no longer valid.
TEST_F(StrutDlgTest, AChangeThatCannotBeComputedLeavesTheResultsNotValid)
{
    struct Case {
        const char* what;
        bool unloadBeam, unloadWale;
    } cases[] = {
        {"vertical beam", true, false},
        {"wale", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreHandLoadedProject(ShaftShape::Oval, H150, 1);
        if (c.unloadBeam) g_VerticalBeamSection = g_SteelSectionCount + 2;
        if (c.unloadWale) g_StrutLevels[1].waleSection = g_SteelSectionCount + 2;
        g_ResultsValid[ResultStage::Struts] = 1;
        g_StrutEnvelope[0].axialForce = 12345.0;
        RunDlg<Page>([](CDialogDriver& d, Page& page) {
            ChooseStrut(d, page, 0, H175, "1");
            d.Click(IDOK);
        });
        EXPECT_EQ(g_StrutLevels[0].strutSection, H175);
        EXPECT_EQ(g_ResultsValid[ResultStage::Struts], 0);
        EXPECT_DOUBLE_EQ(g_StrutEnvelope[0].axialForce, 12345.0);
        EXPECT_EQ(g_InputDone[InputPage::Struts], 1);
    }
}

// A per-step table of installed rows that the steps no longer give (a step installs a row the
// last wale calculation did not see) leaves the rows without levels: OK stores the members and
// says so, the results stay not valid; the result and design buttons refuse with the same words.
TEST_F(StrutDlgTest, RowsWithoutTheirLevelsAreComputedNowhereAndThePageSaysSo)
{
    const CString told = "切梁深度の段と施工ステップの切梁が対応しない為、切梁の計算が出来ません。\n再計算を行ってください。";
    for (int button : {(int)IDOK, (int)Page::IDC_RESULTS, (int)IDC_PAGE_AUTO_DESIGN}) {
        SCOPED_TRACE(button);
        SetUp();
        StoreHandLoadedProject(ShaftShape::Oval, H150, 1);
        g_ConstructionSteps[1].installed[2] = 1;
        g_StrutEnvelope[0].axialForce = 12345.0;
        const int valid = g_ResultsValid[ResultStage::Struts];
        RunDlg<Page>([&](CDialogDriver& d, Page& page) {
            ChooseStrut(d, page, 0, H175, "1");
            d.Click(button);
            if (button != IDOK) {
                // Nothing opens: an unscripted dialog would fail the test.
                EXPECT_FALSE(d.Ended());
                d.Close();
            }
        });
        EXPECT_EQ(Messages(), std::vector<CString>{told});
        EXPECT_EQ(g_ResultsValid[ResultStage::Struts], button == IDOK ? 0 : valid);
        EXPECT_DOUBLE_EQ(g_StrutEnvelope[0].axialForce, 12345.0);
        EXPECT_EQ(g_StrutLevels[0].strutSection, button == IDOK ? H175 : H150);
    }
}

// A project without wales saved before rows had levels of their own holds wale results of level
// 0: the page's OK computes its struts again exactly as they were stored.
TEST_F(StrutDlgTest, AnOlderProjectWithoutWalesComputesAsStored)
{
    g_ProjectModel = ProjectModel();
    doc.ResetProject();
    ASSERT_TRUE(doc.OnOpenDocument(ZELKORA_SOURCE_DIR "/tests/batch/fixtures/oval_beams.zkr"));
    ASSERT_EQ(g_NoWales, 1);
    ASSERT_EQ(g_WaleResults[2][1].level, 0);
    ASSERT_EQ(g_StrutResults[2][1].level, 1);
    ASSERT_TRUE(doc.AreResultsComplete());
    const ProjectModel stored = g_ProjectModel;
    g_ResultsValid[ResultStage::Struts] = 0;
    RunDlg<Page>([](CDialogDriver& d, Page&) { d.Click(IDOK); });
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(g_ResultsValid[ResultStage::Struts], 1);
    EXPECT_EQ(std::memcmp(static_cast<const void*>(&stored.strutResults), &g_StrutResults, sizeof stored.strutResults), 0);
    EXPECT_EQ(std::memcmp(static_cast<const void*>(&stored.strutEnvelope), &g_StrutEnvelope, sizeof stored.strutEnvelope), 0);
}

TEST_F(StrutDlgTest, MembersTheCatalogueNoLongerHoldsAreResetOnce)
{
    StoreHandLoadedProject(ShaftShape::Rectangular, H150, 1);
    g_StrutLevels[2].strutSection = g_SteelSectionCount + 3;
    g_ResultsValid[ResultStage::Struts] = 1;
    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        EXPECT_EQ(CellText(page.m_Grid, kMember, 3), "");
        EXPECT_EQ(CellText(page.m_Grid, kMember, 2), Page::MemberText(H150));
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"部材ﾃﾞｰﾀが更新された為、対応する部材ﾃﾞｰﾀの無い入力ﾃﾞｰﾀが有ります。\nそのﾃﾞｰﾀは初期化されます。"});
    EXPECT_EQ(g_ResultsValid[ResultStage::Struts], 0);
}

// The automatic design works on the stored vertical-beam and wale results: while they are not
// valid it says which are missing and opens nothing.
TEST_F(StrutDlgTest, AutomaticDesignNamesTheMissingEarlierResults)
{
    struct Case {
        int shape;
        bool beam, wales;
        const char* missing;
    } cases[] = {
        {ShaftShape::Oval, false, true, "縦梁\n"},
        {ShaftShape::Oval, true, false, "腹起し\n"},
        {ShaftShape::Oval, false, false, "縦梁\n腹起し\n"},
        {ShaftShape::Rectangular, false, true, "縦梁\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        SetUp();
        StoreHandLoadedProject(c.shape, H150, 1);
        g_ResultsValid[ResultStage::VerticalBeam] = c.beam;
        g_ResultsValid[ResultStage::Wales] = c.wales;
        RunDlg<Page>([](CDialogDriver& d, Page&) {
            d.Click(IDC_PAGE_AUTO_DESIGN);
            d.Click(Page::IDC_RESULTS);
            d.Close();
        });
        const CString text = CString("次の計算結果が確定していない為、切梁の計算が出来ません。\n") + c.missing;
        EXPECT_EQ(Messages(), (std::vector<CString>{text, text}));
        EXPECT_EQ(UI().PendingScripts(), 0);
    }
    // A rectangular shaft has no wale page: its vertical beam is enough.
    SetUp();
    StoreHandLoadedProject(ShaftShape::Rectangular, H150, 1);
    g_ResultsValid[ResultStage::Wales] = 0;
    BOOL opened = FALSE;
    UI().OnDialog(CStrutAutoDesignDlg::IDD, [&](CDialogDriver& d) {
        opened = TRUE;
        d.Close();
    });
    RunDlg<Page>([](CDialogDriver& d, Page&) {
        d.Click(IDC_PAGE_AUTO_DESIGN);
        d.Close();
    });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(Messages().empty());
}

// The design proposes per level the candidate and count with the highest stress below σca,
// from the level's largest force. With every area a tenth of the catalogue's (H150 3.965,
// H175 5.142, H200 6.353 cm²) both the section and the count matter (σ / σca as above):
//   oval, 187.5 kN: one or two H150 472.9 / 236.4, one or two H175 364.6 / 182.3 (σca 170.9) and
//     one H200 295.1 fail; two H200 147.6 < 178.8
//   oval, 105 kN: two H150 132.4 and one H200 165.3 < 178.8 pass: one H200 (one H175 204.2 fails)
//   oval, 112.5 kN: one H200 177.1 < 178.8 beats two H150 141.9
//   rectangular, 125 kN: two H150 157.6 > 151.4 and one H200 196.8 > 171.5 fail; two H175 121.5
//     beats two H200 98.4
//   rectangular, 70 kN: one H175 136.1 < 162.5 beats one H200 110.2 and two H150 88.3
//   rectangular, 75 kN: one H175 145.9 < 162.5 (one H150 189.2 fails)
TEST_F(StrutDlgTest, AutomaticDesignProposesTheBestFittingMembers)
{
    struct Proposal {
        int section;
        const char* count;
    };
    for (int shape : {ShaftShape::Oval, ShaftShape::Rectangular}) {
        SCOPED_TRACE(shape);
        SetUp();
        StoreHandLoadedProject(shape, -1, 1);
        for (int i = 0; i < g_SteelSectionCount; ++i) g_SteelSections[i].area *= 0.1;
        const Proposal oval[3] = {{H200, "2"}, {H200, "1"}, {H200, "1"}};
        const Proposal rectangular[3] = {{H175, "2"}, {H175, "1"}, {H175, "1"}};
        const Proposal* expected = shape == ShaftShape::Oval ? oval : rectangular;
        g_StrutCandidateCount = 0;
        g_StrutMaxStack = 0;  // never stored: the default is offered
        UI().OnDialog(CStrutAutoDesignDlg::IDD, [](CDialogDriver& d) {
            EXPECT_EQ(d.Text(CStrutAutoDesignDlg::IDC_MAX_STACK), "1");
            EXPECT_EQ(static_cast<CListBox*>(d.Item(CStrutAutoDesignDlg::IDC_CANDIDATES))->GetCount(), g_SteelSectionCount);
            d.Focus(CStrutAutoDesignDlg::IDC_CANDIDATES);
            EXPECT_EQ(HintOf(d), " 登録部材ﾃﾞｰﾀより選択 （複数選択）");
            d.PickMany(CStrutAutoDesignDlg::IDC_CANDIDATES, {H100});
            d.Click(IDOK);  // one candidate is refused
            EXPECT_FALSE(d.Ended());
            EXPECT_EQ(FocusId(), CStrutAutoDesignDlg::IDC_CANDIDATES);
            d.PickMany(CStrutAutoDesignDlg::IDC_CANDIDATES, {H150, H175, H200});
            d.PickText(CStrutAutoDesignDlg::IDC_MAX_STACK, "2");
            d.Focus(CStrutAutoDesignDlg::IDC_MAX_STACK);
            EXPECT_EQ(HintOf(d), " 入力範囲 ： 1 ～ 3");
            d.Click(IDOK);
        });
        UI().AnswerMessageBox(IDOK);   // the refused single candidate
        UI().AnswerMessageBox(IDYES);  // the proposal taken
        RunDlg<Page>([&](CDialogDriver& d, Page& page) {
            d.Click(IDC_PAGE_AUTO_DESIGN);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(CellText(page.m_Grid, kMember, i + 1), Page::MemberText(expected[i].section)) << i;
                EXPECT_EQ(CellText(page.m_Grid, kCount, i + 1), expected[i].count) << i;
            }
            ExpectCurrentCell(page.m_Grid, kMember, 1);
            // Nothing is stored before the page is applied.
            EXPECT_EQ(g_StrutLevels[0].strutSection, -1);
            d.Close();
        });
        EXPECT_EQ(Messages(), (std::vector<CString>{"不正な入力があります。\n\"検討対象部材\" は２部材以上設定してください。",
                                                    "自動算出結果を入力ﾃﾞｰﾀに上書きしてよろしいですか？"}));
        EXPECT_EQ(g_StrutCandidateCount, 3);
        EXPECT_EQ(g_StrutCandidates[2], H200);
        EXPECT_EQ(g_StrutMaxStack, 2);
        EXPECT_EQ(g_StrutLevels[0].strutSection, -1);
    }
}

// With one wale on each level, the struts stack once at most: the first level of the oval
// shaft, which only two H200 carry (above), is met by no member, and the design says so and
// leaves the rows; with two wales there, the two H200 are proposed again.
TEST_F(StrutDlgTest, AutomaticDesignStacksNoMoreStrutsThanWales)
{
    for (int firstWales : {1, 2}) {
        SCOPED_TRACE(firstWales);
        SetUp();
        StoreHandLoadedProject(ShaftShape::Oval, -1, 1);
        for (int i = 0; i < g_SteelSectionCount; ++i) g_SteelSections[i].area *= 0.1;
        for (int i = 0; i < g_StrutLevelCount; ++i) g_StrutLevels[i].waleCount = i == 0 ? firstWales : 1;
        g_StrutCandidateCount = 3;
        g_StrutCandidates[0] = H150;
        g_StrutCandidates[1] = H175;
        g_StrutCandidates[2] = H200;
        g_StrutMaxStack = 2;
        UI().OnDialog(CStrutAutoDesignDlg::IDD, [](CDialogDriver& d) { d.Click(IDOK); });
        UI().AnswerMessageBox(firstWales == 1 ? IDOK : IDYES);
        RunDlg<Page>([&](CDialogDriver& d, Page& page) {
            d.Click(IDC_PAGE_AUTO_DESIGN);
            EXPECT_EQ(CellText(page.m_Grid, kMember, 1), firstWales == 1 ? CString() : Page::MemberText(H200));
            EXPECT_EQ(CellText(page.m_Grid, kCount, 1), firstWales == 1 ? "1" : "2");
            d.Close();
        });
        EXPECT_EQ(Messages(), std::vector<CString>{firstWales == 1 ? "検討対象部材では持ちません。"
                                                                   : "自動算出結果を入力ﾃﾞｰﾀに上書きしてよろしいですか？"});
    }
}

TEST_F(StrutDlgTest, AutomaticDesignDeclinedOrWithoutAMemberChangesNothing)
{
    struct Case {
        const char* what;
        std::initializer_list<int> candidates;
        bool carried;
        const char* message;
    } cases[] = {
        {"declined", {H175, H200}, true, "自動算出結果を入力ﾃﾞｰﾀに上書きしてよろしいですか？"},
        // Struts of a 10 m shaft on members a hundred times too weak.
        {"no candidate carries", {H100, H125}, false, "検討対象部材では持ちません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        StoreHandLoadedProject(ShaftShape::Oval, H150, 1);
        g_StrutCandidateCount = 0;
        for (int k : c.candidates) g_StrutCandidates[g_StrutCandidateCount++] = k;
        g_StrutMaxStack = 1;
        if (!c.carried)
            for (int i = 0; i < g_SteelSectionCount; ++i) g_SteelSections[i].area *= 0.01;
        UI().OnDialog(CStrutAutoDesignDlg::IDD, [](CDialogDriver& d) { d.Click(IDOK); });
        if (c.carried) UI().AnswerMessageBox(IDNO);
        RunDlg<Page>([](CDialogDriver& d, Page& page) {
            d.Click(IDC_PAGE_AUTO_DESIGN);
            EXPECT_EQ(CellText(page.m_Grid, kMember, 1), Page::MemberText(H150));
            d.Close();
        });
        EXPECT_EQ(Messages(), std::vector<CString>{c.message});
        EXPECT_EQ(g_StrutLevels[0].strutSection, H150);
        EXPECT_FALSE(doc.IsModified());
    }
}

// The result dialog computes the rows as they stand on the page, not the stored ones: level 2 on
// two H200 (127.06 cm², λ 43.33, σca 178.8) carries 105 kN at 8.3 N/mm²; the others keep one
// H100 (21.59 cm², i_y 24.9 mm, λ 2175 / 24.9 = 87.35, σca 124.7): 187.5 → 86.8, 112.5 → 52.1.
TEST_F(StrutDlgTest, ResultsShowTheUnsavedRowsPerStepAndAsEnvelope)
{
    for (int unit : {UnitSystem::SI, UnitSystem::Conventional}) {
        SCOPED_TRACE(unit);
        SetUp();
        g_UnitSystem = unit;
        StoreHandLoadedProject(ShaftShape::Oval, H100, 1);
        const ProjectModel before = g_ProjectModel;
        UI().OnDialog(CStrutResultDlg::IDD, [&](CDialogDriver& d) {
            auto& dlg = *static_cast<CStrutResultDlg*>(d.Dialog());
            CInputGrid& g = dlg.m_Grid;
            ASSERT_EQ(g.GetRowCount(), 5);
            EXPECT_EQ(CellText(g, 5, 0), unit == UnitSystem::SI ? "軸力\nＮs(kN)" : "軸力\nＮs(tf)");
            EXPECT_EQ(CellText(g, 6, 0), unit == UnitSystem::SI ? "発生圧縮応力度\nσs(N/mm^2)" : "発生圧縮応力度\nσs(kgf/cm^2)");
            EXPECT_EQ(CellText(g, 7, 0), unit == UnitSystem::SI ? "許容圧縮応力度\nσsb(N/mm^2)" : "許容圧縮応力度\nσsb(kgf/cm^2)");
            EXPECT_EQ(CellText(g, 2, 0), "使用部材");
            EXPECT_EQ(CellText(g, 3, 1), "呼称");
            EXPECT_EQ(d.Text(CStrutResultDlg::IDC_STEP_NAME), "");
            // The envelope: every level with the page's unsaved member of level 2.
            EXPECT_EQ(CellText(g, 2, 3), g_SteelSections[H200].name);
            EXPECT_EQ(CellText(g, 3, 3), "H-200");
            EXPECT_EQ(CellText(g, 4, 3), "2");
            const struct {
                const char *force, *stress, *allowable;
            } envelope[3] = {{"187.500", "86.8", "124.7"}, {"105.000", "8.3", "178.8"}, {"112.500", "52.1", "124.7"}};
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(CellText(g, 5, 2 + i), envelope[i].force) << i;
                EXPECT_EQ(CellText(g, 6, 2 + i), envelope[i].stress) << i;
                EXPECT_EQ(CellText(g, 7, 2 + i), envelope[i].allowable) << i;
                EXPECT_EQ(g.GetCellMark(6, 2 + i), 0) << i;
            }
            // Step 2 installs the upper two levels; the row below is empty.
            d.Pick(CStrutResultDlg::IDC_TAB, 2);
            EXPECT_EQ(d.Text(CStrutResultDlg::IDC_STEP_NAME), "施工名称：二次掘削");
            EXPECT_EQ(HintOf(d), " 施工ｽﾃｯﾌﾟ2の断面検討結果を表示");
            ASSERT_EQ(g_WaleCounts[1], 2);
            for (int j = 0; j < 2; ++j) EXPECT_EQ(CellText(g, 0, 2 + j), j == 0 ? "1" : "2");
            EXPECT_EQ(CellText(g, 5, 2), "187.500");
            EXPECT_EQ(CellText(g, 5, 3), "82.500");
            EXPECT_EQ(CellText(g, 1, 3), "5.000");
            EXPECT_EQ(CellText(g, 0, 4), "");
            EXPECT_EQ(CellText(g, 5, 4), "");
            d.Pick(CStrutResultDlg::IDC_TAB, 0);
            EXPECT_EQ(d.Text(CStrutResultDlg::IDC_STEP_NAME), "");
            EXPECT_EQ(HintOf(d), " 全施工ｽﾃｯﾌﾟの最大断面力に対する検討結果一覧を表示");
            EXPECT_EQ(CellText(g, 0, 4), "3");
            d.Click(IDOK);
        });
        RunDlg<Page>([](CDialogDriver& d, Page& page) {
            ChooseStrut(d, page, 1, H200, "2");
            d.Click(Page::IDC_RESULTS);
            d.Close();
        });
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(UI().PendingScripts(), 0);
        EXPECT_EQ(g_StrutLevels[1].strutSection, before.strutLevels[1].strutSection);
        EXPECT_FALSE(doc.IsModified());
    }
}

// A strut that does not hold shows its stress red, in its steps and in the envelope; one that
// holds stays black. One H100 with half its area (10.795 cm²) without wales: 2475 mm long,
// λ = 2475 / 24.9 = 99.40 > 92, σca = 1.2·10⁶ / (6700 + λ²) × 210 / 140 = 108.6 N/mm²;
// σ = 125 → 115.8 (red), 70 → 64.8, 75 → 69.5 in step 3; 120 → 111.2 (red) in step 1.
TEST_F(StrutDlgTest, ResultsMarkAFailingStressRed)
{
    StoreHandLoadedProject(ShaftShape::Rectangular, H100, 1);
    g_SteelSections[H100].area *= 0.5;
    UI().OnDialog(CStrutResultDlg::IDD, [&](CDialogDriver& d) {
        CInputGrid& g = static_cast<CStrutResultDlg*>(d.Dialog())->m_Grid;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(g.GetCellMark(6, 2 + i), i == 0 ? 1 : 0) << i;
            EXPECT_EQ(g.GetCellMark(5, 2 + i), 0) << i;
        }
        EXPECT_EQ(CellText(g, 6, 2), "115.8");
        EXPECT_EQ(CellText(g, 7, 2), "108.6");
        d.Pick(CStrutResultDlg::IDC_TAB, 3);
        for (int j = 0; j < 3; ++j) EXPECT_EQ(g.GetCellMark(6, 2 + j), j == 0 ? 1 : 0) << j;
        d.Pick(CStrutResultDlg::IDC_TAB, 1);  // one level: no mark left below it
        EXPECT_EQ(CellText(g, 6, 2), "111.2");
        EXPECT_EQ(g.GetCellMark(6, 2), 1);
        EXPECT_EQ(g.GetCellMark(6, 3), 0);
        d.Click(IDOK);
    });
    RunDlg<Page>([](CDialogDriver& d, Page&) {
        d.Click(Page::IDC_RESULTS);
        d.Close();
    });
    EXPECT_EQ(UI().PendingScripts(), 0);
}

// Growing the page grows its table; the row buttons go down, the command buttons right, the
// page buttons both ways; it never shrinks below its first size.
TEST_F(StrutDlgTest, TheTableGrowsWithThePage)
{
    StoreHandLoadedProject(ShaftShape::Oval, H150, 1);
    RunDlg<Page>([](CDialogDriver& d, Page& page) {
        CRect window, grid0, ok0, insert0, auto0;
        d.Root()->GetWindowRect(&window);
        page.m_Grid.GetWindowRect(&grid0);
        d.Item(IDOK)->GetWindowRect(&ok0);
        d.Item(IDC_ROW_INSERT)->GetWindowRect(&insert0);
        d.Item(IDC_PAGE_AUTO_DESIGN)->GetWindowRect(&auto0);
        d.Resize(window.Width() - 50, window.Height() - 50);
        CRect now;
        d.Root()->GetWindowRect(&now);
        EXPECT_EQ(now.Size(), window.Size());
        d.Resize(window.Width() + 60, window.Height() + 40);
        CRect grid1, ok1, insert1, auto1;
        page.m_Grid.GetWindowRect(&grid1);
        d.Item(IDOK)->GetWindowRect(&ok1);
        d.Item(IDC_ROW_INSERT)->GetWindowRect(&insert1);
        d.Item(IDC_PAGE_AUTO_DESIGN)->GetWindowRect(&auto1);
        EXPECT_EQ(grid1.Size(), CSize(grid0.Width() + 60, grid0.Height() + 40));
        EXPECT_EQ(ok1.TopLeft(), CPoint(ok0.left + 60, ok0.top + 40));
        EXPECT_EQ(insert1.TopLeft(), CPoint(insert0.left, insert0.top + 40));
        EXPECT_EQ(auto1.TopLeft(), CPoint(auto0.left + 60, auto0.top));
        d.Close();
    });
}
