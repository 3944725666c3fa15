// Every grid of the input and result pages that scrolls, on real widgets: after each step of its
// scroll bars (the arrows one column or row at a time, then the page steps back) it shows exactly
// what a fresh paint of the whole grid shows at that place. A scroll moves the pixels it already
// has; what it moves must never carry along what belongs to the window and not to the cells.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/Recalculation.h"
#include "dialogs/ConstructionStepDlg.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/EarthPressureDlg.h"
#include "dialogs/LevellingConcreteResultDlg.h"
#include "dialogs/LimitDepthDlg.h"
#include "dialogs/LinerPlateCatalogueDlg.h"
#include "dialogs/OuterFrameAutoDesignDlg.h"
#include "dialogs/OuterFrameDlg.h"
#include "dialogs/OuterFrameResultDlg.h"
#include "dialogs/ReinforcementJointDlg.h"
#include "dialogs/ReinforcementJointPositionDlg.h"
#include "dialogs/ReinforcementJointResultDlg.h"
#include "dialogs/ResultOverviewDlg.h"
#include "dialogs/SoilLayerAtRestDlg.h"
#include "dialogs/SoilLayerCoulombDlg.h"
#include "dialogs/SteelSectionCatalogueDlg.h"
#include "dialogs/StrutAutoDesignDlg.h"
#include "dialogs/StrutDepthDlg.h"
#include "dialogs/StrutDlg.h"
#include "dialogs/StrutPositionDlg.h"
#include "dialogs/StrutResultDlg.h"
#include "dialogs/VerticalBeamAutoDesignDlg.h"
#include "dialogs/VerticalBeamResultDlg.h"
#include "dialogs/WaleAutoDesignDlg.h"
#include "dialogs/WaleDlg.h"
#include "dialogs/WaleResultDlg.h"
#include "document/ZelkoDoc.h"
#include "framework/core/Paths.h"
#include "framework/qt/QtBackend.h"
#include "framework/ui/TabCtrl.h"
#include "model/ProjectModel.h"
#include "tests/qt/CatalogueProjectQtTest.h"
#include "tests/support/SampleProjects.h"
#include "ui/InputGrid.h"
#include "ui/PageBitmaps.h"

namespace {

// One page to walk: the template id that OnDialog waits for, a name used both in failure messages
// and in the names of saved grabs, and a factory that builds a new dialog for each walk.
struct Page {
    UINT id;
    const char* name;
    std::function<std::unique_ptr<CDialog>()> make;
};

// Takes the id from T::IDD and builds T with its default constructor.
template <class T>
Page PageOf(const char* name)
{
    return Page{T::IDD, name, [] { return std::make_unique<T>(); }};
}

// The pages with a grid, input and result pages alike.
std::vector<Page> PagesWithGrids()
{
    // The vertical beam results page is listed by hand because it is built with an argument, 0,
    // which PageOf cannot pass.
    return {
        PageOf<CSoilLayerAtRestDlg>("soil layers at rest"),
        PageOf<CSoilLayerCoulombDlg>("soil layers Coulomb"),
        PageOf<CEarthPressureAtRestDlg>("earth pressure at rest"),
        PageOf<CEarthPressureCoulombDlg>("earth pressure Coulomb"),
        PageOf<COuterFrameDlg>("outer frame"),
        PageOf<COuterFrameAutoDesignDlg>("outer frame auto design"),
        PageOf<COuterFrameResultDlg>("outer frame results"),
        PageOf<CLimitDepthDlg>("limit depth"),
        PageOf<CStrutDepthDlg>("strut depths"),
        PageOf<CConstructionStepDlg>("construction steps"),
        PageOf<CStrutPositionDlg>("strut positions"),
        PageOf<CWaleDlg>("wales"),
        PageOf<CWaleAutoDesignDlg>("wale auto design"),
        PageOf<CWaleResultDlg>("wale results"),
        PageOf<CStrutDlg>("struts"),
        PageOf<CStrutAutoDesignDlg>("strut auto design"),
        PageOf<CStrutResultDlg>("strut results"),
        PageOf<CVerticalBeamAutoDesignDlg>("vertical beam auto design"),
        Page{CVerticalBeamResultDlg::IDD, "vertical beam results",
             [] { return std::make_unique<CVerticalBeamResultDlg>(0); }},
        PageOf<CLevellingConcreteResultDlg>("levelling concrete results"),
        PageOf<CReinforcementJointPositionDlg>("joint positions"),
        PageOf<CReinforcementJointDlg>("joints"),
        PageOf<CReinforcementJointResultDlg>("joint results"),
        PageOf<CResultOverviewDlg>("result overview"),
        PageOf<CLinerPlateCatalogueDlg>("liner plate catalogue"),
        PageOf<CSteelSectionCatalogueDlg>("steel section catalogue"),
    };
}

// The counters below add up over every page of both projects the test opens.
class GridScrollQtTest : public CatalogueProjectQtTest {
protected:
    void SetUp() override
    {
        CatalogueProjectQtTest::SetUp();
        // The templates and page bitmaps are registered after the base SetUp so that each page can
        // be built from them.
        RegisterDialogTemplates();
        RegisterPageBitmaps();
    }

