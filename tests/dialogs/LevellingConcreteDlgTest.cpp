// The levelling-concrete page driven as a user in both unit systems: its values, units and
// hints, the slab stored and checked with the report's slab option, the refused values, an
// unchanged page, the saved default and the result dialog over the unsaved values. The slab
// checks are worked by hand from a vertical-beam reaction stored in the test.
#include <gtest/gtest.h>

#include <vector>

#include "calc/Enums.h"
#include "calc/Mevanto.h"
#include "dialogs/LevellingConcreteDlg.h"
#include "dialogs/LevellingConcreteResultDlg.h"
#include "model/InputRanges.h"
#include "tests/dialogs/StrutPageFixture.h"

namespace {

using LevellingConcreteDlgTest = StrutPageTest;
using Page = CLevellingConcreteDlg;
using Result = CLevellingConcreteResultDlg;

// The project's units, told to the calculation library as the document does when it loads a
// project or its design conditions change.
void UseUnits(int unit)
{
    g_UnitSystem = unit;
    SetUnit(unit == UnitSystem::SI ? CalcUnit::SI : CalcUnit::Conventional);
}

// The last step's vertical beam as the slab sees it: the beams stand `spacing` m apart and rest
// on the struts at 2, 5 and 8 m and on the slab at 10 m, which takes `reaction` (kN or tf). The
// struts carry other reactions, so that the slab's check shows which support it read.
void StoreSlabReaction(double spacing, double reaction)
{
    g_VerticalBeamSpacing = spacing;
    VerticalBeamResult& beam = g_VerticalBeamResults[2];
    beam = VerticalBeamResult{};
    beam.spanCount = 3;
    const double depths[] = {2.0, 5.0, 8.0, 10.0};
    const double reactions[] = {50.0, 60.0, 70.0, reaction};
    for (int t = 1; t <= 4; ++t) {
        beam.pointDepths[t] = depths[t - 1];
        beam.supportReactions[t - 1] = reactions[t - 1];
    }
}

void TypeValues(CDialogDriver& d, LPCTSTR t, LPCTSTR lambda, LPCTSTR sigma)
{
    d.Type(Page::IDC_THICKNESS, t);
    d.Type(Page::IDC_LAMBDA, lambda);
    d.Type(Page::IDC_STRESS_EDIT, sigma);
}

}  // namespace

