// The levelling-concrete page driven as a user in both unit systems: its values, units and
// hints, the slab stored and checked as the library checks it with the report's slab option,
// the refused values, an unchanged page, the saved default and the result dialog over the
// unsaved values.
#include <gtest/gtest.h>

#include <algorithm>

#include "calc/Enums.h"
#include "calc/Mevanto.h"
#include "dialogs/LevellingConcreteDlg.h"
#include "dialogs/LevellingConcreteResultDlg.h"
#include "tests/dialogs/StrutPageFixture.h"

namespace {

using LevellingConcreteDlgTest = StrutPageTest;
using Page = CLevellingConcreteDlg;
using Result = CLevellingConcreteResultDlg;

struct Slab {
    int flags[kMaxConstructionSteps] = {};
    ConcreteResult results[kMaxConstructionSteps] = {};
};

Slab LibrarySlab(double t, double lambda, double sigma)
{
    Slab s;
    double values[3] = {t, lambda, sigma};
    CalcConcrete(g_VerticalBeamSpacing, values, g_StrutDepthCount, g_StrutDepths, g_ConstructionStepCount,
                 g_ConstructionSteps, g_VerticalBeamResults, s.flags, s.results);
    return s;
}

CString Fmt(const char* spec, double v)
{
    CString s;
    s.Format(spec, v);
    return s.Trim();
}

void TypeValues(CDialogDriver& d, LPCTSTR t, LPCTSTR lambda, LPCTSTR sigma)
{
    d.Type(Page::IDC_THICKNESS, t);
    d.Type(Page::IDC_LAMBDA, lambda);
    d.Type(Page::IDC_STRESS_EDIT, sigma);
}

}  // namespace

TEST_F(LevellingConcreteDlgTest, StoresTheSlabAndChecksItAsTheLibraryDoes)
{
    struct Case {
        int unit;
        const char *t, *lambda, *sigma;
        double storedT, storedSigma;
        double thicknessMm;
    } cases[] = {
        {UnitSystem::SI, "300", "0.8", "6.5", 300, 6.5, 300},
        {UnitSystem::Conventional, "30.5", "0.8", "65", 30.5, 65, 305},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        SetUp();
        g_UnitSystem = c.unit;
        StoreUsualProject(ShaftShape::Oval, H150, 1);
        const BOOL si = c.unit == UnitSystem::SI;
        g_LevellingConcrete[0] = si ? 200 : 20;
        g_LevellingConcrete[1] = 1.0;
        g_LevellingConcrete[2] = si ? 5.5 : 55;
        g_LevellingConcreteMode = 0;
        RunDlg<Page>([&](CDialogDriver& d, Page&) {
            EXPECT_EQ(d.Text(Page::IDC_THICKNESS), si ? "200" : "20.0");
            EXPECT_EQ(d.Text(Page::IDC_LAMBDA), "1.0");
            EXPECT_EQ(d.Text(Page::IDC_STRESS_EDIT), si ? "5.5" : "55");
            EXPECT_EQ(d.Text(Page::IDC_THICKNESS_UNIT), si ? "mm" : "cm");
            EXPECT_EQ(d.Text(Page::IDC_STRESS_UNIT), si ? "N/mm^2" : "kgf/cm^2");
            auto* combo = static_cast<CComboBox*>(d.Item(Page::IDC_STRESS));
            ASSERT_EQ(combo->GetCount(), 4);
            CString item;
            combo->GetLBText(3, item);
            EXPECT_EQ(item, si ? "8.5" : "85");
            d.Focus(Page::IDC_THICKNESS);
            EXPECT_EQ(HintOf(d), si ? " 入力範囲 ： 1 ～ 999" : " 入力範囲 ： 0.1 ～ 99.9");
            d.Focus(Page::IDC_LAMBDA);
            EXPECT_EQ(HintOf(d), " 入力範囲 ： 0.1 ～ 1.0");
            d.Focus(Page::IDC_STRESS);
            EXPECT_EQ(HintOf(d), si ? " 入力範囲 ： 0.1 ～ 9.9 選択肢 5.5, 6.5, 7.5, 8.5 →初期設定可能"
                                    : " 入力範囲 ： 1 ～ 99 選択肢 55, 65, 75, 85 →初期設定可能");
            TypeValues(d, c.t, c.lambda, c.sigma);
            d.Click(IDOK);
            EXPECT_TRUE(d.Ended());
        });
        EXPECT_TRUE(Messages().empty());
        EXPECT_DOUBLE_EQ(g_LevellingConcrete[0], c.storedT);
        EXPECT_DOUBLE_EQ(g_LevellingConcrete[1], 0.8);
        EXPECT_DOUBLE_EQ(g_LevellingConcrete[2], c.storedSigma);
        const Slab expected = LibrarySlab(c.storedT, 0.8, c.storedSigma);
        for (int s = 0; s < kMaxConstructionSteps; ++s) {
            EXPECT_EQ(g_ConcreteStepFlags[s], expected.flags[s]) << s;
            EXPECT_DOUBLE_EQ(g_ConcreteResults[s].stress, expected.results[s].stress) << s;
            EXPECT_DOUBLE_EQ(g_ConcreteResults[s].axialForce, expected.results[s].axialForce) << s;
        }
        EXPECT_EQ(g_ConcreteStepFlags[2], 1);
        EXPECT_GT(g_ConcreteResults[2].axialForce, 0.0);
        EXPECT_EQ(g_LevellingConcreteMode, 1);
        EXPECT_DOUBLE_EQ(g_LevellingConcreteThickness, c.thicknessMm);
        EXPECT_EQ(g_ResultsValid[ResultStage::LevellingConcrete], 1);
        EXPECT_EQ(g_InputDone[InputPage::LevellingConcrete], 1);
        EXPECT_TRUE(doc.IsModified());
    }
}

