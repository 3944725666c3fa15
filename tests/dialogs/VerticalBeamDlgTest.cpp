// The vertical-beam page driven as a user on both shaft shapes: the section and end support
// stored and computed to the values worked out by hand (with the wale step of a rectangular
// shaft and the struts when their results were valid), the results that rest on the beam left
// to be computed again, the refused inputs, a catalogue that shrank, construction steps the library
// refuses, the automatic design's outcomes and the result dialog over the unsaved choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calc/Enums.h"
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

// Sections of the shipped catalogue (the fixture names the lighter ones for its tests only).
constexpr int kH150 = 2, kH175 = 3, kH200 = 4, kH300 = 6, kH400 = 8;

const char kStepWithoutSupports[] =
    "施工ｽﾃｯﾌﾟﾃﾞｰﾀに掘削深位置以外に切梁が無いﾃﾞｰﾀがあります。\n[施工ｽﾃｯﾌﾟ] ﾒﾆｭｰで修正してください。";

// The beam under the hand loads of the fixture: q = 30 kN/m from the top (0 m) down, struts at
// 2, 5 and 8 m, the levelling concrete at 10 m. Each span is a simple beam; the first also
// carries the 2-m overhang above the 2-m strut. A span L with an overhang a above it:
//   lower reaction RA = qL/2 − qa²/(2L), upper RB = q(L + a) − RA, and the moment of largest
//   magnitude the one at the upper support, −qa²/2 = −60 kN·m (the span's own RA²/(2q) is smaller).
// A plain span L: RA = RB = qL/2, M = qL²/8. A cantilever L free at the excavation level:
//   RA = 0, RB = qL, M = −qL²/2 at the strut.
// Step 1, excavated to 4 m, supports 2 and 4 m: one span, always simple: L 2, a 2:
//   RA = 30 − 30 = 0, RB = 30·4 − 0 = 120.
// Step 2, 7 m, supports 2, 5 and 7 m: span 2-5 (L 3, a 2): RA = 45 − 20 = 25, RB = 150 − 25 = 125;
//   span 5-7 (L 2) on the virtual support: RA = RB = 30, M = 30·4/8 = 15; reactions 125,
//   30 + 25 = 55, 30. As a cantilever: RB = 60, M = −60; reactions 125, 60 + 25 = 85, 0.
// Step 3, 10 m, supports 2, 5, 8 and 10 m (the slab: no virtual support, so the end support
//   changes nothing): span 5-8 RA = RB = 45, M = 30·9/8 = 33.75; span 8-10 RA = RB = 30, M = 15;
//   reactions 125, 25 + 45 = 70, 45 + 30 = 75, 30.
// Every step: the largest moment 60 kN·m (the first span), the largest reaction 120 or 125 kN.
struct HandStep {
    int spanCount;
    double reactions[4];
    double moments[3];  // extremeMoment of each span, kN·m
};
const HandStep kVirtualSupport[3] = {
    {1, {120, 0}, {-60}},
    {2, {125, 55, 30}, {-60, 15}},
    {3, {125, 70, 75, 30}, {-60, 33.75, 15}},
};
const HandStep kCantilever[3] = {
    kVirtualSupport[0],
    {2, {125, 85, 0}, {-60, -60}},
    kVirtualSupport[2],
};

// σ = |M| × 10⁶ / (Z × 10³) in N/mm², rounded to 0.1, against σHa 210.
//   H150 (Z 216 cm³): 60 → 277.8 (fails), 33.75 → 156.3, 15 → 69.4
//   H175 (Z 331 cm³): 60 → 181.3, 33.75 → 102.0, 15 → 45.3
//   H200 (Z 472 cm³): 60 → 127.1, 33.75 → 71.5, 15 → 31.8
double HandStress(double moment, int section)
{
    struct Row {
        int section;
        double m60, m33, m15;
    } rows[] = {{kH150, 277.8, 156.3, 69.4}, {kH175, 181.3, 102.0, 45.3}, {kH200, 127.1, 71.5, 31.8}};
    const double m = std::fabs(moment);
    for (const Row& r : rows)
        if (r.section == section) return m == 60 ? r.m60 : m == 33.75 ? r.m33 : r.m15;
    ADD_FAILURE() << "no hand stress for section " << section;
    return 0;
}

