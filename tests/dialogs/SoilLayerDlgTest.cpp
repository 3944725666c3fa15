// The soil-layer pages (at-rest and Coulomb forms) driven as a user: the table as it opens,
// refused tables with their messages and cells, the store with its flags and the pressures it
// computes, the row commands (whole layers move, the other form's fields included)
// and hand-corrected earth pressures that survive a recomputation where their segment does.
#include <gtest/gtest.h>

#include "dialogs/EarthPressureDlg.h"
#include "dialogs/SoilLayerAtRestDlg.h"
#include "dialogs/SoilLayerCoulombDlg.h"
#include "tests/dialogs/SoilPageFixture.h"

namespace {

using SoilLayerDlgTest = SoilPageTest;
using Page = CSoilLayerDlg;
using AtRest = CSoilLayerAtRestDlg;
using Coulomb = CSoilLayerCoulombDlg;

const char* const kReplacedCorrections =
    "土圧強度の分布が変わった為、深度の合わなくなった修正値は計算値に置き換えました。\n"
    "[土圧強度の確認・修正] で確認してください。";

void SetTenLayers()
{
    g_SoilLayerCount = 10;
    for (int i = 0; i < 10; ++i)
        g_SoilLayers[i] = SoilLayer{0.5, 0.0, 2.0 * (i + 1), 18.0, 9.0, 30.0 + i, 10.0, 1.0};
}

}  // namespace

TEST_F(SoilLayerDlgTest, OpensWithTheLayersOfEitherForm)
{
    Run<AtRest>([](CDialogDriver& d, AtRest& p) {
        CInputGrid& g = p.m_grid;
        CString caption;
        d.Dialog()->GetWindowText(caption);
        EXPECT_EQ(caption, "土層");
        ASSERT_EQ(g.GetColCount(), 5);
        ASSERT_EQ(g.GetRowCount(), 12);
        EXPECT_EQ(CellText(g, 0, 0), "No");
        EXPECT_EQ(CellText(g, 1, 0), "深度\n(m)");
        EXPECT_EQ(CellText(g, 2, 0), "静止土圧係数\nＫs");
        EXPECT_EQ(CellText(g, 3, 0), "単位体積重量");
        EXPECT_EQ(CellText(g, 3, 1), "湿潤\nγt(kN/m^3)");
        EXPECT_EQ(CellText(g, 4, 1), "水中\nγ'(kN/m^3)");
        EXPECT_EQ(CellText(g, 0, 2), " 1");
        EXPECT_EQ(CellText(g, 0, 11), "10");
        EXPECT_EQ(CellText(g, 1, 2), "4.000");
        EXPECT_EQ(CellText(g, 2, 2), "0.500");
        EXPECT_EQ(CellText(g, 3, 3), "19.000");
        EXPECT_EQ(CellText(g, 4, 3), "10.000");
        EXPECT_EQ(CellText(g, 1, 4), "");
        EXPECT_EQ(d.Text(Page::IDC_SURCHARGE), "10.000");
        EXPECT_EQ(d.Text(Page::IDC_SURCHARGE_UNIT), "kN/m^2");
        d.Focus(IDC_PAGE_GRID);
        g.SetCurrentCell(2, 3);
        EXPECT_EQ(HintOf(d), " 入力範囲 ： 0.0 ～ 1.0");
        d.Focus(Page::IDC_SURCHARGE);
        EXPECT_EQ(HintOf(d), " 入力範囲 ： 0.0 ～ 9999.0");
        d.Close();
    });

    g_UnitSystem = UnitSystem::Conventional;
    Run<Coulomb>([](CDialogDriver& d, Coulomb& p) {
        CInputGrid& g = p.m_grid;
        ASSERT_EQ(g.GetColCount(), 7);
        EXPECT_EQ(CellText(g, 2, 0), "単位体積重量");
        EXPECT_EQ(CellText(g, 2, 1), "湿潤\nγt(tf/m^3)");
        EXPECT_EQ(CellText(g, 3, 1), "水中\nγ'(tf/m^3)");
        EXPECT_EQ(CellText(g, 4, 0), "内部摩擦角\nφ(ﾟ)");
        EXPECT_EQ(CellText(g, 5, 0), "壁面摩擦角\nδ(ﾟ)");
        EXPECT_EQ(CellText(g, 6, 0), "粘着力\nＣ(tf/m^2)");
        EXPECT_EQ(CellText(g, 2, 2), "18.000");
        EXPECT_EQ(CellText(g, 4, 3), "35.00");
        EXPECT_EQ(CellText(g, 5, 3), "17.50");
        EXPECT_EQ(CellText(g, 6, 3), "5.000");
        EXPECT_EQ(d.Text(Page::IDC_SURCHARGE_UNIT), "tf/m^2");
        d.Focus(IDC_PAGE_GRID);
        g.SetCurrentCell(6, 2);
        EXPECT_EQ(HintOf(d), " 入力範囲 ： 0.0 ～ 9999.0");
        d.Close();
    });
}

