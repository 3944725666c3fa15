// The report-output dialog as a real window offscreen, grabbed to <build>/test-grabs/ for a
// look: an oval shaft on vertical beams with its construction steps to choose, and a
// rectangular shaft whose TypeⅢ corner-hole counts stand around the drawn plan.
#include <QListWidget>
#include <QScrollBar>

#include "dialogs/DialogTemplates.h"
#include "dialogs/ReportOutputDlg.h"
#include "doc/ZelkoDoc.h"
#include "model/ProjectModel.h"
#include "tests/qt/QtFixture.h"

namespace {

using ReportOutputQtTest = QtTest;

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
        OnDialog(1540, [&](CDialog* d) {
            Grab(d, "report-output-oval-steps");
            auto* list = qobject_cast<QListWidget*>(Peer(d, 1132));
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
        OnDialog(1540, [&](CDialog* d) {
            Grab(d, "report-output-rect-corner-holes");
            // The long sides are the plan's horizontal lines: 1040 and 1042 above it, left and
            // right; the short sides its vertical ones: 1041 left of it, 1043 right of it.
            const CRect upperLeft = ControlRect(d, 1040), left = ControlRect(d, 1041);
            const CRect upperRight = ControlRect(d, 1042), right = ControlRect(d, 1043);
            EXPECT_LT(upperLeft.right, upperRight.left);
            EXPECT_LE(upperLeft.bottom, left.top);
            EXPECT_LE(upperRight.bottom, right.top);
            EXPECT_LT(left.right, right.left);
            EXPECT_LT(left.left, upperLeft.left);
            EXPECT_GT(right.right, upperRight.right);
            for (int id = 1040; id <= 1043; ++id) EXPECT_TRUE(d->GetDlgItem(id)->IsWindowEnabled()) << id;
            EXPECT_FALSE(d->GetDlgItem(1004)->IsWindowEnabled());
            Click(Peer(d, IDCANCEL));
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    g_ProjectModel = saved;
}

}  // namespace
