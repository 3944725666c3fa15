// The ground pages as real windows offscreen, worked through Qt events and grabbed to
// <build>/test-grabs/ for a look: groundwater, soil conditions, both soil-layer forms and both
// earth-pressure forms. A user enters the water level and a layer, sees the earth pressure and
// corrects it by hand.
#include <QApplication>
#include <QCoreApplication>
#include <QtTest/QTest>

#include <cmath>

#include "dialogs/DialogTemplates.h"
#include "dialogs/EarthPressureDlg.h"
#include "dialogs/GroundWaterDlg.h"
#include "dialogs/SoilConditionsDlg.h"
#include "dialogs/SoilLayerAtRestDlg.h"
#include "dialogs/SoilLayerCoulombDlg.h"
#include "model/ProjectModel.h"
#include "stages/PressureChain.h"
#include "tests/qt/QtDialogDriver.h"
#include "tests/qt/QtFixture.h"
#include "tests/support/SampleProjects.h"

using testing_support::SetGroundProject;

namespace {

class GroundPagesQtTest : public QtTest {
protected:
    void SetUp() override
    {
        QtTest::SetUp();
        RegisterDialogTemplates();
        m_saved = g_ProjectModel;
        SetGroundProject();
        // One layer and no groundwater: the user adds them.
        g_GroundWaterOn = 0;
        g_GroundWaterTop = 0.0;
        g_SoilLayerCount = 1;
        g_SoilLayers[0].bottomDepth = 12.0;
        g_SoilLayers[1] = SoilLayer{};
    }
    void TearDown() override
    {
        g_ProjectModel = m_saved;
        QtTest::TearDown();
    }