void ExpectHandBeam(const VerticalBeamResult& r, const HandStep& e, int section)
{
    ASSERT_EQ(r.spanCount, e.spanCount);
    for (int k = 0; k <= e.spanCount; ++k) EXPECT_NEAR(r.supportReactions[k], e.reactions[k], 1e-9) << k;
    for (int q = 0; q < e.spanCount; ++q) {
        EXPECT_NEAR(r.spans[q].extremeMoment, e.moments[q], 1e-9) << q;
        EXPECT_NEAR(r.spans[q].stress, HandStress(e.moments[q], section), 1e-9) << q;
    }
    EXPECT_NEAR(r.maxMoment, 60.0, 1e-9);
    EXPECT_NEAR(r.maxReaction, e.reactions[0], 1e-9);
    EXPECT_EQ(r.ok, section == kH150 ? 0 : 1);
}

CString Fmt(const char* spec, double v)
{
    CString s;
    s.Format(spec, v);
    return s.Trim();
}

int ComboSelection(CDialogDriver& d) { return static_cast<CComboBox*>(d.Item(Page::IDC_SECTION))->GetCurSel(); }

}  // namespace

// The struts were valid, so they are computed again from the new beam: without wales a strut
// takes the beam's reaction at its depth, the largest over the steps (2 m: 120, 125, 125;
// 5 m: 85 on the cantilever of step 2, 70; 8 m: 75); an oval shaft's struts take the stored
// wales, still those of the former beam on its virtual support: 1.5 × 125, 1.5 × 70 and
// 1.5 × 75 (the wale working is in WaleDlgTest.cpp).
TEST_F(VerticalBeamDlgTest, StoresTheBeamAndComputesIt)
{
    for (int shape : {ShaftShape::Oval, ShaftShape::Rectangular}) {
        SCOPED_TRACE(shape);
        SetUp();
        StoreHandLoadedProject(shape, H150, 1);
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
        for (int s = 0; s < 3; ++s) {
            SCOPED_TRACE(s);
            ExpectHandBeam(g_VerticalBeamResults[s], kCantilever[s], H175);
        }
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(g_InputDone[InputPage::VerticalBeam], 1);
        EXPECT_EQ(g_ResultsValid[ResultStage::VerticalBeam], 1);
        // The wales of an oval shaft and the slab rest on the beam's reactions: computed again
        // later. A rectangular shaft's wale step (its depth table) follows at once.
        EXPECT_EQ(g_ResultsValid[ResultStage::Wales], shape == ShaftShape::Rectangular ? 1 : 0);
        EXPECT_EQ(g_ResultsValid[ResultStage::LevellingConcrete], 0);
        EXPECT_EQ(g_ResultsValid[ResultStage::Struts], 1);
        // The struts were valid: computed again from the new beam.
        const double oval[3] = {187.5, 105.0, 112.5}, rectangular[3] = {125.0, 85.0, 75.0};
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(g_StrutEnvelope[i].axialForce, shape == ShaftShape::Oval ? oval[i] : rectangular[i], 1e-9) << i;
    }
}

