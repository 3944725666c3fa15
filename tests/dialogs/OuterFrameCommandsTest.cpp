// The dialogs the outer-frame page opens, driven from the page as a user: the results of the
// rows as they stand (tabs by shape and checks, values worked out by hand, red marks), the
// limit-depth table (checked before a trial calculation, copied back only on OK, stale members
// repaired for good) and the scale figure (its ring chains, and what it leaves alone).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "calc/Enums.h"
#include "dialogs/FrameMemberLists.h"
#include "model/LimitDepthRules.h"
#include "dialogs/LimitDepthDlg.h"
#include "dialogs/OuterFrameResultDlg.h"
#include "dialogs/ScaleFigureDlg.h"
#include "model/CatalogueIndex.h"
#include "model/PageChecks.h"
#include "stages/OuterFrameStages.h"
#include "tests/dialogs/OuterFrameFixture.h"
#include "tests/figures/LabelClearance.h"

namespace {

using Page = COuterFrameDlg;

class OuterFrameCommandsTest : public OuterFramePageTest {
protected:
    // The results page opened from the outer-frame page reads 計算不可, red, where the first
    // section's bending stress would stand, and the page warns of the moment once.
    void ExpectBendingOfTheFirstSectionNotComputable()
    {
        UI().OnDialog(COuterFrameResultDlg::IDD, [&](CDialogDriver& d) {
            auto& dlg = *static_cast<COuterFrameResultDlg*>(d.Dialog());
            d.Pick(COuterFrameResultDlg::IDC_TAB, 1);
            EXPECT_EQ(CellText(dlg.m_Grid, 6, 2), "計算不可");
            EXPECT_EQ(dlg.m_Grid.GetCellMark(6, 2), 1);
            d.Click(IDOK);
        });
        RunPage([](CDialogDriver& d, Page&) {
            d.Click(Page::IDC_RESULTS);
            d.Close();
        });
        EXPECT_EQ(Messages(), std::vector<CString>{"外枠区間[ 1]の最大曲げモーメントが負の値になります。\n関連される値が不正な値として表示される場合があります。"});
    }
};
constexpr int R0 = Page::kFirstRow;

std::vector<CString> TabTexts(COuterFrameResultDlg& dlg)
{
    std::vector<CString> texts;
    for (int i = 0; i < dlg.m_Tab.GetItemCount(); ++i) texts.push_back(dlg.m_Tab.GetItemText(i));
    return texts;
}

// Every text the dialog drew on its last paint, one entry per text.
std::vector<CString> DrawnTexts(CDialogDriver& d)
{
    CHeadlessBackend::Get().ClearDrawing();
    d.Root()->Invalidate();
    d.Paint();
    std::vector<CString> texts;
    for (const RecordedDrawCall& call : CHeadlessBackend::Get().DrawingOf(d.Root()))
        if (call.op == AfxDrawCall::Text) texts.push_back(call.text);
    return texts;
}

bool Has(const std::vector<CString>& texts, LPCTSTR text)
{
    return std::find(texts.begin(), texts.end(), CString(text)) != texts.end();
}

}  // namespace

// ---- results ------------------------------------------------------------------------------------

TEST_F(OuterFrameCommandsTest, ResultTabsFollowTheShapeAndThePagesUnsavedChecks)
{
    struct Case {
        int shape;
        bool clickBending;  // toggle the bending check box on the page (circular: on → off)
        int compressionPick;  // -1: as stored
        std::vector<CString> tabs;
        const char* secondHint;   // hint of tab 1, "" when there is none
        const char* secondHeader; // row 1 (or 0) header of column 6 on tab 1
    } cases[] = {
        {ShaftShape::Circular, false, CompressionCheck::Separate, {"座屈", "曲げ圧縮力", "圧縮力"},
         " 曲げ圧縮力に対する検討結果を表示", "発生応力度\nσ_L(N/mm^2)"},
        {ShaftShape::Circular, true, CompressionCheck::None, {"座屈"}, "", ""},
        {ShaftShape::Circular, true, CompressionCheck::Separate, {"座屈", "圧縮力"}, " 圧縮力に対する検討結果を表示",
         "発生応力度\nσ_L(N/mm^2)"},
        {ShaftShape::Oval, false, CompressionCheck::WithBending, {"座屈", "曲げ圧縮力"},
         " 曲げ圧縮力に対する検討結果を表示", "ﾗｲﾅｰ\n判定値"},
        {ShaftShape::Oval, false, CompressionCheck::None, {"座屈", "曲げ圧縮力"}, " 曲げ圧縮力に対する検討結果を表示",
         "発生応力度\nσ_L(N/mm^2)"},
        {ShaftShape::Rectangular, false, -1, {"曲げ圧縮力"}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << " compression " << c.compressionPick);
        SetUp();
        UseShape(c.shape, c.shape == ShaftShape::Oval ? 2 : 0);
        StoreRows({{4.0, Plate32, -1, 0}, {10.0, Plate40, H125, 1.0}});
        UI().OnDialog(COuterFrameResultDlg::IDD, [&](CDialogDriver& d) {
            auto& dlg = *static_cast<COuterFrameResultDlg*>(d.Dialog());
            EXPECT_EQ(TabTexts(dlg), c.tabs);
            EXPECT_EQ(dlg.m_Tab.GetCurSel(), 0);
            CString header;
            dlg.m_Grid.GetCellText(6, 0, header);
            if (c.shape == ShaftShape::Rectangular) {
                EXPECT_EQ(dlg.m_Grid.GetColCount(), 10);
                EXPECT_EQ(header, "ﾗｲﾅｰ\n判定値\n(短辺)");
            } else {
                EXPECT_EQ(dlg.m_Grid.GetColCount(), 8);
                EXPECT_EQ(header, "許容外圧\nｑa(kN/m^2)");
            }
            if (c.tabs.size() > 1) {
                d.Pick(COuterFrameResultDlg::IDC_TAB, 1);
                EXPECT_EQ(HintOf(d), c.secondHint);
                CString second;
                dlg.m_Grid.GetCellText(6, 1, second);
                if (second.IsEmpty()) dlg.m_Grid.GetCellText(6, 0, second);
                EXPECT_EQ(second, c.secondHeader);
            }
            d.Click(IDOK);
        });
        RunPage([&](CDialogDriver& d, Page&) {
            if (c.clickBending) d.Click(Page::IDC_BENDING_CHECK);
            if (c.compressionPick >= 0) d.Pick(Page::IDC_COMPRESSION, c.compressionPick);
            d.Click(Page::IDC_RESULTS);
            d.Close();
        });
        EXPECT_TRUE(Messages().empty());
    }
}

