// The strut page driven as a user on both shaft shapes: the levels it shows, the members it
// stores with the strut calculation run as the library runs it, the refused rows, a catalogue
// that shrank, the automatic design (its options, its three outcomes, and its refusal while the
// earlier results are missing) and the result dialog over the unsaved rows.
#include <gtest/gtest.h>

#include "calc/Enums.h"
#include "calc/Mevanto.h"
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

}  // namespace

TEST_F(StrutDlgTest, ShowsTheLevelsWithTheirMembers)
{
    StoreUsualProject(ShaftShape::Oval, H175, 2);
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

TEST_F(StrutDlgTest, StoresTheMembersAndComputesThemAsTheLibraryDoes)
{
    for (int shape : {ShaftShape::Oval, ShaftShape::Rectangular}) {
        SCOPED_TRACE(shape);
        SetUp();
        StoreUsualProject(shape);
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
        const StrutResults expected = LibraryStruts(g_StrutLevelCount, g_StrutLevels);
        for (int i = 0; i < 3; ++i) ExpectSameStrut(g_StrutEnvelope[i], expected.envelope[i]);
        for (int s = 0; s < 3; ++s)
            for (int j = 0; j < g_WaleCounts[s]; ++j) ExpectSameStrut(g_StrutResults[s][j], expected.steps[s][j]);
        EXPECT_GT(g_StrutEnvelope[2].axialForce, 0.0);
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
        StoreUsualProject(c.shape, H125, 1);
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

TEST_F(StrutDlgTest, AnUnchangedPageWithValidResultsComputesNothing)
{
    StoreUsualProject(ShaftShape::Oval, H150, 1);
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
    EXPECT_DOUBLE_EQ(g_StrutEnvelope[0].axialForce, LibraryStruts(g_StrutLevelCount, g_StrutLevels).envelope[0].axialForce);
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
        StoreUsualProject(ShaftShape::Oval, H150, 1);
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

TEST_F(StrutDlgTest, MembersTheCatalogueNoLongerHoldsAreResetOnce)
{
    StoreUsualProject(ShaftShape::Rectangular, H150, 1);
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
        StoreUsualProject(c.shape, H150, 1);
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
    StoreUsualProject(ShaftShape::Rectangular, H150, 1);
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

TEST_F(StrutDlgTest, AutomaticDesignProposesWhatTheLibraryChooses)
{
    for (int shape : {ShaftShape::Oval, ShaftShape::Rectangular}) {
        SCOPED_TRACE(shape);
        SetUp();
        StoreUsualProject(shape, -1, 1);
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
        RunDlg<Page>([](CDialogDriver& d, Page& page) {
            d.Click(IDC_PAGE_AUTO_DESIGN);
            WaleStrutLevel expected[kMaxWaleStrutLevels];
            std::copy(g_StrutLevels, g_StrutLevels + kMaxWaleStrutLevels, expected);
            ASSERT_EQ(CalcKbeamAuto(g_NoWales, g_StrutCandidateCount, g_StrutCandidates, g_StrutMaxStack, g_StrutLevelCount,
                                    g_VerticalBeamSection, &g_DesignConditions, g_ConstructionStepCount, g_ConstructionSteps,
                                    g_OuterFrameCount, g_OuterFrames, g_VerticalBeamResults, &g_WaleResults[0][0],
                                    g_WaleCounts, &g_WaleDepths[0][0], g_LinerPlates, g_SteelSections, expected),
                      1);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(CellText(page.m_Grid, kMember, i + 1), Page::MemberText(expected[i].strutSection)) << i;
                CString count;
                count.Format("%d", expected[i].strutCount);
                EXPECT_EQ(CellText(page.m_Grid, kCount, i + 1), count) << i;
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
        StoreUsualProject(ShaftShape::Oval, H150, 1);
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

// The result dialog computes the rows as they stand on the page, not the stored ones.
TEST_F(StrutDlgTest, ResultsShowTheUnsavedRowsPerStepAndAsEnvelope)
{
    for (int unit : {UnitSystem::SI, UnitSystem::Conventional}) {
        SCOPED_TRACE(unit);
        SetUp();
        g_UnitSystem = unit;
        StoreUsualProject(ShaftShape::Oval, H100, 1);
        const ProjectModel before = g_ProjectModel;
        WaleStrutLevel working[kMaxWaleStrutLevels];
        std::copy(g_StrutLevels, g_StrutLevels + kMaxWaleStrutLevels, working);
        working[1].strutSection = H200;
        working[1].strutCount = 2;
        const StrutResults expected = LibraryStruts(g_StrutLevelCount, working);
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
            for (int i = 0; i < 3; ++i) {
                CString force;
                force.Format("%8.3f", expected.envelope[i].axialForce);
                EXPECT_EQ(CellText(g, 5, 2 + i), force.Trim()) << i;
                EXPECT_EQ(g.GetCellMark(6, 2 + i), expected.envelope[i].ok ? 0 : 1) << i;
            }
            // Step 2 installs the upper two levels; the row below is empty.
            d.Pick(CStrutResultDlg::IDC_TAB, 2);
            EXPECT_EQ(d.Text(CStrutResultDlg::IDC_STEP_NAME), "施工名称：二次掘削");
            EXPECT_EQ(HintOf(d), " 施工ｽﾃｯﾌﾟ2の断面検討結果を表示");
            ASSERT_EQ(g_WaleCounts[1], 2);
            for (int j = 0; j < 2; ++j) {
                CString force;
                force.Format("%8.3f", expected.steps[1][j].axialForce);
                EXPECT_EQ(CellText(g, 5, 2 + j), force.Trim()) << j;
                EXPECT_EQ(CellText(g, 0, 2 + j), j == 0 ? "1" : "2");
            }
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

// A strut that does not hold shows its stress red, in its steps and in the envelope.
TEST_F(StrutDlgTest, ResultsMarkAFailingStressRed)
{
    StoreUsualProject(ShaftShape::Rectangular, H100, 1);
    g_SteelSections[H100].area *= 0.01;
    const StrutResults expected = LibraryStruts(g_StrutLevelCount, g_StrutLevels);
    ASSERT_EQ(expected.envelope[2].ok, 0);
    UI().OnDialog(CStrutResultDlg::IDD, [&](CDialogDriver& d) {
        CInputGrid& g = static_cast<CStrutResultDlg*>(d.Dialog())->m_Grid;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(g.GetCellMark(6, 2 + i), expected.envelope[i].ok ? 0 : 1) << i;
            EXPECT_EQ(g.GetCellMark(5, 2 + i), 0) << i;
        }
        d.Pick(CStrutResultDlg::IDC_TAB, 3);
        EXPECT_EQ(g.GetCellMark(6, 4), expected.steps[2][2].ok ? 0 : 1);
        d.Pick(CStrutResultDlg::IDC_TAB, 1);  // one level: no mark left below it
        EXPECT_EQ(g.GetCellMark(6, 4), 0);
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
    StoreUsualProject(ShaftShape::Oval, H150, 1);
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
