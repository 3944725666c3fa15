// The earth-pressure pages (at-rest and Coulomb forms) driven as a user: the table of computed
// and adopted pressures, corrections typed and stored (also when the page is left by ≫ or ≪
// without the focus leaving the cell), refused corrections, the user's option "flagph", the
// computed values adopted again, and corrections that survive saving and reopening the project.
#include <gtest/gtest.h>

#include <cstdlib>

#include "dialogs/EarthPressureDlg.h"
#include "dialogs/SoilLayerAtRestDlg.h"
#include "framework/core/Profile.h"
#include "tests/dialogs/SoilPageFixture.h"

namespace {

using EarthPressureDlgTest = SoilPageTest;
using Page = CEarthPressureDlg;
using AtRest = CEarthPressureAtRestDlg;
using Coulomb = CEarthPressureCoulombDlg;

// Pressures the table shows with three decimals and reads back from its text.
constexpr double kShown = 5e-4;

// The entry is read as a string with an empty default, so a missing entry differs from one holding
// 0.
BOOL ProfileHoldsOption() { return !AfxGetProfileString("ini", "flagph", "").IsEmpty(); }

// Clicks a page button the way its mnemonic does: the command arrives, the focus stays.
void CommandWithoutFocus(CDialogDriver& d, int id)
{
    // The command is sent straight to the dialog with the button's handle. No focus change
    // happens, so the cell editor is not closed first.
    d.Dialog()->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(d.Item(id)->m_hWnd));
    // Pump runs the queued messages so that the page handles the command before the check.
    d.Pump();
}

}  // namespace