// The slab takes the reaction R over a strip one beam spacing s = 2.0 m wide, reduced by λ:
// A = s t λ, σs = R / A rounded to 0.1.
//   SI: A = 2.0 m × 300 mm × 0.8 = 480 000 mm²; R = 3139.2 kN: 3 139 200 / 480 000 = 6.54,
//       σs = 6.5 N/mm², equal to σsc 6.5, which passes.
//   conventional: A = 2.0 m × 30.5 cm × 0.8 = 4880 cm²; R = 366 tf: σs = 366 000 / 4880
//       = 75.0 kgf/cm² over σsc 65.
// Only the last step has the slab in place; the earlier steps keep empty records.
TEST_F(LevellingConcreteDlgTest, StoresTheSlabAndChecksIt)
{
    struct Case {
        int unit;
        const char *t, *lambda, *sigma;
        double storedT, storedSigma;
        double thicknessMm;
        double reaction;
        double area, stress;
        int ok;
    } cases[] = {
        {UnitSystem::SI, "300", "0.8", "6.5", 300, 6.5, 300, 3139.2, 480000.0, 6.5, 1},
        {UnitSystem::Conventional, "30.5", "0.8", "65", 30.5, 65, 305, 366.0, 4880.0, 75.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        SetUp();
        UseUnits(c.unit);
        StoreUsualProject(ShaftShape::Oval, H150, 1);
        StoreSlabReaction(2.0, c.reaction);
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
        EXPECT_EQ(g_ConcreteStepFlags[0], 0);
        EXPECT_EQ(g_ConcreteStepFlags[1], 0);
        EXPECT_EQ(g_ConcreteStepFlags[2], 1);
        EXPECT_DOUBLE_EQ(g_ConcreteResults[1].axialForce, 0.0);
        EXPECT_DOUBLE_EQ(g_ConcreteResults[2].axialForce, c.reaction);
        EXPECT_NEAR(g_ConcreteResults[2].area, c.area, 1e-6);
        EXPECT_NEAR(g_ConcreteResults[2].stress, c.stress, 1e-9);
        EXPECT_EQ(g_ConcreteResults[2].ok, c.ok);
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
        UseUnits(c.unit);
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
    // A = 2.0 m × 200 mm × 1.0 = 400 000 mm²; R = 320 kN: σs = 320 000 / 400 000 = 0.8 N/mm².
    StoreSlabReaction(2.0, 320.0);
    RunDlg<Page>([](CDialogDriver& d, Page&) { d.Click(IDC_PAGE_PREV); });
    EXPECT_DOUBLE_EQ(g_ConcreteResults[2].stress, 12345.0);
    EXPECT_EQ(g_LevellingConcreteMode, 1);  // every store gives the report the slab
    EXPECT_DOUBLE_EQ(g_LevellingConcreteThickness, 200.0);
    g_ResultsValid[ResultStage::LevellingConcrete] = 0;
    RunDlg<Page>([](CDialogDriver& d, Page&) { d.Click(IDOK); });
    EXPECT_NEAR(g_ConcreteResults[2].stress, 0.8, 1e-9);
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
    // Out of range: refused as OK refuses it, nothing saved; then a number the page takes.
    RunDlg<Page>([](CDialogDriver& d, Page&) {
        d.Type(Page::IDC_STRESS_EDIT, "12");
        d.Click(Page::IDC_SAVE_DEFAULTS);
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(FocusId(), Page::IDC_STRESS_EDIT);
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{CString("不正な入力があります。\n") + kConcreteStressFieldSI.refusal});
    EXPECT_EQ(FileBytes("zelkosi_j.def"), "");
    RunDlg<Page>([](CDialogDriver& d, Page&) {
        d.Type(Page::IDC_STRESS_EDIT, "9.9");
        d.Click(Page::IDC_SAVE_DEFAULTS);
        d.Close();
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(FileBytes("zelkosi_j.def"), "     2.000    180.000    210.000    225.000      9.800      9.900\n");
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

// The result dialog checks the values as typed on the page, one row per step with the slab: a
// slab far too thin for what it carries, whose stress fails.
//   SI: A = 2.0 m × 1 mm × 0.5 = 1000 mm²; R = 240 kN: σs = 240 000 / 1000 = 240.0 N/mm² over 0.1.
//   conventional: A = 2.0 m × 0.1 cm × 0.5 = 10 cm²; R = 24 tf: σs = 24 000 / 10 = 2400.0 kgf/cm²
//       over 1.
TEST_F(LevellingConcreteDlgTest, ResultsShowTheStepsWithTheSlabForTheUnsavedValues)
{
    struct Case {
        int unit;
        const char *t, *sigma;
        double reaction;
        const char *axialForce, *area, *stress, *allowable;
    } cases[] = {
        {UnitSystem::SI, "1", "0.1", 240.0, "240.000", "1000.0", "240.0", "0.1"},
        {UnitSystem::Conventional, "0.1", "1", 24.0, "24.000", "10.0", "2400.0", "1.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        SetUp();
        UseUnits(c.unit);
        StoreUsualProject(ShaftShape::Oval, H150, 1);
        StoreSlabReaction(2.0, c.reaction);
        const BOOL si = c.unit == UnitSystem::SI;
        g_LevellingConcrete[0] = si ? 200 : 20;
        g_LevellingConcrete[2] = si ? 5.5 : 55;
        UI().OnDialog(Result::IDD, [&](CDialogDriver& d) {
            CInputGrid& g = static_cast<Result*>(d.Dialog())->m_Grid;
            ASSERT_EQ(g.GetRowCount(), 2);  // the slab is in place in the last step only
            EXPECT_EQ(CellText(g, 0, 0), "施工\nNo");
            EXPECT_EQ(CellText(g, 1, 0), si ? "軸力\nＮs(kN)" : "軸力\nＮs(tf)");
            EXPECT_EQ(CellText(g, 2, 0), si ? "断面積\nＡc(mm^2)" : "断面積\nＡc(cm^2)");
            EXPECT_EQ(CellText(g, 3, 0), si ? "発生圧縮応力度\nσs(N/mm^2)" : "発生圧縮応力度\nσs(kgf/cm^2)");
            EXPECT_EQ(CellText(g, 4, 0), si ? "許容圧縮応力度\nσsc(N/mm^2)" : "許容圧縮応力度\nσsc(kgf/cm^2)");
            EXPECT_EQ(CellText(g, 0, 1), "3");
            EXPECT_EQ(CellText(g, 1, 1), c.axialForce);
            EXPECT_EQ(CellText(g, 2, 1), c.area);
            EXPECT_EQ(CellText(g, 3, 1), c.stress);
            EXPECT_EQ(g.GetCellMark(3, 1), 1);
            EXPECT_EQ(CellText(g, 4, 1), c.allowable);
            d.Click(IDOK);
        });
        RunDlg<Page>([&](CDialogDriver& d, Page&) {
            TypeValues(d, c.t, "0.5", c.sigma);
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