// The result dialog computes the rows as the page holds them, unsaved, into its own tables. On
// the linear ground (p = 10 z) the typed sections 0-4 m and 4-10 m are designed for 40 and
// 100 kN/m²; circular, R 1.5 m, E 2.0:
//   section 1, 3.2-mm plate (I 965 000 mm⁴): qa = 4·10^8 · 965 000·10^-12 / 1.5³ = 114.370;
//     M = 0.01 · 1.5² · 40 / (1 − 40/(1.5 · 114.370)) = 1.173649, N = 40 · 1.5 = 60;
//     σL = 60 000/3867 + 1 173 649/38 610 = 45.9 N/mm² (A 3867 mm², Z 38 610 mm³).
//   section 2, 4.0-mm plate with H-125 every metre (I 1 158 000 + 8 390 000 mm⁴):
//     qa = 4·10^8 · 9 548 000·10^-12 / 3.375 = 1131.615; M = 2.25 / (1 − 100/1697.422)
//     = 2.390852, N = 150, shared by area 4806 : 3000 (0.615680 | 0.384320) and by second
//     moment (0.121282 | 0.878718): σH = 150 000 · 0.384320/3000 + 2 390 852 · 0.878718/134 000
//     = 19.22 + 15.68 = 34.9; the axial stress N/(A_L + A_H) = 150 000/7806 = 19.2 in both.
// No section buckles (qa above p), so no buckling value is red.
TEST_F(OuterFrameCommandsTest, ResultsAreComputedForTheRowsAsTyped)
{
    UseLinearGround();
    StoreRows({{10.0, Plate27, -1, 0}});
    g_CompressionCheckMode = CompressionCheck::Separate;
    const ProjectModel before = g_ProjectModel;
    UI().OnDialog(COuterFrameResultDlg::IDD, [&](CDialogDriver& d) {
        auto& dlg = *static_cast<COuterFrameResultDlg*>(d.Dialog());
        CResultGrid& g = dlg.m_Grid;
        ASSERT_EQ(g.GetRowCount(), 4);
        EXPECT_EQ(CellText(g, 1, 2), "4.000");
        EXPECT_EQ(CellText(g, 2, 3), "4.0");
        EXPECT_EQ(CellText(g, 3, 3), "H-125x125x6.5x9");
        EXPECT_EQ(CellText(g, 4, 3), "H-125");
        EXPECT_EQ(CellText(g, 5, 3), "1.0");
        EXPECT_EQ(CellText(g, 3, 2), "");
        EXPECT_EQ(CellText(g, 6, 2), "114.370");
        EXPECT_EQ(CellText(g, 7, 2), "40.000");
        EXPECT_EQ(CellText(g, 6, 3), "1131.615");
        EXPECT_EQ(CellText(g, 7, 3), "100.000");
        EXPECT_EQ(g.GetCellMark(6, 2), 0);
        EXPECT_EQ(g.GetCellMark(6, 3), 0);
        // Back and forth: each table is laid out as on its first showing.
        for (int round = 0; round < 2; ++round) {
            d.Pick(COuterFrameResultDlg::IDC_TAB, 1);
            EXPECT_EQ(CellText(g, 6, 0), "ﾗｲﾅｰ");
            EXPECT_EQ(CellText(g, 8, 0), "補強材");
            EXPECT_EQ(CellText(g, 6, 2), "45.9");
            EXPECT_EQ(CellText(g, 7, 2), "180.0");
            EXPECT_EQ(CellText(g, 8, 2), "");  // no ring in section 1
            EXPECT_EQ(CellText(g, 9, 2), "");
            EXPECT_EQ(CellText(g, 8, 3), "34.9");
            d.Pick(COuterFrameResultDlg::IDC_TAB, 2);
            EXPECT_EQ(HintOf(d), " 圧縮力に対する検討結果を表示");
            EXPECT_EQ(CellText(g, 6, 3), "19.2");
            d.Pick(COuterFrameResultDlg::IDC_TAB, 0);
            EXPECT_EQ(g.GetColCount(), 8);
            EXPECT_EQ(CellText(g, 6, 0), "許容外圧\nｑa(kN/m^2)");
            EXPECT_EQ(HintOf(d), " 座屈に対する検討結果を表示");
        }
        d.Click(IDOK);
    });
    RunPage([](CDialogDriver& d, Page& page) {
        TypeFrameRow(d, page, 0, "4", Plate32, -1, nullptr);
        TypeFrameRow(d, page, 1, "10", Plate40, H125, "1.0");
        d.Click(Page::IDC_RESULTS);
        d.Close();
    });
    // Nothing of it reaches the project.
    EXPECT_EQ(g_OuterFrameCount, 1);
    EXPECT_EQ(g_OuterFrames[0].linerPlate, Plate27);
    EXPECT_EQ(g_FrameDesignPressures[0], before.frameDesignPressures[0]);
    EXPECT_EQ(g_OuterFrameResults[0].bucklingPressure, before.outerFrameResults[0].bucklingPressure);
    EXPECT_FALSE(doc.IsModified());
}