// The cell the page opens on filters keys and pastes by its format from the first key, as every
// other cell does: a line break on the clipboard, a second point or a fourth decimal is refused.
TEST_F(SoilLayerDlgTest, TheCellThePageOpensOnFiltersByItsFormatFromTheFirstKey)
{
    Run<Coulomb>([](CDialogDriver& d, Coulomb& p) {
        CInputGrid& g = p.m_grid;
        ASSERT_EQ(g.GetActiveEdit(), CWnd::GetFocus());
        ASSERT_EQ(1, g.m_nCurCol);
        ASSERT_EQ(2, g.m_nCurRow);
        auto editor = [&g] {
            CString s;
            g.GetActiveEdit()->GetWindowText(s);
            return s;
        };
        auto paste = [&d](LPCTSTR clip) {
            AfxSetClipboardText(clip);
            d.Key('V', FALSE, TRUE);
        };
        paste("7.5");
        EXPECT_EQ(editor(), CString("7.5"));
        d.TypeChars("1");
        EXPECT_EQ(editor(), CString("1"));
        for (LPCTSTR clip : {"8.25\n", "8.25\r\n", "8.25\r", "12a", "8.2500"}) {
            SCOPED_TRACE(clip);
            d.Key('A', FALSE, TRUE);
            paste(clip);
            EXPECT_EQ(editor(), CString("1"));
        }
        d.Key('A', FALSE, TRUE);
        d.TypeChars("5.0000.5");
        EXPECT_EQ(editor(), CString("5.000"));
        d.Key('A', FALSE, TRUE);
        d.Key('C', FALSE, TRUE);
        CString copied;
        ASSERT_TRUE(AfxGetClipboardText(copied));
        EXPECT_EQ(copied, CString("5.000"));
        d.Key(VK_DOWN);
        EXPECT_EQ(3, g.m_nCurRow);
        EXPECT_EQ(CellText(g, 1, 2), "5.000");
        d.Close();
    });
}

