// The outer-frame page and the dialogs it opens as real windows offscreen, grabbed to
// <build>/test-grabs/ for a look: the page with two sections, their results, the automatic-design
// options, the limit-depth table and the scale figure of the rows as they stand.
#include <QApplication>
#include <QtTest/QTest>

#include "dialogs/FrameMemberLists.h"
#include "dialogs/OuterFrameDlg.h"
#include "tests/qt/GroundProjectQtTest.h"
#include "ui/DialogLayout.h"

namespace {

class OuterFramePagesQtTest : public GroundProjectQtTest {
protected:
    void SetUp() override
    {
        GroundProjectQtTest::SetUp();
        g_DesignConditions.elasticModulus = 2.0;
        g_DesignConditions.sigmaLa = 180;
        g_DesignConditions.sigmaHa = 210;
        g_BendingCompressionCheck = 1;
        g_CompressionCheckMode = 1;
        for (LimitDepthRow& row : g_LimitDepthRows) row = LimitDepthRow{-1, -1, 0, 0, 0, 0};
        g_LimitDepthRows[0] = LimitDepthRow{1, -1, 0, 0, 0, 0};
        g_LimitDepthRows[1] = LimitDepthRow{2, 1, 1.0, 0, 0, 0};
        g_LinerPlateCount = 3;
        g_LinerPlates[0] = LinerPlate{2.7, 28.9, 31.4, 77.9, 1.64};
        g_LinerPlates[1] = LinerPlate{3.2, 34.2, 37.1, 92.4, 1.64};
        g_LinerPlates[2] = LinerPlate{4.0, 42.7, 46.1, 115.6, 1.65};
        g_SteelSectionCount = 2;
        const char* names[2] = {"H-100x100x6x8", "H-125x125x6.5x9"};
        const double dims[2][9] = {{100, 100, 6, 8, 21.59, 75.6, 378, 4.18, 2.49},
                                   {125, 125, 6.5, 9, 30.00, 134, 839, 5.29, 3.13}};
        for (int i = 0; i < 2; ++i) SetSteelSection(i, names[i], dims[i]);
    }
};

}  // namespace

TEST_F(OuterFramePagesQtTest, ThePageAndWhatItOpensOnScreen)
{
    COuterFrameDlg page;
    int grabbed = 0;
    OnDialog(143, [&](CDialog* d) {
        EXPECT_FALSE(Grab(d, "page-outer-frame-results").isNull());
        ++grabbed;
        Click(Peer(d, IDOK));
    });
    OnDialog(172, [&](CDialog* d) {
        const QImage image = Grab(d, "page-scale-figure");
        EXPECT_GT(InkIn(image, GetCtrlRect(d->GetDlgItem(1066))), 500);
        ++grabbed;
        Click(Peer(d, IDOK));
    });
    OnDialog(142, [&](CDialog* d) {
        EXPECT_FALSE(Grab(d, "page-outer-frame-auto-design").isNull());
        ++grabbed;
        Click(Peer(d, IDCANCEL));
    });
    OnDialog(1539, [&](CDialog* d) {
        Click(Peer(d, 1114));
        AfxPumpMessages();
        EXPECT_FALSE(Grab(d, "page-limit-depth").isNull());
        ++grabbed;
        Click(Peer(d, IDCANCEL));
    });
    OnDialog(141, [&](CDialog* d) {
        auto& dlg = *static_cast<COuterFrameDlg*>(d);
        const int r = COuterFrameDlg::kFirstRow;
        dlg.m_Grid.SetCellText(1, r, "4.000");
        dlg.m_Grid.SetCellText(2, r, PlateCellText(1));
        dlg.m_Grid.SetCellText(1, r + 1, "10.000");
        dlg.m_Grid.SetCellText(2, r + 1, PlateCellText(2));
        dlg.m_Grid.SetCellText(3, r + 1, RingCellText(1));
        dlg.m_Grid.SetCellText(4, r + 1, "0.5");
        AfxPumpMessages();
        Grab(d, "page-outer-frame");
        for (int id : {(int)COuterFrameDlg::IDC_RESULTS, (int)COuterFrameDlg::IDC_SCALING, (int)IDC_PAGE_AUTO_DESIGN,
                       (int)COuterFrameDlg::IDC_LIMIT_DEPTH}) {
            Click(Peer(d, id));
            AfxPumpMessages();
        }
        Click(Peer(d, IDCANCEL));
    });
    EXPECT_EQ(IDCANCEL, page.DoModal());
    EXPECT_EQ(grabbed, 4);
    EXPECT_EQ(g_OuterFrameCount, 0);
}
