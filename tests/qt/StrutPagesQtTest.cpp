// The strut pages as real windows offscreen, grabbed to <build>/test-grabs/ for a look: the
// strut depths, the construction steps, the struts with their automatic-design options and
// results, and the strut position details with the picture of four struts.
#include <QApplication>
#include <QtTest/QTest>

#include "calc/Enums.h"
#include "dialogs/ConstructionStepDlg.h"
#include "dialogs/StrutAutoDesignDlg.h"
#include "dialogs/StrutDepthDlg.h"
#include "dialogs/StrutDlg.h"
#include "dialogs/StrutPositionDlg.h"
#include "dialogs/StrutResultDlg.h"
#include "tests/dialogs/StrutProject.h"
#include "tests/qt/GroundProjectQtTest.h"
#include "ui/DialogLayout.h"
#include "ui/PageBitmaps.h"

namespace {

// Fixture on a project of an oval shaft 3.0 by 4.57 and 10.0 deep, with three steel sections, four
// strut depths and three construction steps, so each strut page has rows and results to show.
class StrutPagesQtTest : public GroundProjectQtTest {
protected:
    void SetUp() override
    {
        // The base setup runs first so that the values set below replace what it leaves in the
        // globals.
        GroundProjectQtTest::SetUp();
        RegisterPageBitmaps();
        g_ShaftShape = ShaftShape::Oval;
        g_DesignConditions.shortSide = 3.0;
        g_DesignConditions.longSide = 4.57;
        g_DesignConditions.shaftDepth = 10.0;
        g_DesignConditions.elasticModulus = 2.0;
        g_DesignConditions.sigmaLa = 180;
        g_DesignConditions.sigmaHa = 210;
        g_VerticalBeamsPerSide = 4;
        g_NoWales = 0;
        g_CompressionCheckMode = CompressionCheck::WithBending;
        g_LinerPlateCount = 1;
        g_LinerPlates[0] = LinerPlate{4.0, 42.7, 46.1, 115.6, 1.65};
        const char* names[3] = {"H-150x150x7x10", "H-200x200x8x12", "H-250x250x9x14"};
        // Each row holds the nine numbers SetSteelSection takes for the name at the same index in
        // names.
        const double dims[3][9] = {{150, 150, 7, 10, 39.65, 216, 1620, 6.40, 3.77},
                                   {200, 200, 8, 12, 63.53, 472, 4720, 8.62, 5.02},
                                   {250, 250, 9, 14, 91.43, 860, 10700, 10.8, 6.32}};
        g_SteelSectionCount = 3;
        for (int i = 0; i < 3; ++i) {
            g_SteelSections[i] = SteelSection{};
            SetSteelSection(i, names[i], dims[i]);
        }
        g_OuterFrameCount = 1;
        g_OuterFrames[0] = OuterFrame{0, 0, 1.0, 0.0, 10.0, 10.0};
        // Runs only after the outer frame is stored, as it works from g_OuterFrames.
        ComputeStoredOuterFrame();
        const double depths[4] = {2.0, 5.0, 8.0, 10.0};
        g_StrutDepthCount = 4;
        g_StrutLevelCount = 3;
        // Four depths, but only the first three are strut levels: the depth at 10.0 is levelling
        // concrete and gets no WaleStrutLevel, matching g_StrutLevelCount of 3.
        for (int k = 0; k < 4; ++k) {
            g_StrutDepths[k] = StrutDepth{depths[k], k == 3 ? SupportKind::LevellingConcrete : SupportKind::Strut};
            if (k < 3) g_StrutLevels[k] = WaleStrutLevel{depths[k], 1, k == 2 ? 2 : 0, 2, k == 2 ? 2 : 1};
        }
        const char* stepNames[3] = {"一次掘削", "二次掘削", "最終掘削"};
        const double excavations[3] = {4.0, 7.0, 10.0};
        g_ConstructionStepCount = 3;
        for (int s = 0; s < 3; ++s) {
            g_ConstructionSteps[s] = ConstructionStep{};
            g_ConstructionSteps[s].excavationDepth = excavations[s];
            g_ConstructionSteps[s].name = stepNames[s];
            // Step s installs depths 0 to s, and the last step also installs depth 3: step 0
            // installs depth 0, step 1 depths 0 and 1, and step 2 all four depths.
            for (int k = 0; k <= s + (s == 2 ? 1 : 0); ++k) g_ConstructionSteps[s].installed[k] = 1;
        }
        g_VerticalBeamSection = 1;
        g_StrutsInPlan = 4;
        g_StrutSpacings[0] = 0.5;
        g_StrutSpacings[1] = 0.5;
        g_StrutSpacings[2] = 0.57;
        // A failed calculation stops setup with a fatal failure, so the test body does not run.
        ASSERT_TRUE(ComputeVerticalBeamAndWales());
    }
};

// Each dialog sits in its own scope; its handler grabs the shown page and cancels it, so DoModal
// returns IDCANCEL.
TEST_F(StrutPagesQtTest, StrutDepthsAndConstructionStepsOnScreen)
{
    {
        CStrutDepthDlg dlg;
        OnDialog(CStrutDepthDlg::IDD, [&](CDialog* d) {
            Grab(d, "page-strut-depths");
            Click(Peer(d, IDCANCEL));
        });
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
    }
    {
        CConstructionStepDlg dlg;
        OnDialog(CConstructionStepDlg::IDD, [&](CDialog* d) {
            Grab(d, "page-construction-steps");
            Click(Peer(d, IDCANCEL));
        });
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
    }
}

TEST_F(StrutPagesQtTest, ANewRowShowsTheStrutOnceItsDepthIsCurrentByMouseAndByKey)
{
    CStrutDepthDlg dlg;
    // Counts runs of the handler, so the test also proves the page was shown exactly once.
    int seen = 0;
    OnDialog(CStrutDepthDlg::IDD, [&](CDialog* d) {
        ++seen;
        CInputGrid& grid = static_cast<CStrutDepthDlg*>(d)->m_Grid;
        QWidget* gridWidget = AfxQtWidget(&grid);
        ASSERT_NE(nullptr, gridWidget);
        // Texts are stored column by column: the cell at column 2, row 5 of a grid with N rows is
        // at index 2N + 5.
        auto stored = [&](int col, int row) { return grid.m_pTexts[(size_t)(col * grid.GetRowCount() + row)]; };
        auto key = [](Qt::Key k) {
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(nullptr, target);
            QTest::keyPress(target, k);
            QTest::keyRelease(target, k);
            AfxPumpMessages();
        };
        // Rows 1 to 4 hold the table; a click on the depth of row 5, the editor coming from row 1.
        CRect cell;
        // Column 1 is the depth, and row 5 is the first row past the four stored depths; a new row
        // shows the strut type once it becomes current.
        ASSERT_TRUE(grid.GetCellRect(1, 5, &cell));
        Click(gridWidget, QPoint(cell.CenterPoint().x, cell.CenterPoint().y));
        AfxPumpMessages();
        ASSERT_EQ(5, grid.m_nCurRow);
        EXPECT_EQ(CString("切  梁"), stored(2, 5));
        // The first space on the type cell switches it to the concrete.
        key(Qt::Key_Right);
        ASSERT_EQ(2, grid.m_nCurCol);
        // Space flips the type between strut and concrete, so two presses bring it back.
        key(Qt::Key_Space);
        EXPECT_EQ(CString("ｺﾝｸﾘｰﾄ"), stored(2, 5));
        key(Qt::Key_Space);
        EXPECT_EQ(CString("切  梁"), stored(2, 5));
        // By key: a depth typed in row 5, Down into row 6.
        key(Qt::Key_Left);
        TypeKeys(QApplication::focusWidget(), Q("11"));
        AfxPumpMessages();
        key(Qt::Key_Down);
        ASSERT_EQ(6, grid.m_nCurRow);
        // Moving off the row stores the typed 11 with three decimals, and the row below takes the
        // strut type as its default.
        EXPECT_EQ(CString("11.000"), stored(1, 5));
        EXPECT_EQ(CString("切  梁"), stored(2, 6));
        Click(Peer(d, IDCANCEL));
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ(1, seen);
}

TEST_F(StrutPagesQtTest, StrutsTheirOptionsAndResultsOnScreen)
{
    // Two strut candidates are set before the page opens so the page has entries to list.
    g_StrutCandidateCount = 2;
    g_StrutCandidates[0] = 0;
    g_StrutCandidates[1] = 2;
    CStrutDlg dlg;
    // The results and auto-design buttons open their dialogs while this one is still shown; each
    // of those handlers closes its own dialog, so the clicks return before Cancel ends this page.
    OnDialog(CStrutDlg::IDD, [&](CDialog* d) {
        Grab(d, "page-struts");
        Click(Peer(d, CStrutDlg::IDC_RESULTS));
        AfxPumpMessages();
        Click(Peer(d, IDC_PAGE_AUTO_DESIGN));
        AfxPumpMessages();
        Click(Peer(d, IDCANCEL));
    });
    OnDialog(CStrutResultDlg::IDD, [&](CDialog* d) {
        Grab(d, "page-strut-results");
        auto* tab = static_cast<CTabCtrl*>(d->GetDlgItem(CStrutResultDlg::IDC_TAB));
        // Tab 2 shows the step named second in SetUp, as the label check below confirms.
        tab->AfxUserSelect(2);
        AfxPumpMessages();
        Grab(d, "page-strut-results-step2");
        CString label;
        d->GetDlgItem(CStrutResultDlg::IDC_STEP_NAME)->GetWindowText(label);
        EXPECT_EQ(label, "施工名称：二次掘削");
        Click(Peer(d, IDOK));
    });
    OnDialog(CStrutAutoDesignDlg::IDD, [&](CDialog* d) {
        Grab(d, "page-strut-auto-design");
        Click(Peer(d, IDCANCEL));
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
}

TEST_F(StrutPagesQtTest, StrutPositionsOnScreen)
{
    CStrutPositionDlg dlg;
    QImage picture;
    CRect placeholder;
    OnDialog(CStrutPositionDlg::IDD, [&](CDialog* d) {
        picture = Grab(d, "page-strut-positions");
        placeholder = GetCtrlRect(d->GetDlgItem(IDC_PAGE_PICTURE));
        Click(Peer(d, IDCANCEL));
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    ASSERT_FALSE(picture.isNull());
    // The background is read one pixel inside the corner of the placeholder, away from any border
    // drawn on its edge.
    const QRgb background = picture.pixel(placeholder.left + 1, placeholder.top + 1);
    int other = 0;
    // Every second pixel in both directions is sampled; more than 50 samples that differ from the
    // background show that the picture of the struts was drawn.
    for (int y = placeholder.top; y < placeholder.bottom; y += 2)
        for (int x = placeholder.left; x < placeholder.right; x += 2) other += picture.pixel(x, y) != background;
    EXPECT_GT(other, 50);
}

}  // namespace