TEST_F(LevellingConcreteDlgTest, RefusesValuesOutOfRange)
{
    struct Case {
        const char* what;
        int unit;
        const char *t, *lambda, *sigma;
        const char* message;  // nullptr: stored
        int focus;
    } cases[] = {
        {"t 0.5 mm", UnitSystem::SI, "0.5", "1.0", "5.5",
         "\"均しｺﾝｸﾘｰﾄ厚 ｔ\" は 1 ～ 999 の範囲で入力してください。", Page::IDC_THICKNESS},
        {"t 0.5 cm", UnitSystem::Conventional, "0.5", "1.0", "55", nullptr, 0},
        {"t 0.0 cm", UnitSystem::Conventional, "0.0", "1.0", "55",
         "\"均しｺﾝｸﾘｰﾄ厚 ｔ\" は 0.1 ～ 99.9 の範囲で入力してください。", Page::IDC_THICKNESS},
        {"λ 0.1", UnitSystem::SI, "200", "0.1", "5.5", nullptr, 0},
        {"λ 1.1", UnitSystem::SI, "200", "1.1", "5.5", "\"低減係数 λ\" は 0.1 ～ 1.0 の範囲で入力してください。", Page::IDC_LAMBDA},
        {"λ 0.0", UnitSystem::Conventional, "20", "0.0", "55", "\"低減係数 λ\" は 0.1 ～ 1.0 の範囲で入力してください。",
         Page::IDC_LAMBDA},
        {"σsc 10", UnitSystem::SI, "200", "1.0", "10", "\"許容応力度 σsc\" は 0.1 ～ 9.9 の範囲で入力してください。",
         Page::IDC_STRESS_EDIT},
        {"σsc 9.9", UnitSystem::SI, "200", "1.0", "9.9", nullptr, 0},
        {"σsc 100", UnitSystem::Conventional, "20", "1.0", "100", "\"許容応力度 σsc\" は 1 ～ 99 の範囲で入力してください。",
         Page::IDC_STRESS_EDIT},
        {"σsc 0", UnitSystem::Conventional, "20", "1.0", "0", "\"許容応力度 σsc\" は 1 ～ 99 の範囲で入力してください。",
         Page::IDC_STRESS_EDIT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        g_UnitSystem = c.unit;
        StoreUsualProject(ShaftShape::Rectangular, H150, 1);
        doc.SetModifiedFlag(FALSE);
        RunDlg<Page>([&](CDialogDriver& d, Page&) {
            TypeValues(d, c.t, c.lambda, c.sigma);
            d.Click(IDOK);
            EXPECT_EQ(!!d.Ended(), c.message == nullptr);
            if (c.message) {
                EXPECT_EQ(FocusId(), c.focus);
                d.Close();
            }
        });
        if (c.message) {
            EXPECT_EQ(Messages(), std::vector<CString>{CString("不正な入力があります。\n") + c.message});
            EXPECT_EQ(LastBox().Icon(), (UINT)MB_ICONEXCLAMATION);
            EXPECT_EQ(g_InputDone[InputPage::LevellingConcrete], 0);
            EXPECT_FALSE(doc.IsModified());
        } else {
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(g_InputDone[InputPage::LevellingConcrete], 1);
        }
    }
}

TEST_F(LevellingConcreteDlgTest, AnUnchangedPageChecksOnlyWhenTheResultsAreNotValid)
{
    StoreUsualProject(ShaftShape::Oval, H150, 1);
    g_LevellingConcrete[0] = 200;
    g_LevellingConcrete[2] = 5.5;
    g_ResultsValid[ResultStage::LevellingConcrete] = 1;
    g_ConcreteResults[2].stress = 12345.0;
    g_LevellingConcreteMode = 0;
    RunDlg<Page>([](CDialogDriver& d, Page&) { d.Click(IDC_PAGE_PREV); });
    EXPECT_DOUBLE_EQ(g_ConcreteResults[2].stress, 12345.0);
    EXPECT_EQ(g_LevellingConcreteMode, 1);  // every store gives the report the slab
    EXPECT_DOUBLE_EQ(g_LevellingConcreteThickness, 200.0);
    g_ResultsValid[ResultStage::LevellingConcrete] = 0;
    RunDlg<Page>([](CDialogDriver& d, Page&) { d.Click(IDOK); });
    EXPECT_DOUBLE_EQ(g_ConcreteResults[2].stress, LibrarySlab(200, 1.0, 5.5).results[2].stress);
    EXPECT_EQ(g_ResultsValid[ResultStage::LevellingConcrete], 1);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(LevellingConcreteDlgTest, SavesTheAllowableStressAsTheDefault)
{
    StoreUsualProject(ShaftShape::Oval, H150, 1);
    g_DesignConditions.elasticModulus = 2.0;
    g_DesignConditions.sigmaLa = 180;
    g_DesignConditions.sigmaHa = 210;
    g_DesignConditions.tauA = 225;
    g_WaterUnitWeight = 9.8;
    RunDlg<Page>([](CDialogDriver& d, Page&) {
        d.Type(Page::IDC_STRESS_EDIT, "12");  // out of range: saved as typed, nothing shown
        d.Click(Page::IDC_SAVE_DEFAULTS);
        EXPECT_FALSE(d.Ended());
        d.Close();
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(FileBytes("zelkosi_j.def"), "     2.000    180.000    210.000    225.000      9.800     12.000\n");
    // With a file, only its sixth value changes.
    WriteFile("zelkosi_j.def", "2.1 120 140 150 9.0 3.0\n");
    RunDlg<Page>([](CDialogDriver& d, Page&) {
        d.Type(Page::IDC_STRESS_EDIT, "7.5");
        d.Click(Page::IDC_SAVE_DEFAULTS);
        d.Close();
    });
    EXPECT_EQ(FileBytes("zelkosi_j.def"), "     2.100    120.000    140.000    150.000      9.000      7.500\n");
    EXPECT_FALSE(doc.IsModified());
}

// The result dialog checks the values as typed on the page, one row per step with the slab.
TEST_F(LevellingConcreteDlgTest, ResultsShowTheStepsWithTheSlabForTheUnsavedValues)
{
    for (int unit : {UnitSystem::SI, UnitSystem::Conventional}) {
        SCOPED_TRACE(unit);
        SetUp();
        g_UnitSystem = unit;
        StoreUsualProject(ShaftShape::Oval, H150, 1);
        const BOOL si = unit == UnitSystem::SI;
        g_LevellingConcrete[0] = si ? 200 : 20;
        g_LevellingConcrete[2] = si ? 5.5 : 55;
        // A slab far too thin for what it carries: its stress fails.
        const double t = si ? 1 : 0.1, sigma = si ? 0.1 : 1;
        const Slab expected = LibrarySlab(t, 0.5, sigma);
        ASSERT_EQ(expected.results[2].ok, 0);
        UI().OnDialog(Result::IDD, [&](CDialogDriver& d) {
            CInputGrid& g = static_cast<Result*>(d.Dialog())->m_Grid;
            ASSERT_EQ(g.GetRowCount(), 2);  // the slab is in place in the last step only
            EXPECT_EQ(CellText(g, 0, 0), "施工\nNo");
            EXPECT_EQ(CellText(g, 1, 0), si ? "軸力\nＮs(kN)" : "軸力\nＮs(tf)");
            EXPECT_EQ(CellText(g, 2, 0), si ? "断面積\nＡc(mm^2)" : "断面積\nＡc(cm^2)");
            EXPECT_EQ(CellText(g, 3, 0), si ? "発生圧縮応力度\nσs(N/mm^2)" : "発生圧縮応力度\nσs(kgf/cm^2)");
            EXPECT_EQ(CellText(g, 4, 0), si ? "許容圧縮応力度\nσsc(N/mm^2)" : "許容圧縮応力度\nσsc(kgf/cm^2)");
            EXPECT_EQ(CellText(g, 0, 1), "3");
            EXPECT_EQ(CellText(g, 1, 1), Fmt("%10.3f", expected.results[2].axialForce));
            EXPECT_EQ(CellText(g, 2, 1), Fmt("%10.1f", expected.results[2].area));
            EXPECT_EQ(CellText(g, 3, 1), Fmt("%10.1f", expected.results[2].stress));
            EXPECT_EQ(g.GetCellMark(3, 1), 1);
            EXPECT_EQ(CellText(g, 4, 1), Fmt("%10.1f", sigma));
            d.Click(IDOK);
        });
        RunDlg<Page>([&](CDialogDriver& d, Page&) {
            TypeValues(d, si ? "1" : "0.1", "0.5", si ? "0.1" : "1");
            d.Click(Page::IDC_RESULTS);
            d.Close();
        });
        EXPECT_TRUE(Messages().empty());
        EXPECT_DOUBLE_EQ(g_LevellingConcrete[0], si ? 200 : 20);
        EXPECT_FALSE(doc.IsModified());
    }
    // Without the slab in any step the table has its header row only.
    SetUp();
    StoreUsualProject(ShaftShape::Oval, H150, 1);
    StoreSteps({{4.0, "一次掘削", {0}}, {10.0, "最終掘削", {0, 1, 2}}});
    g_LevellingConcrete[0] = 200;
    g_LevellingConcrete[2] = 5.5;
    UI().OnDialog(Result::IDD, [](CDialogDriver& d) {
        EXPECT_EQ(static_cast<Result*>(d.Dialog())->m_Grid.GetRowCount(), 1);
        d.Click(IDOK);
    });
    RunDlg<Page>([](CDialogDriver& d, Page&) {
        d.Click(Page::IDC_RESULTS);
        d.Close();
    });
}