TEST_F(EarthPressureDlgTest, ShowsComputedAndAdoptedPressuresPerSegment)
{
    // Coulomb pressures are computed and stored before the page opens; the fixture ground gives
    // three segments.
    g_EarthPressureMethod = EarthPressureMethod::Coulomb;
    ComputeStoredPressures();
    const int n = g_EarthPressureCount;
    ASSERT_EQ(n, 3);
    // The option is written as 0, so "max pressure" opens unchecked.
    AfxWriteProfileInt("ini", "flagph", 0);
    Run<Coulomb>([&](CDialogDriver& d, Coulomb& p) {
        CEarthPressureGrid& g = p.m_grid;
        CString caption;
        d.Dialog()->GetWindowText(caption);
        EXPECT_EQ(caption, "土圧強度の確認・修正");
        ASSERT_EQ(g.GetColCount(), 5);
        // The grid has two header rows plus a top row and a bottom row per segment.
        ASSERT_EQ(g.GetRowCount(), 2 * n + 2);
        EXPECT_EQ(CellText(g, 0, 0), "No");
        EXPECT_EQ(CellText(g, 1, 0), "深度\n(m)");
        EXPECT_EQ(CellText(g, 2, 0), "ｸｰﾛﾝ主働土圧係数\nＫa");
        EXPECT_EQ(CellText(g, 3, 0), "土圧強度\nｐa(kN/m^2)");
        EXPECT_EQ(CellText(g, 3, 1), "計算値");
        EXPECT_EQ(CellText(g, 4, 1), "修正値");
        // The ground by Coulomb (worked in SoilPageFixture.cpp): the segment 3-4 m of the first
        // layer, and 4-12 m of the second, whose cohesion takes 2c√Ka off.
        struct Segment {
            int row;
            const char *no, *top, *bottom, *ka, *pTop, *pBottom;
        } segments[] = {{4, " 2", "3.000", "4.000", "0.301417", "19.291", "22.003"},
                        {6, " 3", "4.000", "12.000", "0.246123", "13.006", "32.696"}};
        for (const Segment& s : segments) {
            SCOPED_TRACE(s.no);
            EXPECT_EQ(CellText(g, 0, s.row), s.no);
            EXPECT_EQ(CellText(g, 1, s.row), s.top);
            EXPECT_EQ(CellText(g, 1, s.row + 1), s.bottom);
            EXPECT_EQ(CellText(g, 2, s.row), s.ka);
            EXPECT_EQ(CellText(g, 3, s.row), s.pTop);
            EXPECT_EQ(CellText(g, 3, s.row + 1), s.pBottom);
            EXPECT_EQ(CellText(g, 4, s.row), s.pTop);  // adopted as computed
            EXPECT_EQ(CellText(g, 4, s.row + 1), s.pBottom);
        }
        // Ka once per segment: the segment's second row is covered by the first.
        RECT first{}, second{};
        g.GetCellRect(2, 4, &first);
        EXPECT_GT(first.bottom - first.top, 0);
        // The covered cell either has no rectangle or an empty one.
        EXPECT_FALSE(g.GetCellRect(2, 5, &second) && second.bottom > second.top);
        // With "computed" chosen, every body cell is skipped, the corrected column included.
        for (int r = 2; r < 2 * n + 2; ++r) {
            for (int c = 1; c <= 3; ++c) EXPECT_EQ(g.GetCellType(c, r), (int)GridCellType::Skip) << c << "," << r;
            EXPECT_EQ(g.GetCellType(4, r), (int)GridCellType::Skip) << "計算値 chosen, row " << r;
        }
        int col = 0, row = 0;
        g.GetCurrentCell(&col, &row);
        EXPECT_EQ(col, 4);
        EXPECT_EQ(row, 2);
        EXPECT_EQ(d.Dialog()->IsDlgButtonChecked(Page::IDC_MAX_PRESSURE), (UINT)BST_UNCHECKED);
        EXPECT_EQ(d.Dialog()->IsDlgButtonChecked(Page::IDC_USE_CALCULATED), (UINT)BST_CHECKED);
        d.Focus(IDC_PAGE_GRID);
        EXPECT_EQ(HintOf(d), " 入力範囲 ： 0.0 ～ 999.999");
        d.Focus(Page::IDC_USE_CORRECTED);
        EXPECT_EQ(HintOf(d), " 土圧強度 ｐa に修正値を用いる");
        d.Focus(Page::IDC_MAX_PRESSURE);
        EXPECT_EQ(HintOf(d), " 同一深度での異なる土圧強度がある場合、最大値を側圧とする。");
        // Choosing "corrected" makes only the corrected column editable; the computed one stays
        // skipped.
        d.Click(Page::IDC_USE_CORRECTED);
        EXPECT_EQ(g.GetCellType(4, 3), (int)GridCellType::Edit);
        EXPECT_EQ(g.GetCellType(3, 3), (int)GridCellType::Skip);
        d.Close();
    });

    // Conventional units with corrections already in use: the at-rest grid has no Ka column, so
    // the corrected column is 3 and editable at once.
    g_UnitSystem = UnitSystem::Conventional;
    g_UseCorrectedPressure = 1;
    Run<AtRest>([&](CDialogDriver& d, AtRest& p) {
        CEarthPressureGrid& g = p.m_grid;
        ASSERT_EQ(g.GetColCount(), 4);
        EXPECT_EQ(CellText(g, 2, 0), "土圧強度\nｐa(tf/m^2)");
        EXPECT_EQ(CellText(g, 3, 1), "修正値");
        EXPECT_EQ(g.GetCellType(3, 2), (int)GridCellType::Edit);
        EXPECT_EQ(g.GetCellType(2, 2), (int)GridCellType::Skip);
        EXPECT_EQ(p.CorrectedColumn(), 3);
        d.Close();
    });
}

