// The vertical-beam, wale and levelling-concrete pages with their options and results as real
// windows offscreen, grabbed to <build>/test-grabs/ for a look: a recalculated oval shaft on
// vertical beams with struts and a levelling-concrete slab.
#include <QApplication>

#include "calc/Mevanto.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/LevellingConcreteDlg.h"
#include "dialogs/LevellingConcreteResultDlg.h"
#include "dialogs/VerticalBeamAutoDesignDlg.h"
#include "dialogs/VerticalBeamDlg.h"
#include "dialogs/VerticalBeamResultDlg.h"
#include "dialogs/WaleAutoDesignDlg.h"
#include "dialogs/WaleDlg.h"
#include "dialogs/WaleResultDlg.h"
#include "app/Recalculation.h"
#include "document/ZelkoDoc.h"
#include "framework/ui/TabCtrl.h"
#include "model/ProjectModel.h"
#include "tests/qt/CatalogueProjectQtTest.h"
#include "tests/support/SampleProjects.h"
#include "ui/DialogLayout.h"

using testing_support::BuildOvalProject;

namespace {

class MemberPagesQtTest : public CatalogueProjectQtTest {
protected:
    void SetUp() override
    {
        CatalogueProjectQtTest::SetUp();
        // This stops when the base fixture failed fatally, so no project is built on a broken
        // fixture.
        if (HasFatalFailure()) return;
        RegisterDialogTemplates();
        BuildOvalProject(true);
        SetUnit(1);
        // Every page below reads the recalculated results, so recalculation must return 0 before
        // any dialog opens.
        ASSERT_EQ(RecalculateModel(nullptr, nullptr), 0u);
    }

    // Picks tab k of a result dialog as a user does and grabs what it shows.
    void GrabTab(CDialog* d, int k, const char* name)
    {
        // GrabTab reads the tab through CWaleResultDlg's id for the vertical-beam results too, so
        // this assertion stops the build if the two ids ever differ.
        static_assert(int(CVerticalBeamResultDlg::IDC_TAB) == int(CWaleResultDlg::IDC_TAB), "one tab id for both");
        // The control is cast to CTabCtrl unchecked, so the dialog must have a tab control under
        // this id.
        auto* tab = static_cast<CTabCtrl*>(d->GetDlgItem(CWaleResultDlg::IDC_TAB));
        tab->AfxUserSelect(k);
        // The messages are pumped so the newly selected tab is painted before the grab.
        AfxPumpMessages();
        const QImage image = Grab(d, name);
        // The tab's own rectangle must hold more than 500 inked pixels, and the grab name is
        // printed on failure to tell the tabs apart.
        EXPECT_GT(InkIn(image, GetCtrlRect(d->GetDlgItem(CWaleResultDlg::IDC_TAB))), 500) << name;
    }
};

}  // namespace

TEST_F(MemberPagesQtTest, VerticalBeamItsOptionsAndResults)
{
    // Only the first two slots of the candidate list are filled, and the count of 2 limits the
    // list to them.
    g_VerticalBeamCandidateCount = 2;
    g_VerticalBeamCandidates[0] = 2;
    g_VerticalBeamCandidates[1] = 4;
    CVerticalBeamDlg page;
    // Each handler runs when a dialog with its IDD opens. The page opens the results and the
    // auto-design dialogs in turn, each handler closes its own dialog, and the page then cancels
    // itself, so DoModal returns IDCANCEL.
    OnDialog(CVerticalBeamDlg::IDD, [&](CDialog* d) {
        Grab(d, "page-vertical-beam");
        Click(Peer(d, CVerticalBeamDlg::IDC_RESULTS));
        AfxPumpMessages();
        Click(Peer(d, IDC_PAGE_AUTO_DESIGN));
        AfxPumpMessages();
        Click(Peer(d, IDCANCEL));
    });
    OnDialog(CVerticalBeamResultDlg::IDD, [&](CDialog* d) {
        AfxPumpMessages();
        const QImage image = Grab(d, "page-vertical-beam-results");
        EXPECT_GT(InkIn(image, GetCtrlRect(d->GetDlgItem(IDC_PAGE_GRID))), 500);
        // The tab index passed is g_ConstructionStepCount, and this grab is saved under the
        // last-step name.
        GrabTab(d, g_ConstructionStepCount, "page-vertical-beam-results-last-step");
        Click(Peer(d, IDOK));
    });
    OnDialog(CVerticalBeamAutoDesignDlg::IDD, [&](CDialog* d) {
        Grab(d, "page-vertical-beam-auto-design");
        Click(Peer(d, IDCANCEL));
    });
    EXPECT_EQ(IDCANCEL, page.DoModal());
}

TEST_F(MemberPagesQtTest, WalesTheirOptionsAndResults)
{
    // Each strut level gets wale section 4 and at least one wale. For example, a level with 0
    // struts gets 1 wale and a level with 3 struts gets 3.
    g_NoWales = 0;
    for (int i = 0; i < g_StrutLevelCount; ++i) {
        g_StrutLevels[i].waleSection = 4;
        g_StrutLevels[i].waleCount = std::max(g_StrutLevels[i].strutCount, 1);
    }
    CWaleDlg page;
    OnDialog(CWaleDlg::IDD, [&](CDialog* d) {
        AfxPumpMessages();
        const QImage image = Grab(d, "page-wales");
        EXPECT_GT(InkIn(image, GetCtrlRect(d->GetDlgItem(IDC_PAGE_GRID))), 500);
        Click(Peer(d, CWaleDlg::IDC_RESULTS));
        AfxPumpMessages();
        Click(Peer(d, IDC_PAGE_AUTO_DESIGN));
        AfxPumpMessages();
        Click(Peer(d, IDCANCEL));
    });
    OnDialog(CWaleResultDlg::IDD, [&](CDialog* d) {
        AfxPumpMessages();
        Grab(d, "page-wale-results");
        // Tab 2 is picked through the same path a user's click takes.
        GrabTab(d, 2, "page-wale-results-step2");
        Click(Peer(d, IDOK));
    });
    OnDialog(CWaleAutoDesignDlg::IDD, [&](CDialog* d) {
        Grab(d, "page-wale-auto-design");
        Click(Peer(d, IDCANCEL));
    });
    EXPECT_EQ(IDCANCEL, page.DoModal());
}

TEST_F(MemberPagesQtTest, LevellingConcreteAndItsResults)
{
    g_LevellingConcrete[2] = 6.5;  // within the page's range of σsc
    CLevellingConcreteDlg page;
    OnDialog(CLevellingConcreteDlg::IDD, [&](CDialog* d) {
        Grab(d, "page-levelling-concrete");
        Click(Peer(d, CLevellingConcreteDlg::IDC_RESULTS));
        AfxPumpMessages();
        Click(Peer(d, IDCANCEL));
    });
    OnDialog(CLevellingConcreteResultDlg::IDD, [&](CDialog* d) {
        AfxPumpMessages();
        const QImage image = Grab(d, "page-levelling-concrete-results");
        // The ink threshold for this grid is 300, lower than the 500 the other grids must reach.
        EXPECT_GT(InkIn(image, GetCtrlRect(d->GetDlgItem(IDC_PAGE_GRID))), 300);
        Click(Peer(d, IDOK));
    });
    EXPECT_EQ(IDCANCEL, page.DoModal());
}
