// The report-output dialog as a real window offscreen, grabbed to <build>/test-grabs/ for a
// look: an oval shaft on vertical beams with its construction steps to choose, and a
// rectangular shaft whose TypeⅢ corner-hole counts stand around the drawn plan.
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>

#include "dialogs/DialogTemplates.h"
#include "dialogs/ReportOutputDlg.h"
#include "document/ZelkoDoc.h"
#include "model/ProjectModel.h"
#include "tests/qt/QtFixture.h"

namespace {

using Dlg = CReportOutputDlg;

// The dialog's templates registered and the project model given back after each test.
class ReportOutputQtTest : public QtTest {
protected:
    void SetUp() override
    {
        QtTest::SetUp();
        RegisterDialogTemplates();
        m_saved = g_ProjectModel;
    }
    void TearDown() override
    {
        g_ProjectModel = m_saved;
        QtTest::TearDown();
    }

    ProjectModel m_saved;
    CZelkoDoc m_doc;
};

CRect ControlRect(CDialog* d, int id)
{
    CRect r;
    d->GetDlgItem(id)->GetWindowRect(&r);
    d->ScreenToClient(&r);
    return r;
}

TEST_F(ReportOutputQtTest, StepsAndCornerHolesOnScreen)
{
    RegisterDialogTemplates();
    const ProjectModel saved = g_ProjectModel;
    CZelkoDoc doc;

    g_ShaftShape = ShaftShape::Oval;
    g_VerticalBeamsPerSide = 2;
    g_ReportCoverPage = g_ReportStructuralCalc = g_ReportSummary = 1;
    g_ConstructionStepCount = 3;
    g_ConstructionSteps[0].name = "第1次掘削";
    g_ConstructionSteps[1].name = "第2次掘削（切梁設置後の最終掘削まで）";
    g_ConstructionSteps[2].name = "第3次掘削";
    g_ReportSteps[0] = 1;
    g_ReportSteps[1] = 0;  // whatever an earlier test of the program left there
    g_ReportSteps[2] = 1;
    {
        CReportOutputDlg dlg(nullptr, &doc);
        OnDialog(CReportOutputDlg::IDD, [&](CDialog* d) {
            Grab(d, "report-output-oval-steps");
            auto* list = qobject_cast<QListWidget*>(Peer(d, Dlg::IDC_STEPS));
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->count(), 3);
            EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
            EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
            // The long step name can be scrolled to.
            EXPECT_GT(list->horizontalScrollBar()->maximum(), 0);
            Click(Peer(d, IDCANCEL));
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }

    g_ShaftShape = ShaftShape::Rectangular;
    g_VerticalBeamsPerSide = 0;
    g_CornerType = 3;
    for (int& c : g_CornerHoleCounts) c = 4;
    {
        CReportOutputDlg dlg(nullptr, &doc);
        OnDialog(CReportOutputDlg::IDD, [&](CDialog* d) {
            Grab(d, "report-output-rect-corner-holes");
            // The long sides are the plan's horizontal lines: their counts above it, left and
            // right; the short sides its vertical ones: one left of it, one right of it.
            const CRect upperLeft = ControlRect(d, Dlg::IDC_CORNER_LONG_LEFT);
            const CRect left = ControlRect(d, Dlg::IDC_CORNER_SHORT_LEFT);
            const CRect upperRight = ControlRect(d, Dlg::IDC_CORNER_LONG_RIGHT);
            const CRect right = ControlRect(d, Dlg::IDC_CORNER_SHORT_RIGHT);
            EXPECT_LT(upperLeft.right, upperRight.left);
            EXPECT_LE(upperLeft.bottom, left.top);
            EXPECT_LE(upperRight.bottom, right.top);
            EXPECT_LT(left.right, right.left);
            EXPECT_LT(left.left, upperLeft.left);
            EXPECT_GT(right.right, upperRight.right);
            for (int id = Dlg::IDC_CORNER_LONG_LEFT; id <= Dlg::IDC_CORNER_SHORT_RIGHT; ++id)
                EXPECT_TRUE(d->GetDlgItem(id)->IsWindowEnabled()) << id;
            EXPECT_FALSE(d->GetDlgItem(Dlg::IDC_CORNER_CHOICE)->IsWindowEnabled());
            Click(Peer(d, IDCANCEL));
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    g_ProjectModel = saved;
}

TEST_F(ReportOutputQtTest, EveryTabStopShowsWhereTheFocusIs)
{
    // A circular shaft: the five report items, the step list, the scale, the levelling
    // concrete and its thickness, then the three push buttons.
    g_ShaftShape = ShaftShape::Circular;
    CReportOutputDlg dlg(nullptr, &m_doc);
    OnDialog(CReportOutputDlg::IDD, [&](CDialog* d) {
        EXPECT_EQ(d->GetDlgItem(Dlg::IDC_COVER), CWnd::GetFocus());
        ExpectEveryTabStopShows(d, 12, "report-output-focus");
        Click(Peer(d, IDCANCEL));
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(ReportOutputQtTest, ARefusedCountTakesTheFocusOnScreen)
{
    g_ShaftShape = ShaftShape::Rectangular;
    g_CornerType = 3;
    g_ReportCoverPage = 1;
    g_CornerHoleCounts[0] = g_CornerHoleCounts[2] = 5;  // the long sides' counts
    g_CornerHoleCounts[1] = g_CornerHoleCounts[3] = 3;  // the short sides' counts
    CReportOutputDlg dlg(nullptr, &m_doc);
    OnDialog(CReportOutputDlg::IDD, [&](CDialog* d) {
        QWidget* shortLeft = Peer(d, Dlg::IDC_CORNER_SHORT_LEFT);
        d->GotoDlgCtrl(d->GetDlgItem(Dlg::IDC_CORNER_SHORT_LEFT));
        TypeKeys(shortLeft, Q("0"));
        QString message;
        WhenShown("QMessageBox", [&](QWidget* w) {
            message = static_cast<QMessageBox*>(w)->text();
            static_cast<QMessageBox*>(w)->accept();
        });
        Click(Peer(d, IDOK));
        QCoreApplication::processEvents();
        EXPECT_EQ(Q(u8"短辺のコーナー孔数を 1 ～10 の範囲で設定してください。"), message);
        // The count is ready to be typed again: the next digit replaces it.
        EXPECT_EQ(shortLeft, QApplication::focusWidget());
        TypeKeys(shortLeft, Q("4"));
        CString typed;
        d->GetDlgItem(Dlg::IDC_CORNER_SHORT_LEFT)->GetWindowText(typed);
        EXPECT_EQ(CString("4"), typed);
        Click(Peer(d, IDCANCEL));
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

}  // namespace
