// The dialogs the outer-frame page opens, driven from the page as a user: the results of the
// rows as they stand (tabs by shape and checks, values against the library, red marks), the
// limit-depth table (checked before a trial calculation, copied back only on OK, stale members
// repaired for good) and the scale figure (its ring chains, and what it leaves alone).
#include <gtest/gtest.h>

#include <algorithm>

#include "calc/Enums.h"
#include "dialogs/FrameMemberLists.h"
#include "dialogs/LimitDepthDlg.h"
#include "dialogs/OuterFrameResultDlg.h"
#include "dialogs/ScaleFigureDlg.h"
#include "model/CatalogueIndex.h"
#include "tests/dialogs/OuterFrameFixture.h"

namespace {

using OuterFrameCommandsTest = OuterFramePageTest;
using Page = COuterFrameDlg;
constexpr int R0 = Page::kFirstRow;

CString Formatted(LPCTSTR format, double value)
{
    CString text;
    text.Format(format, value);
    text.TrimLeft();
    return text;
}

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

// The result dialog computes the rows as the page holds them, unsaved, into its own tables.
TEST_F(OuterFrameCommandsTest, ResultsAreTheLibrarysForTheRowsAsTyped)
{
    StoreRows({{10.0, Plate27, -1, 0}});
    g_CompressionCheckMode = CompressionCheck::Separate;
    const ProjectModel before = g_ProjectModel;
    const OuterFrame typed[kMaxOuterFrames] = {{Plate32, -1, 0, 0, 4, 4}, {Plate40, H125, 1.0, 4, 10, 6},
                                               {-1, -1, 0, 0, 0, 0}, {-1, -1, 0, 0, 0, 0}, {-1, -1, 0, 0, 0, 0},
                                               {-1, -1, 0, 0, 0, 0}, {-1, -1, 0, 0, 0, 0}, {-1, -1, 0, 0, 0, 0},
                                               {-1, -1, 0, 0, 0, 0}, {-1, -1, 0, 0, 0, 0}};
    const FrameResults expected = LibraryResults(2, typed, 1, CompressionCheck::Separate, 0, 0);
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
        for (int i = 0; i < 2; ++i) {
            const double qa = expected.results[i].bucklingPressure, ph = expected.pressures[i];
            EXPECT_EQ(CellText(g, 6, 2 + i), Formatted("%8.3f", qa)) << i;
            EXPECT_EQ(CellText(g, 7, 2 + i), Formatted("%8.3f", ph)) << i;
            EXPECT_EQ(g.GetCellMark(6, 2 + i), qa < ph ? 1 : 0) << i;
        }
        // Back and forth: each table is laid out as on its first showing.
        for (int round = 0; round < 2; ++round) {
            d.Pick(COuterFrameResultDlg::IDC_TAB, 1);
            EXPECT_EQ(CellText(g, 6, 0), "ﾗｲﾅｰ");
            EXPECT_EQ(CellText(g, 8, 0), "補強材");
            EXPECT_EQ(CellText(g, 6, 2), Formatted("%10.1f", expected.results[0].plateStress));
            EXPECT_EQ(CellText(g, 7, 2), "180.0");
            EXPECT_EQ(CellText(g, 8, 2), "");  // no ring in section 1
            EXPECT_EQ(CellText(g, 9, 2), "");
            EXPECT_EQ(CellText(g, 8, 3), Formatted("%10.1f", expected.results[1].ringStress));
            d.Pick(COuterFrameResultDlg::IDC_TAB, 2);
            EXPECT_EQ(HintOf(d), " 圧縮力に対する検討結果を表示");
            EXPECT_EQ(CellText(g, 6, 3), Formatted("%10.1f", expected.results[1].plateAxialStress));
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

TEST_F(OuterFrameCommandsTest, AStressEqualToItsAllowableIsNotRed)
{
    const OuterFrame rows[kMaxOuterFrames] = {{Plate32, H125, 1.0, 0, 10, 10}};
    const FrameResults r = LibraryResults(1, rows, 1, 0, 0, 0);
    const double stress = r.results[0].plateStress;
    ASSERT_GT(stress, 0.0);
    struct Case {
        double allowable;
        int mark;
    } cases[] = {{stress, 0}, {stress - 0.05, 1}, {stress + 0.05, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allowable);
        SetUp();
        g_DesignConditions.sigmaLa = c.allowable;
        StoreRows({{10.0, Plate32, H125, 1.0}});
        UI().OnDialog(COuterFrameResultDlg::IDD, [&](CDialogDriver& d) {
            auto& dlg = *static_cast<COuterFrameResultDlg*>(d.Dialog());
            d.Pick(COuterFrameResultDlg::IDC_TAB, 1);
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

TEST_F(OuterFrameCommandsTest, LimitDepthComputesWithThePagesUnsavedSettingsAndReturnsOnOk)
{
    EmptyLimitDepthRows();
    g_LimitDepthRows[0] = UsedRow(Plate32, -1, 0);
    g_LimitDepthRows[1] = UsedRow(Plate40, H125, 1.0);
    UseShape(ShaftShape::Oval, 0);
    LimitDepthRow expected[kLimitDepthRows];
    UI().OnDialog(CLimitDepthDlg::IDD, [&](CDialogDriver& d) {
        auto& dlg = *static_cast<CLimitDepthDlg*>(d.Dialog());
        EXPECT_EQ(dlg.m_nBeamsPerSide, 4);  // the page's combo, not the stored 0
        EXPECT_EQ(dlg.m_nCompressionCheck, CompressionCheck::Separate);
        EXPECT_EQ(CellText(dlg.m_Grid, 1, 2), "3.2");
        EXPECT_EQ(CellText(dlg.m_Grid, 2, 3), RingCellText(H125));
        EXPECT_EQ(CellText(dlg.m_Grid, 3, 3), "1.0");
        EXPECT_EQ(CellText(dlg.m_Grid, 5, 0), "側圧\n(kN/m^2)");
        std::copy(g_LimitDepthRows, g_LimitDepthRows + kLimitDepthRows, expected);
        DesignConditions dc = g_DesignConditions;
        CalcSwakuLimit(g_ShaftShape, &dc, 1, CompressionCheck::Separate, 4, expected, g_LateralPressureCount,
                       g_LateralPressures, g_LinerPlates, g_SteelSections, 0);
        d.Click(CLimitDepthDlg::IDC_TRIAL);
        EXPECT_EQ(CellText(dlg.m_Grid, 4, 3), Formatted("%6.3f", expected[1].limitDepth));
        EXPECT_EQ(CellText(dlg.m_Grid, 6, 3), Formatted("%8.3f", expected[1].allowablePressure));
        EXPECT_EQ(g_LimitDepthRows[1].limitDepth, 0.0);  // a trial stores nothing
        d.Click(IDOK);
    });
    RunPage([](CDialogDriver& d, Page&) {
        d.Pick(Page::IDC_BEAM_COUNT, 3);  // "4"
        d.Pick(Page::IDC_COMPRESSION, CompressionCheck::Separate);
        d.Click(Page::IDC_LIMIT_DEPTH);  // the section table is empty: not checked
        d.Close();
    });
    EXPECT_TRUE(Messages().empty());
    ASSERT_GT(expected[1].limitDepth, 0.0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(g_LimitDepthRows[i].limitDepth, expected[i].limitDepth) << i;
        EXPECT_DOUBLE_EQ(g_LimitDepthRows[i].lateralPressure, expected[i].lateralPressure) << i;
        EXPECT_DOUBLE_EQ(g_LimitDepthRows[i].allowablePressure, expected[i].allowablePressure) << i;
    }
    EXPECT_EQ(g_LimitDepthRows[2].linerPlate, -1);
    EXPECT_EQ(g_VerticalBeamsPerSide, 0);  // the page itself was cancelled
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        UI().OnDialog(CLimitDepthDlg::IDD, [&](CDialogDriver& d) {
            auto& dlg = *static_cast<CLimitDepthDlg*>(d.Dialog());
            CLimitDepthGrid& g = dlg.m_Grid;
            d.Focus(IDC_PAGE_GRID);
            g.SetCurrentCell(1, 3);
            g.SetCellText(1, 3, PlateCellText(c.plate));
            g.SetCurrentCell(2, 3);
            g.SetCellText(2, 3, RingCellText(c.ring));
            if (c.pitch) TypeInCell(d, g, 3, 3, c.pitch);
            d.Click(CLimitDepthDlg::IDC_TRIAL);
            ExpectCurrentCell(g, c.col, 3);
            EXPECT_EQ(CellText(g, 4, 3), "0.000");  // not computed
            EXPECT_EQ(CellText(g, 4, 2), "3.500");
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
    EXPECT_TRUE(LimitDepthRowsUseLoadedCatalogues());
    EXPECT_EQ(g_ResultsValid[ResultStage::OuterFrame], 0);
    EXPECT_TRUE(doc.IsModified());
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
        EXPECT_EQ(CellText(dlg.m_Grid, 5, 2), "11.000");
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
    EXPECT_EQ(LastBox().caption, "計算不可");
    EXPECT_EQ(LastBox().Buttons(), (UINT)MB_OK);
}

TEST_F(OuterFrameCommandsTest, JudgementTablesShowTheLibrarysValuesByShape)
{
    struct Case {
        int shape;
        int beams;
        int tab;
        int cols;  // judgement columns
    } cases[] = {
        {ShaftShape::Rectangular, 0, 0, 4},
        {ShaftShape::Oval, 2, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        SetUp();
        UseShape(c.shape, c.beams);
        StoreRows({{4.0, Plate32, -1, 0}, {10.0, Plate40, H125, 1.0}});
        const FrameResults expected = LibraryResults(2, g_OuterFrames, g_BendingCompressionCheck, g_CompressionCheckMode,
                                                     c.beams, 0);
        ASSERT_GT(expected.results[1].plateCheck[0].ratio, 0.0);
        ASSERT_GT(expected.results[1].ringCheck[0].ratio, 0.0);
        UI().OnDialog(COuterFrameResultDlg::IDD, [&](CDialogDriver& d) {
            auto& dlg = *static_cast<COuterFrameResultDlg*>(d.Dialog());
            if (c.tab) d.Pick(COuterFrameResultDlg::IDC_TAB, c.tab);
            CResultGrid& g = dlg.m_Grid;
            EXPECT_EQ(g.GetColCount(), 6 + c.cols);
            for (int i = 0; i < 2; ++i) {
                const OuterFrameResult& r = expected.results[i];
                const double liner[2] = {r.plateCheck[0].ratio, r.plateCheck[1].ratio};
                const double ring[2] = {r.ringCheck[0].ratio, r.ringCheck[1].ratio};
                const int sides = c.cols / 2;
                for (int side = 0; side < sides; ++side) {
                    EXPECT_EQ(CellText(g, 6 + side, 2 + i), Formatted("%7.3f", liner[side])) << i << side;
                    EXPECT_EQ(g.GetCellMark(6 + side, 2 + i), liner[side] > 1.0 ? 1 : 0);
                    // Section 1 has no ring: its ring judgement stays empty.
                    EXPECT_EQ(CellText(g, 6 + sides + side, 2 + i), i == 0 ? CString() : Formatted("%7.3f", ring[side]));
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