TEST_F(VerticalBeamDlgTest, ANewEndSupportAloneIsAChangeAndARectangularShaftGetsItsWaleStep)
{
    StoreHandLoadedProject(ShaftShape::Rectangular);
    std::fill(g_WaleCounts, g_WaleCounts + kMaxConstructionSteps, 0);
    RunDlg<Page>([](CDialogDriver& d, Page&) {
        d.Click(Page::IDC_CANTILEVER);
        d.Click(IDC_PAGE_NEXT);
        EXPECT_EQ(d.Result(), InputDlgResult::Next);
    });
    // Only the end support changed: a change all the same.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(g_VerticalBeamEndSupport, VerticalBeamEndSupport::Cantilever);
    // Step 2 is the one whose lowest span hangs free.
    ExpectHandBeam(g_VerticalBeamResults[1], kCantilever[1], H200);
    // The installed levels per step: 1, 2 and 3 of the usual steps.
    EXPECT_EQ(g_WaleCounts[0], 1);
    EXPECT_EQ(g_WaleCounts[1], 2);
    EXPECT_EQ(g_WaleCounts[2], 3);
    EXPECT_DOUBLE_EQ(g_WaleDepths[2][2], 8.0);
}

TEST_F(VerticalBeamDlgTest, AnUnchangedPageRecomputesOnlyResultsThatAreNotValid)
{
    StoreHandLoadedProject(ShaftShape::Oval, H150, 1);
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
    ExpectHandBeam(g_VerticalBeamResults[2], kVirtualSupport[2], H200);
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
        StoreHandLoadedProject(ShaftShape::Oval);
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
    StoreHandLoadedProject(ShaftShape::Rectangular);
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

// A construction step that gives the beam fewer than two supports (the first installs no strut:
// the excavation level alone) is refused: the store says so and leaves the beam's results not
// valid, and the result dialog shows no values.
TEST_F(VerticalBeamDlgTest, StepsTheLibraryRefusesAreToldAndLeaveTheResultsNotValid)
{
    StoreHandLoadedProject(ShaftShape::Oval);
    StoreSteps({{4.0, "一次掘削", {}}, {10.0, "最終掘削", {0, 1, 2, 3}}});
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
// wale or strut result of the former beam flagged valid; a rectangular shaft's wales, computed
// here, are complete as the recalculation leaves them (their page's flag with them), or, where
// their check fails (a wale member lost), not valid with the struts on them.
TEST_F(VerticalBeamDlgTest, ResultsOfTheFormerBeamAreNotLeftValid)
{
    struct Case {
        const char* what;
        int shape;
        bool stepWithoutSupports, strutLost, waleLost;
        int walesValid;
    } cases[] = {
        {"oval, a step the library refuses", ShaftShape::Oval, true, false, false, 0},
        {"rectangular, a step the library refuses", ShaftShape::Rectangular, true, false, false, 0},
        {"oval, a strut member lost", ShaftShape::Oval, false, true, false, 0},
        {"rectangular, a strut member lost", ShaftShape::Rectangular, false, true, false, 1},
        {"rectangular with wales, a wale member lost", ShaftShape::Rectangular, false, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        StoreHandLoadedProject(c.shape, H150, 1);
        if (c.stepWithoutSupports) StoreSteps({{4.0, "一次掘削", {}}, {10.0, "最終掘削", {0, 1, 2, 3}}});
        if (c.strutLost) g_StrutLevels[1].strutSection = g_SteelSectionCount + 1;
        if (c.waleLost) {
            g_NoWales = 0;
            g_StrutLevels[1].waleSection = g_SteelSectionCount + 1;
        }
        g_InputDone[InputPage::Wales] = 1 - c.walesValid;
        std::fill(g_ResultsValid, g_ResultsValid + kResultStages, 1);
        RunDlg<Page>([](CDialogDriver& d, Page&) {
            d.Pick(Page::IDC_SECTION, H175);
            d.Click(IDOK);
            EXPECT_TRUE(d.Ended());
        });
        EXPECT_EQ(g_VerticalBeamSection, H175);
        EXPECT_EQ(g_ResultsValid[ResultStage::VerticalBeam], c.stepWithoutSupports ? 0 : 1);
        EXPECT_EQ(g_ResultsValid[ResultStage::Wales], c.walesValid);
        if (c.shape == ShaftShape::Rectangular && !c.stepWithoutSupports) {
            EXPECT_EQ(g_InputDone[InputPage::Wales], c.walesValid);
        }
        EXPECT_EQ(g_ResultsValid[ResultStage::Struts], 0);
    }
}

TEST_F(VerticalBeamDlgTest, AutomaticDesignOptionsNeedTwoCandidatesAndStoreOnlyAChange)
{
    StoreHandLoadedProject(ShaftShape::Oval);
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

// The design takes the largest moment of all steps and proposes the passing candidate with the
// highest stress. Here step 2 digs to 9 m, so on the cantilever chosen on the page its lowest
// span (5-9 m, free at 9 m) carries M = −qL²/2 = −30·16/2 = −240 kN·m, more than the 60 kN·m of
// every other span (on the stored virtual support it would be 30·16/8 = 60, and H175 would do).
// σ = 240·10⁶ / (Z·10³): H200 (472 cm³) 508.5 fails σHa 210; H300 (1350) 177.8 passes;
// H400 (3330) 72.1 passes with less: H300 is proposed.
TEST_F(VerticalBeamDlgTest, AutomaticDesignOutcomes)
{
    struct Case {
        const char* what;
        int shape;
        bool weak;      // every section a thousand times too weak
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
        StoreHandLoadedProject(c.shape);
        g_VerticalBeamSection = H100;
        StoreSteps({{4.0, "一次掘削", {0}}, {9.0, "二次掘削", {0, 1}}, {10.0, "最終掘削", {0, 1, 2, 3}}});
        if (c.noSupport) StoreSteps({{4.0, "一次掘削", {}}, {10.0, "最終掘削", {0, 1, 2, 3}}});
        if (c.weak)
            for (int i = 0; i < g_SteelSectionCount; ++i) g_SteelSections[i].modulus *= 0.001;
        g_VerticalBeamCandidateCount = 0;
        UI().OnDialog(CVerticalBeamAutoDesignDlg::IDD, [](CDialogDriver& d) {
            d.PickMany(CVerticalBeamAutoDesignDlg::IDC_CANDIDATES, {H125, H150, H175, H200, kH300, kH400});
            d.Click(IDOK);
        });
        if (c.answer) UI().AnswerMessageBox(c.answer);
        RunDlg<Page>([&](CDialogDriver& d, Page&) {
            d.Click(Page::IDC_CANTILEVER);  // the design takes the choice shown, not the stored one
            d.Click(IDC_PAGE_AUTO_DESIGN);
            if (c.answer == IDYES) {
                EXPECT_EQ(ComboSelection(d), kH300);
                EXPECT_EQ(FocusId(), Page::IDC_SECTION);
            } else {
                EXPECT_EQ(ComboSelection(d), H100);
            }
            d.Close();  // nothing is stored before the page is applied
        });
        EXPECT_EQ(Messages(), std::vector<CString>{c.message});
        EXPECT_EQ(g_VerticalBeamSection, H100);
        EXPECT_EQ(g_VerticalBeamCandidateCount, 6);
    }
}

// The result dialog computes the section and end support shown on the page (H150 on a
// cantilever), not the stored ones (H200 on the virtual support): every step's largest moment,
// 60 kN·m, gives 277.8 N/mm² on H150 (127.1 on H200), over σHa 210, so every step is red; in
// step 2 the lowest span hangs free (RA 0, M −60; 30 and 15 on the virtual support).
TEST_F(VerticalBeamDlgTest, ResultsShowTheUnsavedChoicePerStepAndAsOverview)
{
    for (int unit : {UnitSystem::SI, UnitSystem::Conventional}) {
        SCOPED_TRACE(unit);
        SetUp();
        g_UnitSystem = unit;
        StoreHandLoadedProject(ShaftShape::Oval);
        const BOOL si = unit == UnitSystem::SI;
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
            const char* maxReactions[3] = {"120.000", "125.000", "125.000"};
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(CellText(g, 0, i + 1), Fmt("%2.0f", i + 1));
                EXPECT_EQ(CellText(g, 1, i + 1), maxReactions[i]) << i;
                EXPECT_EQ(CellText(g, 2, i + 1), "60.000") << i;
                EXPECT_EQ(CellText(g, 3, i + 1), "277.8") << i;
                EXPECT_EQ(CellText(g, 4, i + 1), "210.0");
                EXPECT_EQ(g.GetCellMark(3, i + 1), 1) << i;
            }
            EXPECT_TRUE(g.IsWindowVisible());
            EXPECT_FALSE(s.IsWindowVisible());
            // The longest step (the last) first, then step 2 and the first, which have fewer spans.
            d.Pick(Result::IDC_TAB, 3);
            EXPECT_TRUE(s.IsWindowVisible());
            EXPECT_FALSE(g.IsWindowVisible());
            EXPECT_EQ(d.Text(Result::IDC_STEP_NAME), "施工名称：最終掘削");
            EXPECT_EQ(HintOf(d), " 施工ｽﾃｯﾌﾟ3の断面検討結果を表示");
            ASSERT_EQ(s.GetRowCount(), 2 + 3);
            const struct {
                const char *reactionAtStart, *moment, *stress;
                int red;
            } last[3] = {{"25.000", "-60.000", "277.8", 1},
                         {"45.000", "33.750", "156.3", 0},
                         {"30.000", "15.000", "69.4", 0}};
            for (int q = 0; q < 3; ++q) {
                EXPECT_EQ(CellText(s, 2, 2 + q), last[q].reactionAtStart) << q;
                EXPECT_EQ(CellText(s, 4, 2 + q), last[q].moment) << q;
                EXPECT_EQ(CellText(s, 6, 2 + q), last[q].stress) << q;
                EXPECT_EQ(s.GetCellMark(6, 2 + q), last[q].red) << q;
            }
            CString range;
            range.Format("%6.3f～%6.3f", 0.0, 5.0);
            EXPECT_EQ(CellText(s, 1, 2), range);  // the first span from the top of the beam
            range.Format("%6.3f～%6.3f", 5.0, 8.0);
            EXPECT_EQ(CellText(s, 1, 3), range);
            d.Pick(Result::IDC_TAB, 2);
            EXPECT_EQ(CellText(s, 2, 3), "0.000");
            EXPECT_EQ(CellText(s, 4, 3), "-60.000");
            d.Pick(Result::IDC_TAB, 1);
            for (int row = 2 + 1; row < s.GetRowCount(); ++row)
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
// the overview; a span that passes stays black, and no mark is left below a shorter step. On
// H100 (Z 75.6 cm³) the spans of step 3 give 60 → 793.7 and 33.75 → 446.4 N/mm², over σHa
// 210, and 15 → 198.4, within it.
TEST_F(VerticalBeamDlgTest, ResultsMarkAFailingSpanRed)
{
    StoreHandLoadedProject(ShaftShape::Rectangular);
    UI().OnDialog(Result::IDD, [&](CDialogDriver& d) {
        auto& dlg = *static_cast<Result*>(d.Dialog());
        EXPECT_EQ(dlg.m_Grid.GetCellMark(3, 3), 1);
        d.Pick(Result::IDC_TAB, 3);
        const char* stresses[3] = {"793.7", "446.4", "198.4"};
        for (int q = 0; q < 3; ++q) {
            EXPECT_EQ(CellText(dlg.m_StepGrid, 6, 2 + q), stresses[q]) << q;
            EXPECT_EQ(dlg.m_StepGrid.GetCellMark(6, 2 + q), q < 2 ? 1 : 0) << q;
        }
        d.Pick(Result::IDC_TAB, 1);
        EXPECT_EQ(dlg.m_StepGrid.GetCellMark(6, 2 + 1), 0);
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
    StoreHandLoadedProject(ShaftShape::Oval);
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
    StoreHandLoadedProject(ShaftShape::Oval);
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