    // Pumps the framework's messages first and Qt's events second, so a scroll or an invalidation
    // has been painted before the widget is grabbed.
    static void Settle()
    {
        AfxPumpMessages();
        QApplication::processEvents();
    }

    // The grids of the window and of the windows in it that are shown.
    static void ShownGrids(CWnd* w, std::vector<CInputGrid*>& out)
    {
        // Depth first over the child chain; a hidden child is skipped along with everything inside
        // it, and the search stops at a grid rather than looking into the grid's own children.
        for (CWnd* c = w->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
            if (!c->IsWindowVisible()) continue;
            if (auto* grid = dynamic_cast<CInputGrid*>(c)) out.push_back(grid);
            else ShownGrids(c, out);
        }
    }

    // Steps the bar one arrow at a time to its end, then a page at a time back to its start;
    // after each step the grid must show what painting it whole shows. Returns the steps.
    int WalkBar(CInputGrid* grid, Qt::Orientation orientation, const CString& what)
    {
        // If more than one visible bar of this orientation is found, the last one is used; with
        // none, the grid counts no steps in that direction.
        QWidget* widget = AfxQtWidget(grid);
        QScrollBar* bar = nullptr;
        for (QScrollBar* b : widget->findChildren<QScrollBar*>())
            if (b->orientation() == orientation && b->isVisible()) bar = b;
        if (!bar) return 0;
        int steps = 0;
        auto step = [&](QAbstractSlider::SliderAction action, const char* name) {
            // Movement is judged by the grid's first column or row, not by the bar's value, so a
            // trigger that leaves it unchanged ends the loop; at the far end, for example, one
            // more arrow step returns false.
            const int before = orientation == Qt::Horizontal ? grid->m_nFirstCol : grid->m_nFirstRow;
            bar->triggerAction(action);
            Settle();
            const int after = orientation == Qt::Horizontal ? grid->m_nFirstCol : grid->m_nFirstRow;
            if (after == before) return false;
            ++steps;
            // The grab straight after the scroll shows what the moved pixels produced; the grab
            // after invalidating the whole grid is the reference it must match pixel for pixel.
            const QImage scrolled = widget->grab().toImage();
            grid->Invalidate();
            Settle();
            const QImage fresh = widget->grab().toImage();
            if (scrolled != fresh) {
                CString file;
                // For example, "oval wales tab 0 grid 5", "page back" and position 3 give
                // "grid-scroll-oval-wales-tab-0-grid-5-page-back-3" once the spaces are replaced.
                file.Format("grid-scroll-%s-%s-%d", (LPCTSTR)what, name, after);
                file.Replace(' ', '-');
                ADD_FAILURE() << (LPCTSTR)what << ": after " << name << " to " << after
                              << " the grid differs from a fresh paint in " << Difference(scrolled, fresh) << " ("
                              << (LPCTSTR)file << "-*.png)";
                SaveBoth(scrolled, fresh, file);
            }
            return true;
        };
        // Arrows forward until the position stops changing, then page steps back to the start;
        // each pass checks every position it lands on.
        while (step(QAbstractSlider::SliderSingleStepAdd, "arrow")) {}
        while (step(QAbstractSlider::SliderPageStepSub, "page back")) {}
        return steps;
    }

