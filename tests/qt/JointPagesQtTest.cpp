// The joint pages and the results overview as real windows offscreen, grabbed to
// <build>/test-grabs/ for a look: a recalculated rectangular shaft on rings, its joint positions,
// its joints with their results, and every tab of its results overview, turned also with Ctrl+Tab.
#include <QApplication>
#include <QTabBar>

#include "dialogs/DialogTemplates.h"
#include "dialogs/ReinforcementJointDlg.h"
#include "dialogs/ReinforcementJointPositionDlg.h"
#include "dialogs/ReinforcementJointResultDlg.h"
#include "dialogs/ResultOverviewDlg.h"
#include "app/Recalculation.h"
#include "document/ZelkoDoc.h"
#include "model/ProjectModel.h"
#include "tests/qt/QtDialogDriver.h"
#include "tests/qt/CatalogueProjectQtTest.h"
#include "tests/support/SampleProjects.h"
#include "ui/DialogLayout.h"
#include "ui/PageBitmaps.h"

using testing_support::BuildRectangularRingProject;

namespace {

// Each test starts from the rectangular ring project, recalculated.
class JointPagesQtTest : public CatalogueProjectQtTest {
protected:
    void SetUp() override
    {
        CatalogueProjectQtTest::SetUp();
        // If the catalogue fixture has already failed fatally, nothing else is set up.
        if (HasFatalFailure()) return;
        RegisterDialogTemplates();
        RegisterPageBitmaps();
        BuildRectangularRingProject();
        // A non-zero result fails the SetUp and returns from it, so the test body works only on a
        // project that recalculated cleanly.
        ASSERT_EQ(RecalculateModel(nullptr, nullptr), 0u);
    }
};

}  // namespace

TEST_F(JointPagesQtTest, JointPositionsWithTheirFigure)
{
    CReinforcementJointPositionDlg page;
    OnDialog(CReinforcementJointPositionDlg::IDD, [&](CDialog* d) {
        AfxPumpMessages();
        const QImage image = Grab(d, "page-joint-positions");
        // The figure must leave more than 500 inked pixels within the picture control's area of
        // the grab.
        EXPECT_GT(InkIn(image, GetCtrlRect(d->GetDlgItem(IDC_PAGE_PICTURE))), 500);
        Click(Peer(d, IDCANCEL));
    });
    EXPECT_EQ(IDCANCEL, page.DoModal());
}

TEST_F(JointPagesQtTest, JointsAndTheirResults)
{
    CReinforcementJointDlg page;
    // Each handler is keyed by its page's id. The results page appears only when the joints page's
    // results button is clicked, and it closes with OK, leaving the joints page to be cancelled.
    OnDialog(CReinforcementJointResultDlg::IDD, [&](CDialog* d) {
        AfxPumpMessages();
        const QImage image = Grab(d, "page-joint-results");
        EXPECT_GT(InkIn(image, GetCtrlRect(d->GetDlgItem(IDC_PAGE_GRID))), 500);
        Click(Peer(d, IDOK));
    });
    OnDialog(CReinforcementJointDlg::IDD, [&](CDialog* d) {
        AfxPumpMessages();
        Grab(d, "page-reinforcement-joints");
        Click(Peer(d, CReinforcementJointDlg::IDC_RESULTS));
        AfxPumpMessages();
        Click(Peer(d, IDCANCEL));
    });
    EXPECT_EQ(IDCANCEL, page.DoModal());
}

TEST_F(JointPagesQtTest, EveryTabOfTheOverview)
{
    CResultOverviewDlg overview;
    OnDialog(CResultOverviewDlg::IDD, [&](CDialog* d) {
        auto& dlg = *static_cast<CResultOverviewDlg*>(d);
        // Each tab is chosen as a user would choose it; KindAt gives the table kind shown on that
        // tab, and that kind names the grab and picks the grid to check.
        for (int tab = 0; tab < dlg.GetTabCount(); ++tab) {
            dlg.m_Tab.AfxUserSelect(tab);
            AfxPumpMessages();
            const int kind = dlg.KindAt(tab);
            const QImage image = Grab(d, QString("results-overview-%1").arg(kind).toUtf8().constData());
            EXPECT_GT(InkIn(image, GetCtrlRect(&dlg.GridOf(kind))), 500) << kind;
        }
        Click(Peer(d, IDOK));
    });
    overview.DoModal();
}

TEST_F(JointPagesQtTest, CtrlTabTurnsTheOverviewsTabsWhereverTheFocusIs)
{
    CResultOverviewDlg overview;
    OnDialog(CResultOverviewDlg::IDD, [&](CDialog* d) {
        auto& dlg = *static_cast<CResultOverviewDlg*>(d);
        ASSERT_EQ(5, dlg.GetTabCount());
        QTabBar* bar = AfxQtWidget(&dlg.m_Tab)->findChild<QTabBar*>();
        ASSERT_NE(nullptr, bar);
        CQtDialogDriver driver(d);
        CWnd* ok = d->GetDlgItem(IDOK);
        ok->SetFocus();
        const struct {
            BOOL back;
            int tab;
        } steps[] = {{FALSE, 1}, {FALSE, 2}, {TRUE, 1}, {TRUE, 0}, {TRUE, 4}, {FALSE, 0}};
        for (const auto& s : steps) {
            driver.Key(VK_TAB, s.back, TRUE);
            AfxPumpMessages();
            EXPECT_EQ(s.tab, dlg.m_Tab.GetCurSel());
            EXPECT_EQ(s.tab, bar->currentIndex());
            EXPECT_EQ(ok, CWnd::GetFocus()) << "the focus stays on OK";
        }
        // From the table shown, which takes the other keys itself.
        Click(AfxQtWidget(&dlg.GridOf(dlg.KindAt(0))), QPoint(5, 5));
        ASSERT_EQ(&dlg.GridOf(dlg.KindAt(0)), CWnd::GetFocus());
        driver.Key(VK_TAB, FALSE, TRUE);
        EXPECT_EQ(1, dlg.m_Tab.GetCurSel());
        EXPECT_TRUE(dlg.GridOf(dlg.KindAt(1)).IsWindowVisible());
        EXPECT_FALSE(d->IsModalEnded());
        Click(Peer(d, IDOK));
    });
    overview.DoModal();
}
