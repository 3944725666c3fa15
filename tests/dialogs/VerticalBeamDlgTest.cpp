// The vertical-beam page driven as a user on both shaft shapes: the section and end support
// stored and computed as the library computes them (with the wale step of a rectangular shaft
// and the struts when their results were valid), the results that rest on the beam left to be
// computed again, the refused inputs, a catalogue that shrank, construction steps the library
// refuses, the automatic design's outcomes and the result dialog over the unsaved choice.
#include <gtest/gtest.h>

#include <algorithm>

#include "calc/Enums.h"
#include "calc/Mevanto.h"
#include "dialogs/VerticalBeamAutoDesignDlg.h"
#include "dialogs/VerticalBeamDlg.h"
#include "dialogs/VerticalBeamResultDlg.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/ListBox.h"
#include "tests/dialogs/StrutPageFixture.h"

namespace {

using VerticalBeamDlgTest = StrutPageTest;
using Page = CVerticalBeamDlg;
using Result = CVerticalBeamResultDlg;

const char kStepWithoutSupports[] =
    "施工ｽﾃｯﾌﾟﾃﾞｰﾀに掘削深位置以外に切梁が無いﾃﾞｰﾀがあります。\n[施工ｽﾃｯﾌﾟ] ﾒﾆｭｰで修正してください。";

struct Beam {
    int ok = 0;
    VerticalBeamResult steps[kMaxConstructionSteps] = {};
};

// What the library gives for the stored project with this section and end support.
Beam LibraryBeam(int section, int endSupport)
{
    Beam b;
    b.ok = CalcTbeam(section, g_StrutDepthCount, g_StrutDepths, g_ConstructionStepCount, g_ConstructionSteps,
                     &g_DesignConditions, g_LateralPressureCount, g_LateralPressures, g_FrameDesignPressures,
                     g_OuterFrameCount, g_OuterFrameResults, b.steps, g_SteelSections, endSupport);
    return b;
}

void ExpectSameBeam(const VerticalBeamResult& a, const VerticalBeamResult& b)
{
    EXPECT_EQ(a.spanCount, b.spanCount);
    EXPECT_DOUBLE_EQ(a.maxMoment, b.maxMoment);
    EXPECT_DOUBLE_EQ(a.maxReaction, b.maxReaction);
    EXPECT_EQ(a.ok, b.ok);
    for (int q = 0; q < a.spanCount; ++q) {
        EXPECT_DOUBLE_EQ(a.spans[q].stress, b.spans[q].stress) << q;
        EXPECT_DOUBLE_EQ(a.spans[q].extremeMoment, b.spans[q].extremeMoment) << q;
    }
}

CString Fmt(const char* spec, double v)
{
    CString s;
    s.Format(spec, v);
    return s.Trim();
}

// Heavier sections of the shipped catalogue.
constexpr int kH300 = 6, kH400 = 8;

int ComboSelection(CDialogDriver& d) { return static_cast<CComboBox*>(d.Item(Page::IDC_SECTION))->GetCurSel(); }

}  // namespace