TEST_F(SoilLayerDlgTest, RefusedTablesNameTheFirstFaultAndItsCell)
{
    struct Typed {
        int col, row;
        const char* text;
    };
    struct Case {
        bool coulomb;
        std::vector<Typed> typed;
        const char* message;
        int col, row;  // the cell made current; col 0: the focus on the W edit
    } cases[] = {
        {false, {{1, 2, "0"}}, "\"深度\" は 0.001 ～ 99.999 の範囲で入力してください。", 1, 2},
        {false, {{1, 3, "100"}}, "\"深度\" は 0.001 ～ 99.999 の範囲で入力してください。", 1, 3},
        {false, {{2, 3, "1.5"}}, "\"静止土圧係数 Ｋs\" は 0.0 ～ 1.0 の範囲で入力してください。", 2, 3},
        {false, {{3, 2, "0.05"}}, "\"湿潤単位体積重量 γt\" は 0.1 ～ 30.0 の範囲で入力してください。", 3, 2},
        {false, {{4, 3, "30.5"}}, "\"水中単位体積重量 γ'\" は 0.1 ～ 30.0 の範囲で入力してください。", 4, 3},
        {false, {{1, 3, "4"}}, "\"深度\" は浅い順に入力してください。", 1, 3},
        {false, {{3, 5, "18"}}, "未入力行の後に数値が入力されています。", 3, 5},
        {false, {{1, 3, "9.998"}},
         "最終ﾃﾞｰﾀの \"深度\" が \"立坑深度 Ｈ ＋ 立坑上面の深度 Ｈt\"( 10.000 m ) より小さい値になっています。", 1, 3},
        {false, {{1, 2, "4"}, {1, 3, "12"}, {1, 4, "13"}, {2, 4, "1.1"}},
         "\"静止土圧係数 Ｋs\" は 0.0 ～ 1.0 の範囲で入力してください。", 2, 4},
        {true, {{2, 2, "31"}}, "\"湿潤単位体積重量 γt\" は 0.1 ～ 30.0 の範囲で入力してください。", 2, 2},
        {true, {{4, 2, "46"}}, "\"内部摩擦角 φ\" は 0.0 ～ 45.0 の範囲で入力してください。", 4, 2},
        {true, {{5, 3, "45.01"}}, "\"壁面摩擦角 δ\" は 0.0 ～ 45.0 の範囲で入力してください。", 5, 3},
        {true, {{6, 2, "10000"}}, "\"粘着力 Ｃ\" は 0.0 ～ 9999.0 の範囲で入力してください。", 6, 2},
        // A value alone makes a layer, which then lacks its depth.
        {true, {{6, 4, "1"}}, "\"深度\" は 0.001 ～ 99.999 の範囲で入力してください。", 1, 4},
        {true, {{5, 5, "1"}}, "未入力行の後に数値が入力されています。", 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SetUp();
        const ProjectModel before = g_ProjectModel;
        auto script = [&](CDialogDriver& d, CInputGrid& g) {
            for (const Typed& t : c.typed) TypeInCell(d, g, t.col, t.row, t.text);
            d.Click(IDOK);
            EXPECT_FALSE(d.Ended());
            ExpectCurrentCell(g, c.col, c.row);
            d.Close();
        };
        if (c.coulomb) Run<Coulomb>([&](CDialogDriver& d, Coulomb& p) { script(d, p.m_grid); });
        else Run<AtRest>([&](CDialogDriver& d, AtRest& p) { script(d, p.m_grid); });
        EXPECT_EQ(Messages(), std::vector<CString>{CString("不正な入力があります。\n") + c.message});
        EXPECT_EQ(LastBox().Icon(), (UINT)MB_ICONEXCLAMATION);
        EXPECT_EQ(g_SoilLayers[1].bottomDepth, before.soilLayers[1].bottomDepth);
        EXPECT_EQ(g_InputDone[InputPage::SoilLayers], 0);
        EXPECT_FALSE(doc.IsModified());
    }
}

TEST_F(SoilLayerDlgTest, NoLayerAndASurchargeOutOfRangeAreRefused)
{
    g_SoilLayerCount = 0;
    for (SoilLayer& layer : g_SoilLayers) layer = SoilLayer{};
    Run<AtRest>([](CDialogDriver& d, AtRest& p) {
        d.Click(IDOK);
        ExpectCurrentCell(p.m_grid, 1, 2);
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"不正な入力があります。\n土層ﾃﾞｰﾀが１件も入力されていません。"});

    SetUp();
    int focus = 0;
    Run<AtRest>([&](CDialogDriver& d, AtRest&) {
        d.Type(Page::IDC_SURCHARGE, "10000");
        d.Click(IDOK);
        focus = FocusId();
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"不正な入力があります。\n\"上載荷重 Ｗ\" は 0.0 ～ 9999.0 の範囲で入力してください。"});
    EXPECT_EQ(focus, Page::IDC_SURCHARGE);
}

TEST_F(SoilLayerDlgTest, TheLastLayerMayEndLessThanAMillimetreAboveTheShaftBottom)
{
    g_DesignConditions.topDepth = 0.0004;  // the shaft ends at 10.0004 m
    struct Case {
        const char* depth;
        bool refused;
    } cases[] = {{"10", false}, {"9.999", true}, {"10.001", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        g_SoilLayers[1].bottomDepth = 12.0;
        Run<AtRest>([&](CDialogDriver& d, AtRest& p) {
            TypeInCell(d, p.m_grid, 1, 3, c.depth);
            d.Click(IDOK);
            if (!d.Ended()) d.Close();
        });
        if (c.refused)
            EXPECT_EQ(Messages(), std::vector<CString>{"不正な入力があります。\n最終ﾃﾞｰﾀの \"深度\" が \"立坑深度 Ｈ ＋ 立坑上面の深度 Ｈt\"( 10.000 m ) より小さい値になっています。"});
        else
            EXPECT_TRUE(Messages().empty());
    }
}

// W 12.5 and a third layer to 15 m (Ks 0.45, γ' 11); the water reaches the new soil bottom.
// The second layer's γt does not count: it lies wholly in the water. p = Ks (W + Σγh):
//   0-3 m    0.5 · 12.5 = 6.25                  0.5 (12.5 + 54) = 33.25
//   3-4 m    33.25                              0.5 (12.5 + 63) = 37.75
//   4-12 m   0.4 (12.5 + 63) = 30.2             0.4 (12.5 + 143) = 62.2
//   12-15 m  0.45 (12.5 + 143) = 69.975         0.45 (12.5 + 176) = 84.825
// Water 0 at 3 m to 10 (15 − 3) = 120 at 15 m, so 10 at 4 m and 90 at 12 m.
TEST_F(SoilLayerDlgTest, StoringAChangeRunsThePressureChainAndMarksTheLayersEntered)
{
    ComputeStoredPressures();
    g_InputDone[InputPage::SoilLayers] = 0;
    const int end = Run<AtRest>([](CDialogDriver& d, AtRest& p) {
        TypeInCell(d, p.m_grid, 3, 3, "20");
        TypeInCell(d, p.m_grid, 1, 4, "15");
        TypeInCell(d, p.m_grid, 2, 4, "0.45");
        TypeInCell(d, p.m_grid, 3, 4, "20");
        TypeInCell(d, p.m_grid, 4, 4, "11");
        d.Type(Page::IDC_SURCHARGE, "12.5");
        d.Click(IDC_PAGE_NEXT);
    });
    EXPECT_EQ(end, InputDlgResult::Next);
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(g_SoilLayerCount, 3);
    EXPECT_EQ(g_SoilLayers[1].wetUnitWeight, 20.0);
    EXPECT_EQ(g_SoilLayers[2].bottomDepth, 15.0);
    EXPECT_EQ(g_SoilLayers[2].atRestCoefficient, 0.45);
    EXPECT_EQ(g_DesignConditions.surcharge, 12.5);
    EXPECT_EQ(g_InputDone[InputPage::SoilLayers], 1);
    EXPECT_EQ(g_ResultsValid[ResultStage::Pressures], 1);
    for (int i = 1; i < kResultStages; ++i) EXPECT_EQ(g_ResultsValid[i], 0) << i;
    ExpectModelPressures(Expected({{0, 6.25, 3, 33.25}, {3, 33.25, 4, 37.75}, {4, 30.2, 12, 62.2}, {12, 69.975, 15, 84.825}},
                                  {}, {3, 0, 15, 120},
                                  {{0, 6.25, 3, 33.25}, {3, 33.25, 4, 47.75}, {4, 40.2, 12, 152.2}, {12, 159.975, 15, 204.825}}));
    EXPECT_TRUE(doc.IsModified());
}

// The Coulomb form, one layer 6 m deep (φ 30°, δ 0), water from 3 m, the cohesion typed:
// Ka = cos²30 / (1 + √(sin 30 sin 30))² = 0.75 / 1.5² = 1/3, which is tan²(45° − 30°/2).
// p = Ka (W + Σγh) − 2c√Ka, 0 where negative. SI: W 10, γt 18, γ' 8, c 10 kN/m², 2c√Ka = 20/√3 = 11.547005:
//   0-3 m  10/3 − 11.547005 = −8.213672 → 0       (10 + 54)/3 − 11.547005 = 9.786328
//   3-6 m  9.786328                               (10 + 54 + 24)/3 − 11.547005 = 17.786328
// water 0 at 3 m to 10 · 3 = 30 at 6 m. Conventional: W 1, γt 1.8, γ' 0.8, c 1 tf/m², γw 1: a tenth
// of every value (2c√Ka = 1.154701; 0.978633, 1.778633; water 3).
TEST_F(SoilLayerDlgTest, TheCoulombFormStoresCohesivePressuresInEitherUnit)
{
    struct Case {
        int unit;
        double w, wet, submerged, water;
        const char* cohesion;
        double p3, p6, lateral6;
    } cases[] = {{UnitSystem::SI, 10.0, 18.0, 8.0, 10.0, "10", 9.786328, 17.786328, 47.786328},
                 {UnitSystem::Conventional, 1.0, 1.8, 0.8, 1.0, "1", 0.978633, 1.778633, 4.778633}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cohesion);
        SetUp();
        g_UnitSystem = c.unit;
        g_EarthPressureMethod = EarthPressureMethod::Coulomb;
        g_DesignConditions.shaftDepth = 6.0;
        g_DesignConditions.surcharge = c.w;
        g_WaterUnitWeight = c.water;
        g_SoilLayerCount = 1;
        g_SoilLayers[0] = SoilLayer{0.5, 0.0, 6.0, c.wet, c.submerged, 30.0, 0.0, 0.0};
        g_SoilLayers[1] = SoilLayer{};
        Run<Coulomb>([&](CDialogDriver& d, Coulomb& p) {
            TypeInCell(d, p.m_grid, 6, 2, c.cohesion);
            d.Click(IDOK);
        });
        EXPECT_TRUE(Messages().empty());
        const double third = 1.0 / 3.0;
        ExpectModelPressures(Expected({{0, 0, 3, c.p3}, {3, c.p3, 6, c.p6}}, {third, third}, {3, 0, 6, 3 * c.water},
                                      {{0, 0, 3, c.p3}, {3, c.p3, 6, c.lateral6}}),
                             1e-6);
        EXPECT_NEAR(g_SoilLayers[0].coulombCoefficient, third, 1e-12);
    }
}

TEST_F(SoilLayerDlgTest, WithoutAChangeThePressuresAreComputedOnlyWhenNotValid)
{
    ComputeStoredPressures();
    g_InputDone[InputPage::SoilLayers] = 0;
    g_LateralPressures[0].pTop = 123.0;
    Run<AtRest>([](CDialogDriver& d, AtRest&) { d.Click(IDOK); });
    EXPECT_EQ(g_LateralPressures[0].pTop, 123.0);
    EXPECT_EQ(g_InputDone[InputPage::SoilLayers], 1);
    EXPECT_FALSE(doc.IsModified());
    for (int i = 0; i < kResultStages; ++i) EXPECT_EQ(g_ResultsValid[i], 1) << i;

    g_ResultsValid[ResultStage::Pressures] = 0;
    Run<Coulomb>([](CDialogDriver& d, Coulomb&) { d.Click(IDOK); });
    EXPECT_EQ(g_ResultsValid[ResultStage::Pressures], 1);
    ExpectModelPressures(GroundAtRest());  // the method of the project, not of the form
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(SoilLayerDlgTest, InsertAndCopyAreRefusedWhileTheLastRowHoldsALayer)
{
    SetTenLayers();
    Run<AtRest>([](CDialogDriver& d, AtRest& p) {
        CInputGrid& g = p.m_grid;
        d.Focus(IDC_PAGE_GRID);
        g.SetCurrentCell(1, 5);
        d.Click(IDC_ROW_INSERT);
        d.Click(IDC_ROW_COPY);
        EXPECT_EQ(CellText(g, 1, 11), "20.000");
        EXPECT_EQ(CellText(g, 1, 6), "10.000");
        d.Click(IDC_ROW_DELETE);
        EXPECT_EQ(CellText(g, 1, 5), "10.000");
        EXPECT_EQ(CellText(g, 1, 10), "20.000");
        EXPECT_EQ(CellText(g, 1, 11), "");
        EXPECT_EQ(CellText(g, 4, 11), "");
        EXPECT_EQ(CellText(g, 0, 11), "10");  // the numbers stay
        ExpectCurrentCell(g, 1, 5);
        // Copy on the second-last row doubles it into the last.
        g.SetCurrentCell(1, 10);
        d.Click(IDC_ROW_COPY);
        EXPECT_EQ(CellText(g, 1, 11), "20.000");
        d.Close();
    });
    EXPECT_EQ(Messages(), (std::vector<CString>{"最下行にﾃﾞｰﾀがある為、実行できません。", "最下行にﾃﾞｰﾀがある為、実行できません。"}));
}

TEST_F(SoilLayerDlgTest, RowCommandsMoveWholeLayersWithTheOtherFormsFields)
{
    g_SoilLayerCount = 3;
    g_SoilLayers[0] = SoilLayer{0.50, 0.0, 3.0, 18.0, 9.0, 30.0, 10.0, 1.0};
    g_SoilLayers[1] = SoilLayer{0.45, 0.0, 6.0, 18.5, 9.5, 35.0, 12.0, 2.0};
    g_SoilLayers[2] = SoilLayer{0.40, 0.0, 12.0, 19.0, 10.0, 40.0, 14.0, 3.0};
    // At rest: the first layer deleted, a layer inserted above the (new) second one.
    Run<AtRest>([](CDialogDriver& d, AtRest& p) {
        CInputGrid& g = p.m_grid;
        d.Focus(IDC_PAGE_GRID);
        g.SetCurrentCell(1, 2);
        d.Click(IDC_ROW_DELETE);
        g.SetCurrentCell(1, 3);
        d.Click(IDC_ROW_INSERT);
        TypeInCell(d, g, 1, 3, "9");
        TypeInCell(d, g, 2, 3, "0.42");
        TypeInCell(d, g, 3, 3, "18.8");
        TypeInCell(d, g, 4, 3, "9.8");
        d.Click(IDOK);
    });
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(g_SoilLayerCount, 3);
    EXPECT_EQ(g_SoilLayers[0].bottomDepth, 6.0);
    EXPECT_EQ(g_SoilLayers[0].frictionAngle, 35.0);
    EXPECT_EQ(g_SoilLayers[0].cohesion, 2.0);
    EXPECT_EQ(g_SoilLayers[1].bottomDepth, 9.0);
    EXPECT_EQ(g_SoilLayers[1].frictionAngle, 0.0);  // the inserted layer has none yet
    EXPECT_EQ(g_SoilLayers[2].bottomDepth, 12.0);
    EXPECT_EQ(g_SoilLayers[2].wallFrictionAngle, 14.0);

    // Coulomb: a copied layer takes Ks along.
    Run<Coulomb>([](CDialogDriver& d, Coulomb& p) {
        CInputGrid& g = p.m_grid;
        d.Focus(IDC_PAGE_GRID);
        g.SetCurrentCell(1, 4);
        d.Click(IDC_ROW_COPY);
        TypeInCell(d, g, 1, 5, "14");
        d.Click(IDOK);
    });
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(g_SoilLayerCount, 4);
    EXPECT_EQ(g_SoilLayers[3].bottomDepth, 14.0);
    EXPECT_EQ(g_SoilLayers[3].atRestCoefficient, 0.40);
    EXPECT_EQ(g_SoilLayers[3].frictionAngle, 40.0);
}

// Ks 0.4321 gives the second layer pressures with more decimals than the earth-pressure table
// shows: 0.4321 (10 + 63) = 31.5433 at 4 m, read back from that table as 31.543. The layer page
// keeps Ks as its own table shows it, 0.432, so with γ' 11 that segment becomes
// 0.432 (10 + 63) = 31.536 and 0.432 (10 + 63 + 88) = 69.552 at 12 m, where the water adds 90
// (10 at 4 m). The first layer: 5 | 32 at 3 m | 36.5 at 4 m.
TEST_F(SoilLayerDlgTest, HandCorrectionsSurviveARecomputationWhereTheirSegmentStillIs)
{
    g_SoilLayers[1].atRestCoefficient = 0.4321;  // pressures with more decimals than shown
    ComputeStoredPressures();
    ASSERT_GE(g_EarthPressureCount, 3);
    const PressureSegment seg1 = g_EarthPressures[1];
    ASSERT_EQ(seg1.zTop, 3.0);  // the water level splits the first layer
    ASSERT_EQ(seg1.zBottom, 4.0);
    // Two values corrected on the earth-pressure page; the others are read back from its table.
    Run<CEarthPressureAtRestDlg>([](CDialogDriver& d, CEarthPressureAtRestDlg& p) {
        d.Click(CEarthPressureDlg::IDC_USE_CORRECTED);
        TypeInCell(d, p.m_grid, 3, 3, "40");
        TypeInCell(d, p.m_grid, 3, 4, "41");
        d.Click(IDOK);
    });
    ASSERT_EQ(g_UseCorrectedPressure, 1);

    // Heavier soil below: the segments keep their depths, the corrections stay.
    Run<AtRest>([](CDialogDriver& d, AtRest& p) {
        TypeInCell(d, p.m_grid, 4, 3, "11");
        d.Click(IDOK);
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(g_UseCorrectedPressure, 1);
    EXPECT_EQ(g_AdoptedEarthPressures[0].pBottom, 40.0);
    EXPECT_NEAR(g_AdoptedEarthPressures[0].pTop, 5.0, 1e-9);
    EXPECT_EQ(g_AdoptedEarthPressures[1].pTop, 41.0);
    // An uncorrected value takes the new computed one, not the old one the table held. Ks
    // stays 0.4321 as stored (the table shows "0.432"): 0.4321 (10 + 63 + 88) at 12 m.
    EXPECT_NEAR(g_EarthPressures[2].pBottom, 69.5681, 1e-9);
    EXPECT_NEAR(g_AdoptedEarthPressures[2].pBottom, 69.5681, 1e-9);
    EXPECT_NEAR(g_AdoptedEarthPressures[2].pTop, 31.5433, 1e-9);
    EXPECT_NEAR(g_AdoptedEarthPressures[1].pBottom, 36.5, 1e-9);
    // The lateral pressure is built on what is adopted.
    ExpectLateralPressures({{0, 5, 3, 40}, {3, 41, 4, 46.5}, {4, 41.5433, 12, 159.5681}});

    // The first layer ends deeper: the segment from 3 m now ends at 5 m, its correction is
    // replaced and the user told; the first segment keeps its own.
    Run<AtRest>([](CDialogDriver& d, AtRest& p) {
        TypeInCell(d, p.m_grid, 1, 2, "5");
        d.Click(IDOK);
    });
    EXPECT_EQ(Messages(), std::vector<CString>{kReplacedCorrections});
    EXPECT_EQ(g_UseCorrectedPressure, 1);
    EXPECT_EQ(g_AdoptedEarthPressures[0].pBottom, 40.0);
    EXPECT_EQ(g_AdoptedEarthPressures[1].zBottom, 5.0);
    EXPECT_NEAR(g_AdoptedEarthPressures[1].pTop, 32.0, 1e-9);
}

TEST_F(SoilLayerDlgTest, GrowingThePageGrowsTheTableOnly)
{
    Run<Coulomb>([](CDialogDriver& d, Coulomb&) {
        CWnd* dlg = d.Dialog();
        CRect window;
        dlg->GetWindowRect(&window);
        auto at = [&](int id) { return GetCtrlRect(d.Item(id)); };
        const CRect grid = at(IDC_PAGE_GRID), ok = at(IDOK), insert = at(IDC_ROW_INSERT), surcharge = at(Page::IDC_SURCHARGE);
        d.Resize(window.Width() + 120, window.Height() + 80);
        EXPECT_EQ(at(IDC_PAGE_GRID).Width(), grid.Width() + 120);
        EXPECT_EQ(at(IDC_PAGE_GRID).Height(), grid.Height() + 80);
        EXPECT_EQ(at(IDOK).left, ok.left + 120);
        EXPECT_EQ(at(IDOK).top, ok.top + 80);
        EXPECT_EQ(at(IDC_ROW_INSERT).left, insert.left);
        EXPECT_EQ(at(IDC_ROW_INSERT).top, insert.top + 80);
        EXPECT_EQ(at(Page::IDC_SURCHARGE).top, surcharge.top + 80);
        // Never smaller than as designed.
        d.Resize(window.Width() - 60, window.Height() - 60);
        CRect shrunk;
        dlg->GetWindowRect(&shrunk);
        EXPECT_EQ(shrunk.Width(), window.Width());
        EXPECT_EQ(shrunk.Height(), window.Height());
        d.Close();
    });
}