// One section 0-10 m, the 3.2-mm plate with H-125 every metre, p = 100 kN/m² at its bottom:
// qa = 4·10^8 · (965 000 + 8 390 000)·10^-12 / 3.375 = 1108.741, M = 2.25 / (1 − 100/1663.111)
// = 2.393944, N = 150; the plate's shares 3867/6867 = 0.563128 of N and 965 000/9 355 000
// = 0.103153 of M: σL = 150 000 · 0.563128/3867 + 2 393 944 · 0.103153/38 610 = 21.84 + 6.40
// = 28.2 N/mm².
TEST_F(OuterFrameCommandsTest, AStressEqualToItsAllowableIsNotRed)
{
    const double stress = 28.2;
    struct Case {
        double allowable;
        int mark;
    } cases[] = {{stress, 0}, {stress - 0.05, 1}, {stress + 0.05, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allowable);
        SetUp();
        UseLinearGround();
        g_DesignConditions.sigmaLa = c.allowable;
        StoreRows({{10.0, Plate32, H125, 1.0}});
        UI().OnDialog(COuterFrameResultDlg::IDD, [&](CDialogDriver& d) {
            auto& dlg = *static_cast<COuterFrameResultDlg*>(d.Dialog());
            d.Pick(COuterFrameResultDlg::IDC_TAB, 1);
            EXPECT_EQ(CellText(dlg.m_Grid, 6, 2), "28.2");
            EXPECT_EQ(dlg.m_Grid.GetCellMark(6, 2), c.mark);
            d.Click(IDOK);
        });
        RunPage([](CDialogDriver& d, Page&) {
            d.Click(Page::IDC_RESULTS);
            d.Close();
        });
    }
}

TEST_F(OuterFrameCommandsTest, RefusedRowsOpenNoResults)
{
    RunPage([](CDialogDriver& d, Page& page) {
        d.Click(Page::IDC_RESULTS);
        ExpectCurrentCell(page.m_Grid, 1, R0);
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"不正な入力があります。\n外枠ﾃﾞｰﾀが１件も入力されていません。"});
}

// ---- limit depth --------------------------------------------------------------------------------

namespace {

LimitDepthRow UsedRow(int plate, int ring, double pitch) { return LimitDepthRow{plate, ring, ring == -1 ? 0.0 : pitch, 0, 0, 0}; }

void EmptyLimitDepthRows()
{
    for (LimitDepthRow& row : g_LimitDepthRows) row = LimitDepthRow{-1, -1, 0, 0, 0, 0};
}

}  // namespace

// Oval shaft (r 1.5 m), stored without beams and with the compression in the member check; the
// page sets two beams a side and the compression checked apart, unsaved. The frame on two beams
// (λ = L − B = 1.57 m) carries, per unit pressure, N = r = 1.5 and M = 0.177161 (its centre
// moment λ²/8 + (2/λ)φ1 + C, φ1 = −C/(Ka + 2/λ), C = −λ²/12, Ka = (2π/r)/(π² − 8)). A set
// carries the smallest of its buckling pressure, its combined-stress limit σa/(αN/A + βM/Z) and
// (compression apart) its axial limit σa A/(αN), with A in m², Z in m³, σa in kN/m²:
//   3.2 mm alone: 180 000 / (1.5/0.003867 + 0.177161/0.00003861) = 180 000 / (387.90 + 4588.47)
//     = 36.171 (buckling 114.370, axial 464.04). The steps of the linear ground carry 10 × their
//     bottom: 35 at 3.5 m is carried, 40 at 4.0 m is not.
//   4.0 mm with H-125 every 0.5 m (ring per metre: A 6000 mm², Z 268 000 mm³, I 16 780 000
//     mm⁴; shares α 0.444753 | 0.555247, β 0.064556 | 0.935444): the ring's
//     210 000 / (0.555247 · 1.5/0.006 + 0.935444 · 0.177161/0.000268) = 210 000 / (138.81 + 618.37)
//     = 277.343 governs (plate 466.73, buckling 2125.99, axial 1296.72 and 1512.84); the whole
//     shaft, 100 at 10 m, is carried.
// With the stored settings the 3.2-mm plate would be checked without beams (8.25) or by the
// buckling interaction (33.72), and stop at 0.5 or 3.0 m.
// The trial shows the rows for the page's settings. The table the limit-depth page's OK stores
// holds what the stored settings give, so that the page's Cancel leaves the table as a
// recalculation gives it; the page's OK stores its settings and the table computed with them.
TEST_F(OuterFrameCommandsTest, LimitDepthComputesWithThePagesUnsavedSettingsAndIsStoredForTheStoredOnes)
{
    UseLinearGround();
    EmptyLimitDepthRows();
    g_LimitDepthRows[0] = UsedRow(Plate32, -1, 0);
    g_LimitDepthRows[1] = UsedRow(Plate40, H125, 0.5);
    UseShape(ShaftShape::Oval, 0);
    StoreRows({{10.0, Plate40, H125, 0.5}});
    // As the recalculation leaves the project.
    ComputeOuterFrame();
    ComputeStoredLimitDepths();
    g_ResultsValid[ResultStage::OuterFrame] = 1;
    const auto stored = std::make_unique<ProjectModel>(g_ProjectModel);
    EXPECT_EQ(g_LimitDepthRows[0].limitDepth, 0.5);
    for (const bool pageOk : {false, true}) {
        SCOPED_TRACE(pageOk ? "the page's OK" : "the page cancelled");
        g_ProjectModel = *stored;
        UI().OnDialog(CLimitDepthDlg::IDD, [&](CDialogDriver& d) {
            auto& dlg = *static_cast<CLimitDepthDlg*>(d.Dialog());
            EXPECT_EQ(dlg.m_nBeamsPerSide, 2);  // the page's combo, not the stored 0
            EXPECT_EQ(dlg.m_nCompressionCheck, CompressionCheck::Separate);
            EXPECT_EQ(CellText(dlg.m_Grid, 1, 2), "3.2");
            EXPECT_EQ(CellText(dlg.m_Grid, 2, 3), RingCellText(H125));
            EXPECT_EQ(CellText(dlg.m_Grid, 3, 3), "0.5");
            EXPECT_EQ(CellText(dlg.m_Grid, 5, 0), "側圧\n(kN/m^2)");
            // Shown as the page's settings give it, not as stored (0.500).
            EXPECT_EQ(CellText(dlg.m_Grid, 4, 2), "3.500");
            d.Click(CLimitDepthDlg::IDC_TRIAL);
            EXPECT_EQ(CellText(dlg.m_Grid, 4, 2), "3.500");
            EXPECT_EQ(CellText(dlg.m_Grid, 5, 2), "35.000");
            EXPECT_EQ(CellText(dlg.m_Grid, 6, 2), "36.171");
            EXPECT_EQ(CellText(dlg.m_Grid, 4, 3), "10.000");
            EXPECT_EQ(CellText(dlg.m_Grid, 6, 3), "277.343");
            EXPECT_EQ(g_LimitDepthRows[0].limitDepth, 0.5);  // a trial stores nothing
            d.Click(IDOK);
        });
        RunPage([&](CDialogDriver& d, Page&) {
            d.Pick(Page::IDC_BEAM_COUNT, 1);  // "2"
            d.Pick(Page::IDC_COMPRESSION, CompressionCheck::Separate);
            d.Click(Page::IDC_LIMIT_DEPTH);
            // Computed for the settings stored, which the page has not changed yet.
            for (int i = 0; i < kLimitDepthRows; ++i) {
                EXPECT_EQ(g_LimitDepthRows[i].limitDepth, stored->limitDepthRows[i].limitDepth) << i;
                EXPECT_EQ(g_LimitDepthRows[i].lateralPressure, stored->limitDepthRows[i].lateralPressure) << i;
                EXPECT_EQ(g_LimitDepthRows[i].allowablePressure, stored->limitDepthRows[i].allowablePressure) << i;
            }
            if (pageOk) d.Click(IDOK);
            else d.Close();
        });
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(g_ResultsValid[ResultStage::OuterFrame], 1);
        if (!pageOk) {
            EXPECT_EQ(g_VerticalBeamsPerSide, 0);
            EXPECT_EQ(g_LimitDepthRows[0].limitDepth, 0.5);
            continue;
        }
        EXPECT_EQ(g_VerticalBeamsPerSide, 2);
        struct Expected {
            double limitDepth, lateral, allowable;
        } expected[] = {{3.5, 35.0, 36.170983}, {10.0, 100.0, 277.343115}};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(g_LimitDepthRows[i].limitDepth, expected[i].limitDepth, 1e-9);
            EXPECT_NEAR(g_LimitDepthRows[i].lateralPressure, expected[i].lateral, 1e-9);
            EXPECT_NEAR(g_LimitDepthRows[i].allowablePressure, expected[i].allowable, 1e-5);
        }
        EXPECT_EQ(g_LimitDepthRows[2].linerPlate, -1);
    }
}