    // Clicks a grid cell and types over its text.
    void TypeInCell(CInputGrid& grid, int col, int row, const char* text)
    {
        RECT cell{};
        ASSERT_TRUE(grid.GetCellRect(col, row, &cell));
        Click(AfxQtWidget(&grid), QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
        AfxPumpMessages();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        TypeKeys(focus, Q(text));
        AfxPumpMessages();
    }

    ProjectModel m_saved;
};

}  // namespace

TEST_F(GroundPagesQtTest, GroundwaterLayersAndACorrectedEarthPressureOnScreen)
{
    {
        CGroundWaterDlg dlg;
        OnDialog(CGroundWaterDlg::IDD, [&](CDialog* d) {
            CQtDialogDriver q(d);
            q.Click(CGroundWaterDlg::IDC_CONSIDER_WATER);
            AfxPumpMessages();
            EXPECT_TRUE(q.Item(CGroundWaterDlg::IDC_TOP)->IsWindowEnabled());
            q.Type(CGroundWaterDlg::IDC_TOP, "3");
            q.Type(CGroundWaterDlg::IDC_UNIT_WEIGHT, "10");
            Grab(d, "page-groundwater");
            q.Click(IDOK);
        });
        EXPECT_EQ(IDOK, dlg.DoModal());
        EXPECT_EQ(g_GroundWaterOn, 1);
        EXPECT_EQ(g_GroundWaterTop, 3.0);
    }
    {
        CSoilConditionsDlg dlg;
        OnDialog(CSoilConditionsDlg::IDD, [&](CDialog* d) {
            CQtDialogDriver q(d);
            q.Click(CSoilConditionsDlg::IDC_CONSTANT_BELOW);
            AfxPumpMessages();
            q.Type(CSoilConditionsDlg::IDC_DEPTH, "8");
            Grab(d, "page-soil-conditions");
            q.Click(IDOK);
        });
        EXPECT_EQ(IDOK, dlg.DoModal());
        EXPECT_EQ(g_ConstantPressureBelow, 1);
        EXPECT_EQ(g_ConstantPressureDepth, 8.0);
    }
    {
        CSoilLayerAtRestDlg dlg;
        OnDialog(CSoilLayerAtRestDlg::IDD, [&](CDialog* d) {
            CQtDialogDriver q(d);
            TypeInCell(dlg.m_grid, 1, 2, "4");
            TypeInCell(dlg.m_grid, 1, 3, "12");
            TypeInCell(dlg.m_grid, 2, 3, "0.45");
            TypeInCell(dlg.m_grid, 3, 3, "19");
            TypeInCell(dlg.m_grid, 4, 3, "10");
            Grab(d, "page-soil-layers-at-rest");
            q.Click(IDOK);
        });
        EXPECT_EQ(IDOK, dlg.DoModal());
        ASSERT_EQ(g_SoilLayerCount, 2);
        EXPECT_EQ(g_SoilLayers[1].wetUnitWeight, 19.0);
        EXPECT_EQ(g_ResultsValid[ResultStage::Pressures], 1);
        EXPECT_GT(g_EarthPressureCount, 2);
    }
    {
        CEarthPressureAtRestDlg dlg;
        OnDialog(CEarthPressureAtRestDlg::IDD, [&](CDialog* d) {
            CQtDialogDriver q(d);
            q.Click(CEarthPressureDlg::IDC_USE_CORRECTED);
            AfxPumpMessages();
            TypeInCell(dlg.m_grid, 3, 3, "30.5");
            Grab(d, "page-earth-pressure-at-rest");
            q.Click(IDOK);
        });
        EXPECT_EQ(IDOK, dlg.DoModal());
        EXPECT_EQ(g_UseCorrectedPressure, 1);
        EXPECT_EQ(g_AdoptedEarthPressures[0].pBottom, 30.5);
        EXPECT_EQ(g_LateralPressures[0].pBottom, 30.5);  // above the water
    }
}

TEST_F(GroundPagesQtTest, KeysTypedOnScreenAreAnEditAndThePagesOwnTextIsNot)
{
    // γw a hair above 9.81, shown "9.810". The page's own filling goes to the line edit and
    // back without making it an edit; the same text typed on the keyboard is one.
    const double stored = std::nextafter(9.81, 10.0);
    g_GroundWaterOn = 1;
    g_GroundWaterTop = 3.0;
    for (const char* typed : {(const char*)nullptr, "9.810"}) {
        SCOPED_TRACE(typed ? "typed" : "left alone");
        g_WaterUnitWeight = stored;
        CGroundWaterDlg dlg;
        OnDialog(CGroundWaterDlg::IDD, [&](CDialog* d) {
            CQtDialogDriver q(d);
            EXPECT_EQ(q.Text(CGroundWaterDlg::IDC_UNIT_WEIGHT), CString("9.810"));
            if (typed) q.Type(CGroundWaterDlg::IDC_UNIT_WEIGHT, typed);
            q.Click(IDOK);
        });
        EXPECT_EQ(IDOK, dlg.DoModal());
        EXPECT_EQ(g_WaterUnitWeight, typed ? 9.81 : stored);
    }
}

TEST_F(GroundPagesQtTest, DraggingAGridPageSmallerStopsAtItsDesignedSize)
{
    CSoilLayerAtRestDlg dlg;
    OnDialog(CSoilLayerAtRestDlg::IDD, [&](CDialog* d) {
        QWidget* window = AfxQtWidget(d)->window();
        const QSize designed = window->size();
        CRect client;
        d->GetClientRect(&client);
        const CSize designedClient = client.Size();
        // The window manager learns the limit before the user drags, so OK and Cancel stay in view.
        EXPECT_EQ(designed, window->minimumSize());
        window->resize(designed.width() / 2, designed.height() / 3);
        QCoreApplication::processEvents();
        EXPECT_EQ(designed, window->size());
        d->GetClientRect(&client);
        EXPECT_EQ(designedClient, client.Size());
        // Growing it grows the grid.
        CRect gridBefore;
        dlg.m_grid.GetWindowRect(&gridBefore);
        window->resize(designed.width() + 120, designed.height() + 90);
        QCoreApplication::processEvents();
        CRect gridAfter;
        dlg.m_grid.GetWindowRect(&gridAfter);
        EXPECT_EQ(gridBefore.Width() + 120, gridAfter.Width());
        EXPECT_EQ(gridBefore.Height() + 90, gridAfter.Height());
        d->EndDialog(IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
}

TEST_F(GroundPagesQtTest, CoulombFormsOnScreen)
{
    SetGroundProject();
    g_EarthPressureMethod = EarthPressureMethod::Coulomb;
    RunPressureChain();
    {
        CSoilLayerCoulombDlg dlg;
        OnDialog(CSoilLayerCoulombDlg::IDD, [&](CDialog* d) {
            // The layer table with the Coulomb columns, and the surcharge with its unit.
            ExpectGrabShows(d, Grab(d, "page-soil-layers-coulomb"),
                            {{IDC_PAGE_GRID, 500},
                             {CSoilLayerDlg::IDC_SURCHARGE, 50},
                             {CSoilLayerDlg::IDC_SURCHARGE_UNIT, 50},
                             {IDC_ROW_INSERT, 50}});
            Click(Peer(d, IDCANCEL));
        });
        dlg.DoModal();
    }
    {
        CEarthPressureCoulombDlg dlg;
        OnDialog(CEarthPressureCoulombDlg::IDD, [&](CDialog* d) {
            // The pressures of the chain in the table, and the choice of calculated or corrected.
            ExpectGrabShows(d, Grab(d, "page-earth-pressure-coulomb"),
                            {{IDC_PAGE_GRID, 500},
                             {CEarthPressureDlg::IDC_USE_CALCULATED, 50},
                             {CEarthPressureDlg::IDC_USE_CORRECTED, 50},
                             {CEarthPressureDlg::IDC_MAX_PRESSURE, 50}});
            Click(Peer(d, IDCANCEL));
        });
        dlg.DoModal();
    }
}