TEST_F(EarthPressureDlgTest, ACorrectionIsStoredAndTheLateralPressureBuiltOnIt)
{
    // The ground at rest (worked in SoilPageFixture.cpp) with 25.5 for the 32 at 3 m, where the
    // water adds nothing yet.
    ComputeStoredPressures();
    Run<AtRest>([](CDialogDriver& d, AtRest& p) {
        d.Click(Page::IDC_USE_CORRECTED);
        // Row 3 is the bottom of the first segment; row 2 is its top.
        TypeInCell(d, p.m_grid, 3, 3, "25.5");
        d.Click(IDOK);
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(g_UseCorrectedPressure, 1);
    EXPECT_EQ(g_AdoptedEarthPressures[0].pBottom, 25.5);
    // Tops are read back from the three-decimal text, so they are compared within kShown rather
    // than exactly.
    EXPECT_NEAR(g_AdoptedEarthPressures[0].pTop, 5.0, kShown);  // read back from the table
    EXPECT_NEAR(g_AdoptedEarthPressures[2].pTop, 29.2, kShown);
    EXPECT_NEAR(g_EarthPressures[0].pBottom, 32.0, 1e-9);  // the computed table stays
    // Each entry is top depth, top pressure, bottom depth, bottom pressure. 3–4 m ends at 36.5 +
    // 10 of water = 46.5.
    ExpectLateralPressures({{0, 5, 3, 25.5}, {3, 32, 4, 46.5}, {4, 39.2, 12, 151.2}}, kShown);
    // Only the pressures stage stays valid; every later stage is cleared.
    EXPECT_EQ(g_ResultsValid[ResultStage::Pressures], 1);
    for (int i = 1; i < kResultStages; ++i) EXPECT_EQ(g_ResultsValid[i], 0) << i;
    EXPECT_TRUE(doc.IsModified());
    // Storing writes the option's checkbox state, which is 1 when the entry was absent.
    EXPECT_EQ(AfxGetProfileInt("ini", "flagph", 7), 1u);
}

TEST_F(EarthPressureDlgTest, CorrectionsOutOfRangeAreRefusedOnTheirCell)
{
    struct Case {
        int row;
        const char* typed;
        bool refused;
    } cases[] = {{3, "1000", true}, {6, "1000.5", true}, {7, "999.999", false}, {2, "0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SetUp();
        ComputeStoredPressures();
        Run<AtRest>([&](CDialogDriver& d, AtRest& p) {
            d.Click(Page::IDC_USE_CORRECTED);
            TypeInCell(d, p.m_grid, 3, c.row, c.typed);
            d.Click(IDOK);
            if (c.refused) {
                EXPECT_FALSE(d.Ended());
                // On refusal the grid returns to the offending cell.
                ExpectCurrentCell(p.m_grid, 3, c.row);
                d.Close();
            }
        });
        if (c.refused) {
            EXPECT_EQ(Messages(), std::vector<CString>{"不正な入力があります。\n\"土圧強度の修正値\" は 0.0 ～ 999.999 の範囲で入力してください。"});
            EXPECT_EQ(LastBox().Icon(), (UINT)MB_ICONEXCLAMATION);
            // A refusal stores nothing: the correction flag stays 0 and the option is not written.
            EXPECT_EQ(g_UseCorrectedPressure, 0);
            EXPECT_FALSE(ProfileHoldsOption());
        } else {
            EXPECT_TRUE(Messages().empty());
            // Rows map to segments as (row − 2) / 2, with even rows as tops. For example, row 7 is
            // the bottom of segment 2.
            const PressureSegment& segment = g_AdoptedEarthPressures[(c.row - 2) / 2];
            EXPECT_EQ(c.row % 2 == 0 ? segment.pTop : segment.pBottom, std::atof(c.typed));
        }
    }
}

TEST_F(EarthPressureDlgTest, ACorrectionLeftInItsCellIsKeptWhenThePageIsLeftByItsMnemonic)
{
    struct Case {
        int button, end;
    } cases[] = {{IDC_PAGE_NEXT, InputDlgResult::Next}, {IDC_PAGE_PREV, InputDlgResult::Previous}, {IDOK, InputDlgResult::Ok}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        SetUp();
        ComputeStoredPressures();
        g_UseCorrectedPressure = 1;
        const int end = Run<AtRest>([&](CDialogDriver& d, AtRest& p) {
            d.Focus(IDC_PAGE_GRID);
            // Row 5 is the bottom of segment 1, at 4 m.
            p.m_grid.SetCurrentCell(3, 5);
            d.TypeChars("33.25");  // still in the cell's editor
            CString stored;
            p.m_grid.GetStoredText(3, 5, stored);
            // The typed text is still in the editor and not yet in the cell, so the button handler
            // itself must commit it.
            ASSERT_NE(stored, "33.250");
            CommandWithoutFocus(d, c.button);
        });
        EXPECT_EQ(end, c.end);
        EXPECT_EQ(g_AdoptedEarthPressures[1].pBottom, 33.25);
        // 33.25 for the 36.5 at 4 m, where the water adds 10 (the ground at rest).
        ExpectLateralPressures({{0, 5, 3, 32}, {3, 32, 4, 43.25}, {4, 39.2, 12, 151.2}}, kShown);
    }
}

TEST_F(EarthPressureDlgTest, TheMaximumPressureOptionIsTheUsersAndWrittenOnEveryStore)
{
    ComputeStoredPressures();
    ASSERT_FALSE(ProfileHoldsOption());
    // Cancel writes nothing.
    Run<AtRest>([](CDialogDriver& d, AtRest&) {
        // Toggling the option and cancelling leaves the profile without the entry.
        d.Click(Page::IDC_MAX_PRESSURE);
        d.Click(IDCANCEL);
    });
    EXPECT_FALSE(ProfileHoldsOption());

    // The option alone is a change of the project's results.
    Run<AtRest>([](CDialogDriver& d, AtRest&) {
        EXPECT_EQ(d.Dialog()->IsDlgButtonChecked(Page::IDC_MAX_PRESSURE), (UINT)BST_CHECKED);  // 1 when absent
        d.Click(Page::IDC_MAX_PRESSURE);
        d.Click(IDOK);
    });
    // Unchecking stores 0. On its own this marks the project modified and clears the stages after
    // the pressures.
    EXPECT_EQ(AfxGetProfileInt("ini", "flagph", 7), 0u);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(g_ResultsValid[ResultStage::Pressures], 1);
    for (int i = 1; i < kResultStages; ++i) EXPECT_EQ(g_ResultsValid[i], 0) << i;

    // No change: the entry is written again as it is, the project is not touched, and the
    // lateral pressure is recomputed all the same.
    doc.SetModifiedFlag(FALSE);
    SetAllResultsValid(1);
    // The entry is removed and rewritten as 0, so the page opens unchecked and OK changes nothing.
    AfxWriteProfileString("ini", "flagph", nullptr);
    AfxWriteProfileInt("ini", "flagph", 0);
    // This sentinel value shows that the lateral pressures are rebuilt even though nothing
    // changed.
    g_LateralPressures[0].pTop = 123.0;
    Run<AtRest>([](CDialogDriver& d, AtRest&) {
        EXPECT_EQ(d.Dialog()->IsDlgButtonChecked(Page::IDC_MAX_PRESSURE), (UINT)BST_UNCHECKED);
        d.Click(IDOK);
    });
    EXPECT_EQ(AfxGetProfileInt("ini", "flagph", 7), 0u);
    EXPECT_FALSE(doc.IsModified());
    for (int i = 0; i < kResultStages; ++i) EXPECT_EQ(g_ResultsValid[i], 1) << i;
    ExpectModelPressures(GroundAtRest());
}

TEST_F(EarthPressureDlgTest, ChoosingTheComputedValuesAgainReplacesTheCorrections)
{
    ComputeStoredPressures();
    g_UseCorrectedPressure = 1;
    // A correction at the top of segment 2 (row 6) differs from the computed value.
    g_AdoptedEarthPressures[2].pTop = 77.0;
    Run<AtRest>([](CDialogDriver& d, AtRest& p) {
        CEarthPressureGrid& g = p.m_grid;
        EXPECT_EQ(CellText(g, 3, 6), "77.000");
        d.Click(Page::IDC_USE_CALCULATED);
        EXPECT_EQ(g.GetCellType(3, 6), (int)GridCellType::Skip);
        d.Click(Page::IDC_USE_CORRECTED);  // back and forth without storing: the typed values stay
        EXPECT_EQ(CellText(g, 3, 6), "77.000");
        d.Click(Page::IDC_USE_CALCULATED);
        // Storing with "computed" chosen copies every computed value over the adopted ones.
        d.Click(IDOK);
    });
    EXPECT_EQ(g_UseCorrectedPressure, 0);
    for (int i = 0; i < g_EarthPressureCount; ++i) {
        EXPECT_EQ(g_AdoptedEarthPressures[i].pTop, g_EarthPressures[i].pTop) << i;
        EXPECT_EQ(g_AdoptedEarthPressures[i].pBottom, g_EarthPressures[i].pBottom) << i;
    }
    ExpectModelPressures(GroundAtRest());
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(EarthPressureDlgTest, ACorrectionSurvivesSavingAndReopeningTheProject)
{
    ComputeStoredPressures();
    Run<Coulomb>([](CDialogDriver& d, Coulomb& p) {
        d.Click(Page::IDC_USE_CORRECTED);
        // In the Coulomb grid, column 4 is the corrected column and row 4 is the top of segment 1.
        TypeInCell(d, p.m_grid, 4, 4, "31.5");
        d.Click(IDOK);
    });
    const CString path = File("corrected.zkr");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    // The model and the document are reset, so the values checked next can only come from the
    // file.
    g_ProjectModel = ProjectModel();
    doc.ResetProject();
    ASSERT_EQ(g_UseCorrectedPressure, 0);
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(g_UseCorrectedPressure, 1);
    EXPECT_EQ(g_AdoptedEarthPressures[1].pTop, 31.5);
    Run<Coulomb>([](CDialogDriver& d, Coulomb& p) {
        EXPECT_EQ(CellText(p.m_grid, 4, 4), "31.500");
        EXPECT_EQ(d.Dialog()->IsDlgButtonChecked(Page::IDC_USE_CORRECTED), (UINT)BST_CHECKED);
        d.Close();
    });
}

TEST_F(EarthPressureDlgTest, WithoutComputedPressuresOnlyTheHeaderAndTheOptionRemain)
{
    ASSERT_EQ(g_EarthPressureCount, 0);
    // A stale count of lateral pressures is cleared when the page stores with no computed
    // pressures.
    g_LateralPressureCount = 5;
    Run<Coulomb>([](CDialogDriver& d, Coulomb& p) {
        // With nothing computed, the grid keeps only its two header rows.
        EXPECT_EQ(p.m_grid.GetRowCount(), 2);
        d.Click(Page::IDC_USE_CORRECTED);
        d.Click(Page::IDC_MAX_PRESSURE);
        d.Click(IDOK);
    });
    EXPECT_EQ(g_UseCorrectedPressure, 1);
    // The option opens checked because the entry is absent, so one click stores 0.
    EXPECT_EQ(AfxGetProfileInt("ini", "flagph", 7), 0u);
    EXPECT_EQ(g_LateralPressureCount, 0);
}

// W 15 and γ' 11 for the second layer, which lies wholly in the water (p = Ks (W + Σγh)):
//   0-3 m   0.5 · 15 = 7.5                  0.5 (15 + 54) = 34.5
//   3-4 m   34.5                            0.5 (15 + 54 + 9) = 39
//   4-12 m  0.4 (15 + 63) = 31.2            0.4 (15 + 63 + 88) = 66.4
TEST_F(EarthPressureDlgTest, AfterALayerChangeThePageShowsTheNewPressures)
{
    ComputeStoredPressures();
    Run<CSoilLayerAtRestDlg>([](CDialogDriver& d, CSoilLayerAtRestDlg& p) {
        // Column 4, row 3 of the soil grid is the second layer's γ'; the surcharge W is set below.
        TypeInCell(d, p.m_grid, 4, 3, "11");
        d.Type(CSoilLayerAtRestDlg::IDC_SURCHARGE, "15");
        // ≫ stores the soil page, so the earth-pressure page opens on recomputed values.
        d.Click(IDC_PAGE_NEXT);
    });
    ASSERT_EQ(g_SoilLayers[1].submergedUnitWeight, 11.0);
    Run<AtRest>([&](CDialogDriver& d, AtRest& p) {
        // Computed tops and bottoms per segment, from the worked numbers above. The adopted
        // bottoms must equal the computed ones.
        const char* const shown[][2] = {{"7.500", "34.500"}, {"34.500", "39.000"}, {"31.200", "66.400"}};
        ASSERT_EQ(p.m_grid.GetRowCount(), 2 + 2 * 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(CellText(p.m_grid, 2, 2 + 2 * i), shown[i][0]) << i;
            EXPECT_EQ(CellText(p.m_grid, 2, 3 + 2 * i), shown[i][1]) << i;
            EXPECT_EQ(CellText(p.m_grid, 3, 3 + 2 * i), shown[i][1]) << i;
        }
        d.Close();
    });
}

TEST_F(EarthPressureDlgTest, GrowingThePageGrowsTheTableWhileTheChoicesStay)
{
    ComputeStoredPressures();
    Run<AtRest>([](CDialogDriver& d, AtRest&) {
        CRect window;
        d.Dialog()->GetWindowRect(&window);
        auto at = [&](int id) { return GetCtrlRect(d.Item(id)); };
        // The positions before the resize are kept so that each control's shift can be measured.
        const CRect grid = at(IDC_PAGE_GRID), next = at(IDC_PAGE_NEXT), option = at(Page::IDC_MAX_PRESSURE), corrected = at(Page::IDC_USE_CORRECTED);
        // Growing by 90 × 50 stretches the grid's right and bottom edges and moves ≫ by both
        // amounts. The top of the grid and the option buttons stay where they were.
        d.Resize(window.Width() + 90, window.Height() + 50);
        EXPECT_EQ(at(IDC_PAGE_GRID).right, grid.right + 90);
        EXPECT_EQ(at(IDC_PAGE_GRID).bottom, grid.bottom + 50);
        EXPECT_EQ(at(IDC_PAGE_GRID).top, grid.top);
        EXPECT_EQ(at(IDC_PAGE_NEXT).left, next.left + 90);
        EXPECT_EQ(at(IDC_PAGE_NEXT).top, next.top + 50);
        EXPECT_EQ(at(Page::IDC_MAX_PRESSURE), option);
        EXPECT_EQ(at(Page::IDC_USE_CORRECTED), corrected);
        d.Close();
    });
}