TEST_F(OuterFrameCommandsTest, LimitDepthTrialChecksTheRowsFirstAndCancelKeepsTheTable)
{
    EmptyLimitDepthRows();
    g_LimitDepthRows[0] = LimitDepthRow{Plate32, -1, 0, 11, 22, 3.5};
    const ProjectModel before = g_ProjectModel;
    struct Case {
        int plate, ring;
        const char* pitch;
        const char* message;
        int col;
    } cases[] = {
        {Plate40, H125, nullptr, "\"間隔\" が入力されていません。", 3},
        {-1, H125, "1.0", "\"ﾗｲﾅｰ板厚\" が入力されていません。", 1},
        // Beyond the list: a project holding it would not open again.
        {Plate40, H125, "4.5", "\"間隔\" は 0.5 ～ 4.0 の範囲で入力してください。", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        UI().OnDialog(CLimitDepthDlg::IDD, [&](CDialogDriver& d) {
            auto& dlg = *static_cast<CLimitDepthDlg*>(d.Dialog());
            CLimitDepthGrid& g = dlg.m_Grid;
            const CString opened = CellText(g, 4, 2);
            d.Focus(IDC_PAGE_GRID);
            g.SetCurrentCell(1, 3);
            g.SetCellText(1, 3, PlateCellText(c.plate));
            g.SetCurrentCell(2, 3);
            g.SetCellText(2, 3, RingCellText(c.ring));
            if (c.pitch) TypeInCell(d, g, 3, 3, c.pitch);
            d.Click(CLimitDepthDlg::IDC_TRIAL);
            ExpectCurrentCell(g, c.col, 3);
            EXPECT_EQ(CellText(g, 4, 3), "0.000");  // not computed
            EXPECT_EQ(CellText(g, 4, 2), opened);
            d.Click(IDOK);  // refused the same way
            EXPECT_FALSE(d.Ended());
            d.Click(IDCANCEL);
        });
        RunPage([](CDialogDriver& d, Page&) {
            d.Click(Page::IDC_LIMIT_DEPTH);
            d.Close();
        });
        const CString text = CString("不正な入力があります。\n") + c.message;
        EXPECT_EQ(Messages(), (std::vector<CString>{text, text}));
        for (int i = 0; i < kLimitDepthRows; ++i) {
            EXPECT_EQ(g_LimitDepthRows[i].linerPlate, before.limitDepthRows[i].linerPlate) << i;
            EXPECT_EQ(g_LimitDepthRows[i].limitDepth, before.limitDepthRows[i].limitDepth) << i;
        }
    }
}

// A project may hold a pitch an earlier page took: the page shows it as stored and its OK refuses
// it with the range message on that cell, until a pitch it takes is typed, which is kept. Then
// the rule the open and the recalculation apply finds no fault. The ends themselves pass.
TEST_F(OuterFrameCommandsTest, LimitDepthPitchBeyondThePagesRangeIsRefusedUntilOneItTakesIsTyped)
{
    const struct {
        double stored;
        const char* shown;
        const char* typed;  // nullptr: OK takes the stored pitch
    } cases[] = {
        {0.001, "0.0", "1.0"}, {0.4999, "0.5", "1.5"}, {4.0001, "4.0", "3.5"}, {4.5, "4.5", "2.0"},
        {1e9, "1000000000.0", "0.5"}, {-1.0, "-1.0", "4.0"}, {0.5, "0.5", nullptr}, {4.0, "4.0", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        SetUp();
        EmptyLimitDepthRows();
        g_LimitDepthRows[0] = UsedRow(Plate32, -1, 0);
        g_LimitDepthRows[1] = UsedRow(Plate40, H125, c.stored);
        EXPECT_EQ(LimitDepthsPass(g_ProjectModel), !c.typed);
        UI().OnDialog(CLimitDepthDlg::IDD, [&](CDialogDriver& d) {
            CLimitDepthGrid& g = static_cast<CLimitDepthDlg*>(d.Dialog())->m_Grid;
            EXPECT_EQ(CellText(g, 3, 3), c.shown);
            if (c.typed) {
                d.Click(IDOK);
                EXPECT_FALSE(d.Ended());
                ExpectCurrentCell(g, 3, 3);
                TypeInCell(d, g, 3, 3, c.typed);
            }
            d.Click(IDOK);
            EXPECT_TRUE(d.Ended());
        });
        RunPage([](CDialogDriver& d, Page&) {
            d.Click(Page::IDC_LIMIT_DEPTH);
            d.Close();
        });
        if (c.typed) {
            EXPECT_EQ(Messages(), std::vector<CString>{"不正な入力があります。\n\"間隔\" は 0.5 ～ 4.0 の範囲で入力してください。"});
            EXPECT_EQ(g_LimitDepthRows[1].ringPitch, std::stod(c.typed));
        } else {
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(g_LimitDepthRows[1].ringPitch, c.stored);
        }
        EXPECT_GT(g_LimitDepthRows[1].allowablePressure, 0);
        EXPECT_TRUE(LimitDepthsPass(g_ProjectModel));
    }
}

TEST_F(OuterFrameCommandsTest, LimitDepthRowsAfterAnEmptyOneAreRefused)
{
    EmptyLimitDepthRows();
    g_LimitDepthRows[0] = UsedRow(Plate32, -1, 0);
    g_LimitDepthRows[2] = UsedRow(-1, H125, 1.0);
    UI().OnDialog(CLimitDepthDlg::IDD, [&](CDialogDriver& d) {
        d.Click(IDOK);
        ExpectCurrentCell(static_cast<CLimitDepthDlg*>(d.Dialog())->m_Grid, 2, 4);
        d.Click(IDCANCEL);
    });
    RunPage([](CDialogDriver& d, Page&) {
        d.Click(Page::IDC_LIMIT_DEPTH);
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"不正な入力があります。\n未入力行の後に数値が入力されています。"});
}

// Members a shrunken catalogue no longer holds are reset in the project's table at once, so
// that Cancel neither loses the repair nor leaves an index beyond the catalogue.
TEST_F(OuterFrameCommandsTest, LimitDepthRepairOfMissingMembersOutlivesCancel)
{
    EmptyLimitDepthRows();
    g_LimitDepthRows[0] = UsedRow(Plate32, -1, 0);
    g_LimitDepthRows[1] = UsedRow(Plate70, H150, 1.0);
    g_ResultsValid[ResultStage::OuterFrame] = 1;
    g_LinerPlateCount = 5;
    g_SteelSectionCount = 2;
    // The table's rules refuse the row the page's opening check changes.
    const LimitDepthCheck stored = CheckLimitDepthRows(g_LimitDepthRows);
    EXPECT_EQ(stored.fault, LimitDepthFault::MemberNotInCatalogue);
    EXPECT_EQ(stored.row, 1);
    UI().OnDialog(CLimitDepthDlg::IDD, [&](CDialogDriver& d) {
        auto& dlg = *static_cast<CLimitDepthDlg*>(d.Dialog());
        EXPECT_EQ(CellText(dlg.m_Grid, 1, 3), "");
        EXPECT_EQ(CellText(dlg.m_Grid, 2, 3), "");
        d.Click(IDCANCEL);
    });
    RunPage([](CDialogDriver& d, Page&) {
        d.Click(Page::IDC_LIMIT_DEPTH);
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"部材ﾃﾞｰﾀが更新された為、対応する部材ﾃﾞｰﾀの無い入力ﾃﾞｰﾀが有ります。\nそのﾃﾞｰﾀは初期化されます。"});
    EXPECT_EQ(g_LimitDepthRows[0].linerPlate, Plate32);
    EXPECT_EQ(g_LimitDepthRows[1].linerPlate, -1);
    EXPECT_EQ(g_LimitDepthRows[1].ringSection, -1);
    EXPECT_EQ(CheckLimitDepthRows(g_LimitDepthRows).fault, LimitDepthFault::None);
    EXPECT_EQ(g_ResultsValid[ResultStage::OuterFrame], 0);
    EXPECT_TRUE(doc.IsModified());
}

// The table's rules refuse a row for its catalogues exactly where the page, opened on the
// table, resets one of its members: it keeps the row changed, tells so and lets the outer-frame
// results go. Every plate and ring index from below none to past the catalogues' ends, and one
// far beyond them.
TEST_F(OuterFrameCommandsTest, LimitDepthRowIsRefusedForItsCataloguesExactlyWhereThePageResetsIt)
{
    auto around = [](int count) {
        std::vector<int> indices;
        for (int i = -3; i <= count + 2; ++i) indices.push_back(i);
        indices.push_back(95);
        return indices;
    };
    for (int plate : around(g_LinerPlateCount)) {
        for (int ring : around(g_SteelSectionCount)) {
            SCOPED_TRACE(testing::Message() << "plate " << plate << " ring " << ring);
            EmptyLimitDepthRows();
            g_LimitDepthRows[0] = LimitDepthRow{plate, ring, 1.0, 4.5, 45.0, 50.0};
            g_ResultsValid[ResultStage::OuterFrame] = 1;
            const bool refused = CheckLimitDepthRows(g_LimitDepthRows).fault == LimitDepthFault::MemberNotInCatalogue;
            // Opened as the outer-frame page opens it: on a copy of the stored table.
            CLimitDepthDlg dlg;
            dlg.SetDocument(&doc);
            std::copy(g_LimitDepthRows, g_LimitDepthRows + kLimitDepthRows, dlg.m_Rows);
            LimitDepthRow shown{};
            UI().OnDialog(CLimitDepthDlg::IDD, [&](CDialogDriver& d) {
                shown = dlg.m_Rows[0];
                d.Click(IDCANCEL);
            });
            dlg.DoModal();
            EXPECT_EQ(refused, shown.linerPlate != plate || shown.ringSection != ring);
            EXPECT_EQ(refused, !Messages().empty());
            EXPECT_EQ(refused, g_ResultsValid[ResultStage::OuterFrame] == 0);
        }
    }
}

TEST_F(OuterFrameCommandsTest, LimitDepthClearEmptiesMembersAndZeroesResults)
{
    EmptyLimitDepthRows();
    g_LimitDepthRows[0] = LimitDepthRow{Plate40, H125, 1.0, 11, 22, 3.5};
    g_UnitSystem = UnitSystem::Conventional;
    UI().OnDialog(CLimitDepthDlg::IDD, [&](CDialogDriver& d) {
        auto& dlg = *static_cast<CLimitDepthDlg*>(d.Dialog());
        EXPECT_EQ(CellText(dlg.m_Grid, 5, 0), "側圧\n(tf/m^2)");
        EXPECT_EQ(CellText(dlg.m_Grid, 6, 0), "許容外圧\n(tf/m^2)");
        EXPECT_NE(CellText(dlg.m_Grid, 5, 2), "0.000");  // computed as the page opened
        d.Click(CLimitDepthDlg::IDC_CLEAR);
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(CellText(dlg.m_Grid, c, 2), "") << c;
        for (int c = 4; c <= 6; ++c) EXPECT_EQ(CellText(dlg.m_Grid, c, 2), "0.000") << c;
        d.Click(IDOK);
    });
    RunPage([](CDialogDriver& d, Page&) {
        d.Click(Page::IDC_LIMIT_DEPTH);
        d.Close();
    });
    EXPECT_EQ(g_LimitDepthRows[0].linerPlate, -1);
    EXPECT_EQ(g_LimitDepthRows[0].lateralPressure, 0.0);
    EXPECT_TRUE(doc.IsModified());
}

// ---- scale figure --------------------------------------------------------------------------------

TEST_F(OuterFrameCommandsTest, ScaleFigureChainsRingPitchesOfTheRowsAsTyped)
{
    struct Case {
        const char* ringBottom;  // the ringed section 4 m down to here, pitch 0.5 m
        std::vector<const char*> drawn;
        std::vector<const char*> notDrawn;
    } cases[] = {
        {"6", {"4000", "500 @ 4 = 2000", "H-125×125×6.5×9.0", "t =3.2mm", "側面図", "単位(mm)"}, {"500"}},
        {"5.5", {"4000", "500", "4500"}, {"500 @ 3 = 1500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ringBottom);
        SetUp();
        StoreRows({{10.0, Plate32, -1, 0}});
        UI().OnDialog(CScaleFigureDlg::IDD, [&](CDialogDriver& d) {
            const std::vector<CString> texts = DrawnTexts(d);
            for (const char* t : c.drawn) EXPECT_TRUE(Has(texts, t)) << t;
            for (const char* t : c.notDrawn) EXPECT_FALSE(Has(texts, t)) << t;
            d.Click(IDOK);
        });
        RunPage([&](CDialogDriver& d, Page& page) {
            TypeFrameRow(d, page, 0, "4", Plate32, -1, nullptr);
            TypeFrameRow(d, page, 1, c.ringBottom, Plate32, H125, "0.5");
            TypeFrameRow(d, page, 2, "10", Plate40, -1, nullptr);
            d.Click(Page::IDC_SCALING);
            d.Close();
        });
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(g_OuterFrameCount, 1);
    }
}

// The figure uses the catalogues the page lists and leaves the project's ring flag to the
// stored sections: the rows on screen may still be cancelled.
TEST_F(OuterFrameCommandsTest, ScaleFigureNeitherReloadsCataloguesNorWritesTheRingFlag)
{
    g_LinerPlates[Plate32].thickness = 3.3;  // edited in memory, the file still says 3.2
    g_HasReinforcementRings = 0;
    UI().OnDialog(CScaleFigureDlg::IDD, [&](CDialogDriver& d) {
        EXPECT_TRUE(Has(DrawnTexts(d), "t =3.3mm"));
        const CRect before = [&] { CRect r; d.Root()->GetWindowRect(&r); return r; }();
        d.Resize(100, 80);  // no smaller than it opened
        CRect after;
        d.Root()->GetWindowRect(&after);
        EXPECT_EQ(after.Width(), before.Width());
        EXPECT_EQ(after.Height(), before.Height());
        d.Close();
    });
    RunPage([](CDialogDriver& d, Page& page) {
        TypeFrameRow(d, page, 0, "10", Plate32, H125, "1.0");
        d.Click(Page::IDC_SCALING);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(g_LinerPlates[Plate32].thickness, 3.3);
    EXPECT_EQ(g_HasReinforcementRings, 0);
}

TEST_F(OuterFrameCommandsTest, ScaleFigureWaitsForValidRows)
{
    RunPage([](CDialogDriver& d, Page& page) {
        TypeFrameRow(d, page, 0, "8", Plate32, -1, nullptr);
        d.Click(Page::IDC_SCALING);
        ExpectCurrentCell(page.m_Grid, 1, R0);
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"不正な入力があります。\n最終ﾃﾞｰﾀの \"深度\" は \"立坑深度 Ｈ ＋ 立坑上面の深度 Ｈt\"( 10.000 m ) と同じ値を入力してください。"});
}

TEST_F(OuterFrameCommandsTest, NegativeBendingIsToldAndShownAsNotComputable)
{
    g_DesignConditions.elasticModulus = 0.5;
    StoreRows({{4.0, Plate32, -1, 0}, {10.0, Plate32, -1, 0}});
    ExpectBendingOfTheFirstSectionNotComputable();
    EXPECT_EQ(LastBox().caption, "計算不可");
    EXPECT_EQ(LastBox().Buttons(), (UINT)MB_OK);
}

// Far past the ring's critical pressure (E cut down until the stress, turned over and back, is
// positive and under σLa) the check still cannot be made: the results page reads 計算不可, red,
// and the outer-frame page tells of it as of a negative stress.
TEST_F(OuterFrameCommandsTest, FarPastTheCriticalPressureAStressUnderItsAllowableIsShownAsNotComputable)
{
    StoreRows({{10.0, Plate32, -1, 0}});
    const OuterFrameResult& r = g_OuterFrameResults[0];
    bool found = false;
    for (double e = 0.5; e > 0.001 && !found; e *= 0.9) {
        g_DesignConditions.elasticModulus = e;
        ComputeOuterFrame();
        found = g_FrameDesignPressures[0] > r.amplificationPressure && r.plateStress >= 0 &&
                r.plateStress <= g_DesignConditions.sigmaLa;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(r.bendingOk, 0);
    ExpectBendingOfTheFirstSectionNotComputable();
}

// A stress the library gives negative (a value its check cannot judge) is shown with its sign
// and red, as the results overview shows it, instead of leaving its cell empty; only the bending
// tab of a circular shaft says 計算不可 instead, as it does for a stress without bound (the ring's
// amplified moment at exactly its critical pressure).
TEST_F(OuterFrameCommandsTest, ANegativeStressIsShownWithItsSignAndRed)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        int shape;
        int beams;
        int tab;
        double OuterFrameResult::*field;
        int col;  // 6 the liner, 8 the ring
        double value;
        const char* text;
    } cases[] = {
        {ShaftShape::Circular, 0, 2, &OuterFrameResult::plateAxialStress, 6, -12.5, "-12.5"},
        {ShaftShape::Circular, 0, 2, &OuterFrameResult::ringAxialStress, 8, -3.5, "-3.5"},
        {ShaftShape::Oval, 2, 1, &OuterFrameResult::plateStress, 6, -12.5, "-12.5"},
        {ShaftShape::Oval, 2, 1, &OuterFrameResult::ringStress, 8, -3.5, "-3.5"},
        {ShaftShape::Circular, 0, 1, &OuterFrameResult::ringStress, 8, -3.5, "計算不可"},
        {ShaftShape::Circular, 0, 1, &OuterFrameResult::plateStress, 6, inf, "計算不可"},
        {ShaftShape::Circular, 0, 1, &OuterFrameResult::ringStress, 8, std::nan(""), "計算不可"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SCOPED_TRACE(c.shape);
        SetUp();
        UseLinearGround();
        UseShape(c.shape, c.beams);
        g_BendingCompressionCheck = 1;
        g_CompressionCheckMode = CompressionCheck::Separate;
        StoreRows({{10.0, Plate40, H125, 1.0}});
        UI().OnDialog(COuterFrameResultDlg::IDD, [&](CDialogDriver& d) {
            auto& dlg = *static_cast<COuterFrameResultDlg*>(d.Dialog());
            dlg.m_Results[0].*c.field = c.value;
            d.Pick(COuterFrameResultDlg::IDC_TAB, c.tab);
            EXPECT_EQ(CellText(dlg.m_Grid, c.col, 2), c.text);
            EXPECT_EQ(dlg.m_Grid.GetCellMark(c.col, 2), 1);
            EXPECT_EQ(dlg.m_Grid.GetCellMark(14 - c.col, 2), 0);  // the other member's stress passes
            d.Click(IDOK);
        });
        RunPage([](CDialogDriver& d, Page&) {
            d.Click(Page::IDC_RESULTS);
            d.Close();
        });
    }
}

// The member checks on the linear ground, sections 0-4 m (3.2 mm alone, p 40) and 4-10 m
// (4.0 mm with H-125 every metre, p 100; shares α 0.615680 | 0.384320, β 0.121282 | 0.878718).
// ratio = αN·1000/(A σca) + βM·10^6/(Z σba), σba = σLa 180 (plate) or σHa 210 (ring); σca from
// λ = l_k/i: above 92 1.2·10^6/(6700 + λ²) · σ/140, from 18 to 92 (140 − 0.82(λ − 18)) · σ/140.
// Plate i 15.80 | 15.52 mm, ring i 52.9 mm; A 3867 | 4806 | 3000 mm², Z 38 610 | 46 330 |
// 134 000 mm³.
// Rectangle B 3.0, L 4.0 without beams: the corner moment 1.083333 p governs both sides
// (M 43.333 | 108.333); N short side L/2 · p = 80 | 200, long side B/2 · p = 60 | 150;
// l_k = half the side, 1500 | 2000 mm.
//   section 1 short: λ 94.94, σca 98.2: 80 000/(3867 · 98.2) + 43 333 333/(38 610 · 180)
//     = 0.211 + 6.235 = 6.446; long: λ 126.58, σca 67.9: 0.229 + 6.235 = 6.464.
//   section 2 plate short: λ 96.65, σca 96.2: 0.266 + 1.576 = 1.842; long: λ 128.87, σca 66.2:
//     0.290 + 1.576 = 1.866. Ring short: λ 28.36, σca 197.3: 0.130 + 3.383 = 3.513; long:
//     λ 37.81, σca 185.6: 0.104 + 3.383 = 3.486.
// Oval on two beams a side (λ 1.57 m, compression in the member check): M = 0.177161 p (7.086 |
// 17.716), N = 1.5 p (60 | 150), l_k = λ = 1570 mm.
//   section 1: λ 99.37, σca 93.1: 60 000/(3867 · 93.1) + 7 086 429/(38 610 · 180) = 0.167 + 1.020
//     = 1.186.
//   section 2 plate: λ 101.16, σca 91.1: 0.211 + 0.258 = 0.469; ring: λ 29.68, σca 195.6: 0.098
//     + 0.553 = 0.651.
TEST_F(OuterFrameCommandsTest, JudgementTablesShowTheMemberChecksByShape)
{
    struct Case {
        int shape;
        int beams;
        int tab;
        int cols;  // judgement columns
        // Per section: the liner's sides, then the ring's; a ratio above 1 is red (mark 1).
        // Section 1 has no ring: its ring cells stay empty.
        std::vector<std::vector<const char*>> cells;
        std::vector<std::vector<int>> marks;
    } cases[] = {
        {ShaftShape::Rectangular, 0, 0, 4, {{"6.446", "6.464", "", ""}, {"1.842", "1.866", "3.513", "3.486"}},
         {{1, 1, 0, 0}, {1, 1, 1, 1}}},
        {ShaftShape::Oval, 2, 1, 2, {{"1.186", ""}, {"0.469", "0.651"}}, {{1, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        SetUp();
        UseLinearGround();
        UseShape(c.shape, c.beams);
        StoreRows({{4.0, Plate32, -1, 0}, {10.0, Plate40, H125, 1.0}});
        UI().OnDialog(COuterFrameResultDlg::IDD, [&](CDialogDriver& d) {
            auto& dlg = *static_cast<COuterFrameResultDlg*>(d.Dialog());
            if (c.tab) d.Pick(COuterFrameResultDlg::IDC_TAB, c.tab);
            CResultGrid& g = dlg.m_Grid;
            EXPECT_EQ(g.GetColCount(), 6 + c.cols);
            for (int i = 0; i < 2; ++i) {
                for (int col = 0; col < c.cols; ++col) {
                    EXPECT_EQ(CellText(g, 6 + col, 2 + i), c.cells[i][col]) << i << " " << col;
                    EXPECT_EQ(g.GetCellMark(6 + col, 2 + i), c.marks[i][col]) << i << " " << col;
                }
            }
            d.Click(IDOK);
        });
        RunPage([](CDialogDriver& d, Page&) {
            d.Click(Page::IDC_RESULTS);
            d.Close();
        });
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(OuterFrameCommandsTest, ScaleFigureOfEveryShapeDimensionsItsBands)
{
    for (int shape : {ShaftShape::Circular, ShaftShape::Oval, ShaftShape::Rectangular}) {
        SCOPED_TRACE(shape);
        SetUp();
        UseShape(shape, 0);
        g_DesignConditions.topDepth = -1.0;  // the shaft stands 1 m above the ground
        g_DesignConditions.shaftDepth = 11.0;
        StoreRows({{3.0, Plate32, -1, 0}, {10.0, Plate40, H125, 1.0}});
        UI().OnDialog(CScaleFigureDlg::IDD, [&](CDialogDriver& d) {
            const std::vector<CString> texts = DrawnTexts(d);
            for (const char* t : {"10000", "1000", "4000", "7000", "t =3.2mm", "t =4.0mm", "1000 @ 7 = 7000",
                                  "H-125×125×6.5×9.0"})
                EXPECT_TRUE(Has(texts, t)) << t;
            d.Click(IDOK);
        });
        RunPage([](CDialogDriver& d, Page&) {
            d.Click(Page::IDC_SCALING);
            d.Close();
        });
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(OuterFrameCommandsTest, ScaleFigureLabelsStandClearOfEachOtherAndOfTheLines)
{
    // Long runs of one pitch (a "500 @ 22 = 11000" beside a ring's member name), a change of
    // ring member, shallow and deep shafts, at the size the dialog opens and larger.
    struct Case {
        double depth;
        std::vector<Row> rows;
    } cases[] = {
        {12.0, {{1.0, Plate32, -1, 0}, {12.0, Plate32, H125, 0.5}}},
        {12.0, {{4.0, Plate32, H200, 1.0}, {12.0, Plate40, H125, 0.5}}},
        {5.0, {{5.0, Plate27, H100, 1.5}}},
        {40.0, {{10.0, Plate32, -1, 0}, {25.0, Plate45, H150, 0.5}, {40.0, Plate53, H175, 1.0}}},
    };
    for (int shape : {ShaftShape::Circular, ShaftShape::Oval, ShaftShape::Rectangular}) {
        for (const Case& c : cases) {
            SetUp();
            UseShape(shape, 0);
            g_DesignConditions.shaftDepth = c.depth;
            StoreRows(c.rows);
            for (CSize size : {CSize(0, 0), CSize(1000, 820)}) {
                UI().OnDialog(CScaleFigureDlg::IDD, [&](CDialogDriver& d) {
                    if (size.cx > 0) d.Resize(size.cx, size.cy);
                    CHeadlessBackend::Get().ClearDrawing();
                    d.Root()->Invalidate();
                    d.Paint();
                    const auto faults = figure_testing::LabelConflicts(CHeadlessBackend::Get().DrawingOf(d.Root()));
                    EXPECT_TRUE(faults.empty()) << "shape " << shape << " depth " << c.depth << " size " << size.cx
                                                << ": " << faults.size() << " faults, first: " << faults.front();
                    d.Click(IDOK);
                });
                RunPage([](CDialogDriver& d, Page&) {
                    d.Click(Page::IDC_SCALING);
                    d.Close();
                });
            }
        }
    }
}