TEST_F(VerticalBeamDlgTest, StoresTheBeamAndComputesItAsTheLibraryDoes)
{
    for (int shape : {ShaftShape::Oval, ShaftShape::Rectangular}) {
        SCOPED_TRACE(shape);
        SetUp();
        StoreUsualProject(shape, H150, 1);
        std::fill(g_ResultsValid, g_ResultsValid + kResultStages, 1);
        RunDlg<Page>([](CDialogDriver& d, Page&) {
            EXPECT_EQ(ComboSelection(d), H200);
            EXPECT_EQ(static_cast<CComboBox*>(d.Item(Page::IDC_SECTION))->GetCount(), g_SteelSectionCount);
            d.Focus(Page::IDC_SECTION);
            EXPECT_EQ(HintOf(d), " 登録部材ﾃﾞｰﾀより選択");
            d.Pick(Page::IDC_SECTION, H175);
            d.Click(Page::IDC_CANTILEVER);
            d.Click(IDOK);
            EXPECT_TRUE(d.Ended());
        });
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(g_VerticalBeamSection, H175);
        EXPECT_EQ(g_VerticalBeamEndSupport, VerticalBeamEndSupport::Cantilever);
        const Beam expected = LibraryBeam(H175, VerticalBeamEndSupport::Cantilever);
        ASSERT_EQ(expected.ok, 1);
        for (int s = 0; s < g_ConstructionStepCount; ++s) ExpectSameBeam(g_VerticalBeamResults[s], expected.steps[s]);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(g_InputDone[InputPage::VerticalBeam], 1);
        EXPECT_EQ(g_ResultsValid[ResultStage::VerticalBeam], 1);
        // The wales of an oval shaft and the slab rest on the beam's reactions: computed again
        // later. A rectangular shaft's wale step (its depth table) follows at once.
        EXPECT_EQ(g_ResultsValid[ResultStage::Wales], shape == ShaftShape::Rectangular ? 1 : 0);
        EXPECT_EQ(g_ResultsValid[ResultStage::LevellingConcrete], 0);
        EXPECT_EQ(g_ResultsValid[ResultStage::Struts], 1);
        // The struts were valid: computed again from the new beam.
        const StrutResults struts = LibraryStruts(g_StrutLevelCount, g_StrutLevels);
        for (int i = 0; i < g_StrutLevelCount; ++i) ExpectSameStrut(g_StrutEnvelope[i], struts.envelope[i]);
    }
}

TEST_F(VerticalBeamDlgTest, ANewEndSupportAloneIsAChangeAndARectangularShaftGetsItsWaleStep)
{
    StoreUsualProject(ShaftShape::Rectangular);
    std::fill(g_WaleCounts, g_WaleCounts + kMaxConstructionSteps, 0);
    RunDlg<Page>([](CDialogDriver& d, Page&) {
        d.Click(Page::IDC_CANTILEVER);
        d.Click(IDC_PAGE_NEXT);
        EXPECT_EQ(d.Result(), InputDlgResult::Next);
    });
    // Only the end support changed: a change all the same.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(g_VerticalBeamEndSupport, VerticalBeamEndSupport::Cantilever);
    ExpectSameBeam(g_VerticalBeamResults[2], LibraryBeam(H200, VerticalBeamEndSupport::Cantilever).steps[2]);
    // The installed levels per step: 1, 2 and 3 of the usual steps.
    EXPECT_EQ(g_WaleCounts[0], 1);
    EXPECT_EQ(g_WaleCounts[1], 2);
    EXPECT_EQ(g_WaleCounts[2], 3);
    EXPECT_DOUBLE_EQ(g_WaleDepths[2][2], 8.0);
}