    // How many pixels of two pictures differ, and where.
    static std::string Difference(const QImage& a, const QImage& b)
    {
        // Pictures of different sizes are not compared pixel by pixel. The bounding rectangle
        // starts null, so the first differing pixel sets it and each later one widens it.
        if (a.size() != b.size()) return "size";
        int n = 0;
        QRect where;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    ++n;
                    where |= QRect(x, y, 1, 1);
                }
        return std::to_string(n) + " pixels within (" + std::to_string(where.left()) + ", " + std::to_string(where.top()) +
               ")-(" + std::to_string(where.right()) + ", " + std::to_string(where.bottom()) + ")";
    }

    // Defined after the class.
    void SaveBoth(const QImage& scrolled, const QImage& fresh, const CString& name);

    // Opens each page and walks the bars of each grid it shows, on every tab of its tab controls.
    void WalkEveryPage(const char* project)
    {
        // A new dialog is made per page and per project; the callback is registered before DoModal
        // and ends the modal loop with IDCANCEL once the walk is done.
        for (const Page& page : PagesWithGrids()) {
            std::unique_ptr<CDialog> dlg = page.make();
            OnDialog(page.id, [&](CDialog* d) {
                std::vector<CTabCtrl*> tabs;
                for (CWnd* c = d->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT))
                    if (auto* t = dynamic_cast<CTabCtrl*>(c); t && c->IsWindowVisible()) tabs.push_back(t);
                // Only the first visible tab control at the page's top level is turned; a page
                // without one is walked once, as tab 0.
                const int tabCount = tabs.empty() ? 1 : tabs[0]->GetItemCount();
                for (int tab = 0; tab < tabCount; ++tab) {
                    if (!tabs.empty()) {
                        tabs[0]->AfxUserSelect(tab);
                        Settle();
                    }
                    std::vector<CInputGrid*> grids;
                    ShownGrids(d, grids);
                    for (CInputGrid* grid : grids) {
                        CString what;
                        what.Format("%s %s tab %d grid %d", project, page.name, tab, grid->GetDlgCtrlID());
                        const int sideways = WalkBar(grid, Qt::Horizontal, what);
                        const int down = WalkBar(grid, Qt::Vertical, what);
                        // A grid shown on several tabs is counted once for each tab on which it
                        // scrolled sideways.
                        if (sideways) ++m_sidewaysGrids;
                        m_steps += sideways + down;
                    }
                }
                d->EndDialog(IDCANCEL);
            });
            dlg->DoModal();
        }
    }

    int m_sidewaysGrids = 0, m_steps = 0;
};

void GridScrollQtTest::SaveBoth(const QImage& scrolled, const QImage& fresh, const CString& name)
{
    // Beside the other grabs, for a look: <build>/test-grabs/.
    const QString folder = QString::fromStdString((AfxGetProgramFolder() + "../test-grabs/").ToUtf8());
    // Saved next to the other grabs, one folder up from the program folder.
    QDir().mkpath(folder);
    scrolled.save(folder + QString::fromLatin1((LPCTSTR)name) + "-scrolled.png");
    fresh.save(folder + QString::fromLatin1((LPCTSTR)name) + "-fresh.png");
}

// Two projects, each recalculated without error before its pages are opened; at least three grids
// must scroll sideways, so that the test cannot pass simply by finding no horizontal bars.
TEST_F(GridScrollQtTest, EveryScrolledGridShowsWhatAFreshPaintShows)
{
    testing_support::BuildOvalProject(true);
    ASSERT_EQ(RecalculateModel(nullptr, nullptr), 0u);
    WalkEveryPage("oval");
    testing_support::BuildRectangularRingProject();
    ASSERT_EQ(RecalculateModel(nullptr, nullptr), 0u);
    WalkEveryPage("rectangular");
    std::cout << m_sidewaysGrids << " grids scrolled sideways, " << m_steps << " scroll steps compared\n";
    EXPECT_GE(m_sidewaysGrids, 3);
}

}  // namespace