TEST_F(VerticalBeamDlgTest, AnUnchangedPageRecomputesOnlyResultsThatAreNotValid)
{
    StoreUsualProject(ShaftShape::Oval, H150, 1);
    g_ResultsValid[ResultStage::Struts] = 1;
    g_ResultsValid[ResultStage::LevellingConcrete] = 1;
    g_StrutEnvelope[0].axialForce = 12345.0;
    g_VerticalBeamResults[2].maxMoment = 999.0;
    // Results valid: nothing is computed.
    RunDlg<Page>([](CDialogDriver& d, Page&) { d.Click(IDOK); });
    EXPECT_DOUBLE_EQ(g_VerticalBeamResults[2].maxMoment, 999.0);
    // Not valid: the beam is computed again, the struts are not, nothing is marked.
    g_ResultsValid[ResultStage::VerticalBeam] = 0;
    RunDlg<Page>([](CDialogDriver& d, Page&) { d.Click(IDC_PAGE_PREV); });
    ExpectSameBeam(g_VerticalBeamResults[2], LibraryBeam(H200, 0).steps[2]);
    EXPECT_EQ(g_ResultsValid[ResultStage::VerticalBeam], 1);
    EXPECT_DOUBLE_EQ(g_StrutEnvelope[0].axialForce, 12345.0);
    EXPECT_EQ(g_ResultsValid[ResultStage::Wales], 1);
    EXPECT_EQ(g_ResultsValid[ResultStage::LevellingConcrete], 1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(VerticalBeamDlgTest, ANewBeamWithoutASectionIsRefusedByEveryButton)
{
    for (int button : {(int)IDOK, (int)IDC_PAGE_PREV, (int)IDC_PAGE_NEXT, (int)Page::IDC_RESULTS}) {
        SCOPED_TRACE(button);
        SetUp();
        StoreUsualProject(ShaftShape::Oval);
        g_VerticalBeamSection = -1;
        RunDlg<Page>([&](CDialogDriver& d, Page&) {
            EXPECT_EQ(ComboSelection(d), -1);
            d.Click(button);
            EXPECT_FALSE(d.Ended());
            EXPECT_EQ(FocusId(), Page::IDC_SECTION);
            d.Close();
        });
        EXPECT_EQ(Messages(), std::vector<CString>{"不正な入力があります。\n\"縦梁使用部材\" が入力されていません。"});
        EXPECT_EQ(g_InputDone[InputPage::VerticalBeam], 0);
        EXPECT_FALSE(doc.IsModified());
    }
}

TEST_F(VerticalBeamDlgTest, ASectionTheCatalogueLostIsResetAtOnceEvenWhenCancelled)
{
    StoreUsualProject(ShaftShape::Rectangular);
    g_VerticalBeamSection = g_SteelSectionCount;
    RunDlg<Page>([](CDialogDriver& d, Page&) {
        EXPECT_EQ(ComboSelection(d), -1);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"部材ﾃﾞｰﾀが更新された為、対応する部材ﾃﾞｰﾀがありません。\nそのﾃﾞｰﾀは初期化されます。"});
    EXPECT_EQ(LastBox().Icon(), (UINT)MB_ICONEXCLAMATION);
    EXPECT_EQ(g_VerticalBeamSection, -1);
    EXPECT_EQ(g_ResultsValid[ResultStage::VerticalBeam], 0);
    EXPECT_FALSE(doc.IsModified());
    // Once reset, opening again says nothing.
    RunDlg<Page>([](CDialogDriver& d, Page&) { d.Close(); });
    EXPECT_TRUE(Messages().empty());
}

// A construction step that gives the beam fewer than two supports: the store says so and leaves
// the beam's results not valid, and the result dialog shows no values.
TEST_F(VerticalBeamDlgTest, StepsTheLibraryRefusesAreToldAndLeaveTheResultsNotValid)
{
    StoreUsualProject(ShaftShape::Oval);
    StoreSteps({{4.0, "一次掘削", {}}, {10.0, "最終掘削", {0, 1, 2, 3}}});
    ASSERT_EQ(LibraryBeam(H200, 0).ok, 0);
    UI().OnDialog(Result::IDD, [](CDialogDriver& d) {
        auto& dlg = *static_cast<Result*>(d.Dialog());
        EXPECT_EQ(CellText(dlg.m_Grid, 0, 1), "");
        EXPECT_EQ(CellText(dlg.m_Grid, 1, 1), "");
        EXPECT_EQ(CellText(dlg.m_Grid, 3, 2), "");
        d.Click(IDOK);
    });
    RunDlg<Page>([](CDialogDriver& d, Page&) {
        d.Pick(Page::IDC_SECTION, H175);
        d.Click(Page::IDC_RESULTS);
        d.Click(IDOK);
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_EQ(Messages(), (std::vector<CString>{kStepWithoutSupports, kStepWithoutSupports}));
    EXPECT_EQ(g_VerticalBeamSection, H175);
    EXPECT_EQ(g_InputDone[InputPage::VerticalBeam], 1);
    EXPECT_EQ(g_ResultsValid[ResultStage::VerticalBeam], 0);
    EXPECT_FALSE(doc.AreResultsComplete());
}

// A new beam that cannot be computed, or struts whose members the catalogue lost, leave no
// wale or strut result of the former beam flagged valid.
TEST_F(VerticalBeamDlgTest, ResultsOfTheFormerBeamAreNotLeftValid)
{
    struct Case {
        const char* what;
        int shape;
        bool stepWithoutSupports, strutLost;
        int walesValid;
    } cases[] = {
        {"oval, a step the library refuses", ShaftShape::Oval, true, false, 0},
        {"rectangular, a step the library refuses", ShaftShape::Rectangular, true, false, 0},
        {"oval, a strut member lost", ShaftShape::Oval, false, true, 0},
        {"rectangular, a strut member lost", ShaftShape::Rectangular, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        StoreUsualProject(c.shape, H150, 1);
        if (c.stepWithoutSupports) StoreSteps({{4.0, "一次掘削", {}}, {10.0, "最終掘削", {0, 1, 2, 3}}});
        if (c.strutLost) g_StrutLevels[1].strutSection = g_SteelSectionCount + 1;
        std::fill(g_ResultsValid, g_ResultsValid + kResultStages, 1);
        RunDlg<Page>([](CDialogDriver& d, Page&) {
            d.Pick(Page::IDC_SECTION, H175);
            d.Click(IDOK);
            EXPECT_TRUE(d.Ended());
        });
        EXPECT_EQ(g_VerticalBeamSection, H175);
        EXPECT_EQ(g_ResultsValid[ResultStage::VerticalBeam], c.stepWithoutSupports ? 0 : 1);
        EXPECT_EQ(g_ResultsValid[ResultStage::Wales], c.walesValid);
        EXPECT_EQ(g_ResultsValid[ResultStage::Struts], 0);
    }
}

TEST_F(VerticalBeamDlgTest, AutomaticDesignOptionsNeedTwoCandidatesAndStoreOnlyAChange)
{
    StoreUsualProject(ShaftShape::Oval);
    g_VerticalBeamCandidateCount = 2;
    g_VerticalBeamCandidates[0] = H150;
    g_VerticalBeamCandidates[1] = H200;
    using Options = CVerticalBeamAutoDesignDlg;
    // One candidate refused, then Cancel: nothing changes.
    UI().OnDialog(Options::IDD, [](CDialogDriver& d) {
        auto* list = static_cast<CListBox*>(d.Item(Options::IDC_CANDIDATES));
        EXPECT_EQ(list->GetSelCount(), 2);
        d.Focus(Options::IDC_CANDIDATES);
        EXPECT_EQ(HintOf(d), " 登録部材ﾃﾞｰﾀより選択 （複数選択）");
        d.PickMany(Options::IDC_CANDIDATES, {H125});
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(FocusId(), Options::IDC_CANDIDATES);
        d.Click(IDCANCEL);
    });
    // The same candidates again: OK marks nothing.
    UI().OnDialog(Options::IDD, [](CDialogDriver& d) { d.Click(IDOK); });
    UI().AnswerMessageBox(IDOK);
    UI().AnswerMessageBox(IDNO);
    RunDlg<Page>([](CDialogDriver& d, Page&) {
        d.Click(IDC_PAGE_AUTO_DESIGN);
        d.Click(IDC_PAGE_AUTO_DESIGN);
        d.Close();
    });
    EXPECT_EQ(Messages(), (std::vector<CString>{"不正な入力があります。\n\"検討対象部材\" は２部材以上設定してください。",
                                                "自動算出結果を入力ﾃﾞｰﾀに上書きしてよろしいですか？"}));
    EXPECT_EQ(g_VerticalBeamCandidateCount, 2);
    EXPECT_EQ(g_VerticalBeamCandidates[1], H200);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(VerticalBeamDlgTest, AutomaticDesignOutcomes)
{
    struct Case {
        const char* what;
        int shape;
        bool weak;      // every section a hundred times too weak
        bool noSupport; // a step without a strut
        int answer;     // 0: no question
        const char* message;
    } cases[] = {
        {"taken", ShaftShape::Oval, false, false, IDYES, "自動算出結果を入力ﾃﾞｰﾀに上書きしてよろしいですか？"},
        {"declined", ShaftShape::Rectangular, false, false, IDNO, "自動算出結果を入力ﾃﾞｰﾀに上書きしてよろしいですか？"},
        {"no candidate carries", ShaftShape::Oval, true, false, 0, "検討対象部材では持ちません。"},
        {"a step without support", ShaftShape::Rectangular, false, true, 0, kStepWithoutSupports},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        StoreUsualProject(c.shape);
        g_VerticalBeamSection = H100;
        if (c.noSupport) StoreSteps({{4.0, "一次掘削", {}}, {10.0, "最終掘削", {0, 1, 2, 3}}});
        if (c.weak)
            for (int i = 0; i < g_SteelSectionCount; ++i) g_SteelSections[i].modulus *= 0.001;
        g_VerticalBeamCandidateCount = 0;
        UI().OnDialog(CVerticalBeamAutoDesignDlg::IDD, [](CDialogDriver& d) {
            d.PickMany(CVerticalBeamAutoDesignDlg::IDC_CANDIDATES, {H125, H150, H175, H200, kH300, kH400});
            d.Click(IDOK);
        });
        if (c.answer) UI().AnswerMessageBox(c.answer);
        int expected = 0;
        RunDlg<Page>([&](CDialogDriver& d, Page&) {
            d.Click(Page::IDC_CANTILEVER);  // the design takes the choice shown, not the stored one
            d.Click(IDC_PAGE_AUTO_DESIGN);
            expected = CalcTbeamAuto(g_VerticalBeamCandidateCount, g_VerticalBeamCandidates, g_StrutDepthCount,
                                     g_StrutDepths, g_ConstructionStepCount, g_ConstructionSteps, &g_DesignConditions,
                                     g_LateralPressureCount, g_LateralPressures, g_FrameDesignPressures, g_OuterFrameCount,
                                     g_OuterFrameResults, g_SteelSections, VerticalBeamEndSupport::Cantilever);
            if (c.answer == IDYES) {
                ASSERT_GE(expected, H125);
                EXPECT_EQ(ComboSelection(d), expected);
                EXPECT_EQ(FocusId(), Page::IDC_SECTION);
            } else {
                EXPECT_EQ(ComboSelection(d), H100);
            }
            d.Close();  // nothing is stored before the page is applied
        });
        EXPECT_EQ(Messages(), std::vector<CString>{c.message});
        // The library refuses with -1 when no candidate carries and -2 for a step without
        // support; otherwise it names one of the candidates.
        const int refusal = c.weak ? -1 : c.noSupport ? -2 : 0;
        if (refusal) {
            EXPECT_EQ(expected, refusal);
        } else {
            EXPECT_GE(expected, H125);
        }
        EXPECT_EQ(g_VerticalBeamSection, H100);
        EXPECT_EQ(g_VerticalBeamCandidateCount, 6);
    }
}

// The result dialog computes the section shown on the page, not the stored one.
TEST_F(VerticalBeamDlgTest, ResultsShowTheUnsavedChoicePerStepAndAsOverview)
{
    for (int unit : {UnitSystem::SI, UnitSystem::Conventional}) {
        SCOPED_TRACE(unit);
        SetUp();
        g_UnitSystem = unit;
        StoreUsualProject(ShaftShape::Oval);
        const BOOL si = unit == UnitSystem::SI;
        const Beam expected = LibraryBeam(H150, VerticalBeamEndSupport::Cantilever);
        ASSERT_EQ(expected.ok, 1);
        UI().OnDialog(Result::IDD, [&](CDialogDriver& d) {
            auto& dlg = *static_cast<Result*>(d.Dialog());
            CInputGrid& g = dlg.m_Grid;
            CInputGrid& s = dlg.m_StepGrid;
            CString caption;
            dlg.GetWindowText(caption);
            EXPECT_EQ(caption, "縦梁の設計(計算結果)");
            ASSERT_EQ(g.GetRowCount(), 4);
            EXPECT_EQ(CellText(g, 0, 0), "施工\nNo");
            EXPECT_EQ(CellText(g, 1, 0), si ? "支点反力\nＲSmax(kN)" : "支点反力\nＲSmax(tf)");
            EXPECT_EQ(CellText(g, 2, 0), si ? "曲げﾓｰﾒﾝﾄ\nＭSmax(kN･m)" : "曲げﾓｰﾒﾝﾄ\nＭSmax(tf･m)");
            EXPECT_EQ(CellText(g, 4, 0), si ? "許容応力度\nσsa(N/mm^2)" : "許容応力度\nσsa(kgf/cm^2)");
            EXPECT_EQ(CellText(s, 2, 1), si ? "Ｒa(kN)" : "Ｒa(tf)");
            EXPECT_EQ(CellText(s, 5, 0), "極値位置\nx(m)");
            EXPECT_EQ(CellText(s, 6, 0), si ? "発生応力度\nσs(N/mm^2)" : "発生応力度\nσs(kgf/cm^2)");
            for (int i = 0; i < 3; ++i) {
                const VerticalBeamResult& r = expected.steps[i];
                EXPECT_EQ(CellText(g, 0, i + 1), Fmt("%2.0f", i + 1));
                EXPECT_EQ(CellText(g, 1, i + 1), Fmt("%8.3f", r.maxReaction)) << i;
                EXPECT_EQ(CellText(g, 2, i + 1), Fmt("%8.3f", r.maxMoment)) << i;
                EXPECT_EQ(CellText(g, 3, i + 1), Fmt("%10.1f", r.spans[r.maxMomentSpan].stress)) << i;
                EXPECT_EQ(CellText(g, 4, i + 1), Fmt("%10.1f", g_DesignConditions.sigmaHa));
                EXPECT_EQ(g.GetCellMark(3, i + 1), r.ok ? 0 : 1) << i;
            }
            EXPECT_TRUE(g.IsWindowVisible());
            EXPECT_FALSE(s.IsWindowVisible());
            // The longest step (the last) first, then the first, which has fewer spans.
            const VerticalBeamResult& last = expected.steps[2];
            d.Pick(Result::IDC_TAB, 3);
            EXPECT_TRUE(s.IsWindowVisible());
            EXPECT_FALSE(g.IsWindowVisible());
            EXPECT_EQ(d.Text(Result::IDC_STEP_NAME), "施工名称：最終掘削");
            EXPECT_EQ(HintOf(d), " 施工ｽﾃｯﾌﾟ3の断面検討結果を表示");
            ASSERT_EQ(s.GetRowCount(), 2 + last.spanCount);
            for (int q = 0; q < last.spanCount; ++q) {
                EXPECT_EQ(CellText(s, 2, 2 + q), Fmt("%8.3f", last.spans[q].reactionAtStart)) << q;
                EXPECT_EQ(CellText(s, 4, 2 + q), Fmt("%8.3f", last.spans[q].extremeMoment)) << q;
                EXPECT_EQ(CellText(s, 6, 2 + q), Fmt("%10.1f", last.spans[q].stress)) << q;
            }
            CString range;
            range.Format("%6.3f～%6.3f", last.pointDepths[0], last.pointDepths[2]);
            EXPECT_EQ(CellText(s, 1, 2), range);  // the first span from the top of the beam
            range.Format("%6.3f～%6.3f", last.pointDepths[2], last.pointDepths[3]);
            EXPECT_EQ(CellText(s, 1, 3), range);
            const VerticalBeamResult& first = expected.steps[0];
            ASSERT_LT(first.spanCount, last.spanCount);
            d.Pick(Result::IDC_TAB, 1);
            for (int row = 2 + first.spanCount; row < s.GetRowCount(); ++row)
                for (int c = 0; c < 8; ++c) EXPECT_EQ(CellText(s, c, row), "") << c << "," << row;
            d.Pick(Result::IDC_TAB, 0);
            EXPECT_TRUE(g.IsWindowVisible());
            EXPECT_EQ(d.Text(Result::IDC_STEP_NAME), "");
            EXPECT_EQ(HintOf(d), " 各施工ｽﾃｯﾌﾟの最大断面力に対する検討結果一覧を表示");
            d.Click(IDOK);
        });
        RunDlg<Page>([](CDialogDriver& d, Page&) {
            d.Pick(Page::IDC_SECTION, H150);
            d.Click(Page::IDC_CANTILEVER);
            d.Click(Page::IDC_RESULTS);
            d.Close();
        });
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(g_VerticalBeamSection, H200);
        EXPECT_EQ(g_VerticalBeamEndSupport, 0);
        EXPECT_FALSE(doc.IsModified());
    }
}

// A span that fails shows its stress red in its step and, holding the step's largest moment, in
// the overview; a value a cell's format refuses never shows another step's text.
TEST_F(VerticalBeamDlgTest, ResultsMarkAFailingSpanRed)
{
    StoreUsualProject(ShaftShape::Rectangular);
    g_SteelSections[H100].modulus *= 0.01;
    const Beam expected = LibraryBeam(H100, 0);
    ASSERT_EQ(expected.steps[2].ok, 0);
    UI().OnDialog(Result::IDD, [&](CDialogDriver& d) {
        auto& dlg = *static_cast<Result*>(d.Dialog());
        EXPECT_EQ(dlg.m_Grid.GetCellMark(3, 3), 1);
        d.Pick(Result::IDC_TAB, 3);
        const VerticalBeamResult& r = expected.steps[2];
        for (int q = 0; q < r.spanCount; ++q) EXPECT_EQ(dlg.m_StepGrid.GetCellMark(6, 2 + q), r.spans[q].ok ? 0 : 1) << q;
        d.Pick(Result::IDC_TAB, 1);
        EXPECT_EQ(dlg.m_StepGrid.GetCellMark(6, 2 + expected.steps[0].spanCount), 0);
        d.Click(IDOK);
    });
    RunDlg<Page>([](CDialogDriver& d, Page&) {
        d.Pick(Page::IDC_SECTION, H100);
        d.Click(Page::IDC_RESULTS);
        d.Close();
    });
}

TEST_F(VerticalBeamDlgTest, ResultDialogGrowsButNeverShrinks)
{
    StoreUsualProject(ShaftShape::Oval);
    UI().OnDialog(Result::IDD, [](CDialogDriver& d) {
        auto& dlg = *static_cast<Result*>(d.Dialog());
        CRect before, grid0, tab0;
        dlg.GetWindowRect(&before);
        dlg.m_StepGrid.GetWindowRect(&grid0);
        d.Item(Result::IDC_TAB)->GetWindowRect(&tab0);
        d.Resize(before.Width() + 100, before.Height() + 60);
        CRect grid1, tab1;
        dlg.m_StepGrid.GetWindowRect(&grid1);
        d.Item(Result::IDC_TAB)->GetWindowRect(&tab1);
        EXPECT_EQ(grid1.Width(), grid0.Width() + 100);
        EXPECT_EQ(tab1.Height(), tab0.Height() + 60);
        d.Resize(before.Width() - 50, before.Height() - 50);
        CRect after;
        dlg.GetWindowRect(&after);
        EXPECT_EQ(after.Width(), before.Width());
        EXPECT_EQ(after.Height(), before.Height());
        d.Click(IDOK);
    });
    RunDlg<Page>([](CDialogDriver& d, Page&) {
        d.Click(Page::IDC_RESULTS);
        d.Close();
    });
}

// A value its cell's format refuses (a negative one under "+") leaves the cell empty, never the
// text another step left there.
TEST_F(VerticalBeamDlgTest, ARefusedValueNeverShowsAnotherStepsText)
{
    StoreUsualProject(ShaftShape::Oval);
    UI().OnDialog(Result::IDD, [&](CDialogDriver& d) {
        auto& dlg = *static_cast<Result*>(d.Dialog());
        dlg.m_Results[0].spans[0].extremePosition = -0.5;
        d.Pick(Result::IDC_TAB, 3);
        ASSERT_NE(CellText(dlg.m_StepGrid, 5, 2), "");
        d.Pick(Result::IDC_TAB, 1);
        EXPECT_EQ(CellText(dlg.m_StepGrid, 5, 2), "");
        EXPECT_NE(CellText(dlg.m_StepGrid, 4, 2), "");
        d.Click(IDOK);
    });
    RunDlg<Page>([](CDialogDriver& d, Page&) {
        d.Click(Page::IDC_RESULTS);
        d.Close();
    });
}
