// The first input pages as real windows offscreen, grabbed to <build>/test-grabs/ for a look:
// the shaft type, the design conditions with the shape's picture and its markup units, the
// liner-plate catalogue with its table, and the small dialogs around them with what they show.
#include <QApplication>
#include <QtTest/QTest>

#include "dialogs/DesignConditionsDlg.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/AppliedStandardDeleteDlg.h"
#include "dialogs/AppliedStandardRegisterDlg.h"
#include "dialogs/LinerPlateCatalogueDlg.h"
#include "dialogs/ShaftTypeDlg.h"
#include "dialogs/SpecialDesignDlg.h"
#include "dialogs/StandardRangeTableDlg.h"
#include "dialogs/SteelSectionCatalogueDlg.h"
#include "model/ProjectModel.h"
#include "tests/qt/QtDialogDriver.h"
#include "tests/qt/QtFixture.h"
#include "ui/DialogLayout.h"
#include "ui/PageBitmaps.h"

namespace {

using PagesQtTest = QtTest;

TEST_F(PagesQtTest, ShaftTypeDesignConditionsAndCatalogueOnScreen)
{
    RegisterDialogTemplates();
    RegisterPageBitmaps();
    const ProjectModel saved = g_ProjectModel;
    g_ProjectName = "試験立坑";
    g_ShaftShape = ShaftShape::Oval;
    g_UnitSystem = UnitSystem::Conventional;
    g_DesignConditions.shortSide = 3.0;
    g_DesignConditions.longSide = 3.942;
    g_DesignConditions.shaftDepth = 12.5;
    g_DesignConditions.elasticModulus = 2.1;
    g_DesignConditions.sigmaLa = 1800;
    g_DesignConditions.sigmaHa = 2100;
    g_DesignConditions.tauA = 2250;
    g_LinerPlateCount = 3;
    g_LinerPlates[0] = LinerPlate{2.7, 10.1, 5.1, 20.1, 1.41};
    g_LinerPlates[1] = LinerPlate{3.2, 12.2, 6.2, 24.2, 1.42};
    g_LinerPlates[2] = LinerPlate{4.0, 14.3, 7.3, 28.3, 1.43};

    {
        CShaftTypeDlg dlg;
        OnDialog(CShaftTypeDlg::IDD, [&](CDialog* d) {
            EXPECT_FALSE(d->GetDlgItem(CShaftTypeDlg::IDC_CORNER)->IsWindowEnabled());
            Grab(d, "page-shaft-type");
            Click(Peer(d, IDCANCEL));
        });
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
    }
    {
        CDesignConditionsDlg dlg;
        QImage picture;
        CRect placeholder, unit;
        OnDialog(CDesignConditionsDlg::IDD, [&](CDialog* d) {
            Click(Peer(d, CDesignConditionsDlg::IDC_DEPTH));
            AfxPumpMessages();
            picture = Grab(d, "page-design-conditions");
            placeholder = GetCtrlRect(d->GetDlgItem(IDC_PAGE_PICTURE));
            unit = GetCtrlRect(d->GetDlgItem(CDesignConditionsDlg::IDC_SIGMA_LA_UNIT));
            Click(Peer(d, IDCANCEL));
        });
        dlg.DoModal();
        ASSERT_FALSE(picture.isNull());
        // A unit label inside the group box shows the box's own shade around its text: the
        // label's last row, below the text, is what lies just under the label.
        ASSERT_LT(unit.bottom + 1, picture.height());
        for (int x = unit.left; x < unit.right; ++x)
            ASSERT_EQ(picture.pixel(x, unit.bottom - 1), picture.pixel(x, unit.bottom + 1)) << x;
        // The hint bar's pane ends two rows above the dialog's foot: its lower edge shows.
        const COLORREF edge = GetSysColor(COLOR_BTNHIGHLIGHT), face = GetSysColor(COLOR_BTNFACE);
        EXPECT_EQ(picture.pixel(picture.width() / 2, picture.height() - 3), qRgb(GetRValue(edge), GetGValue(edge), GetBValue(edge)));
        EXPECT_EQ(picture.pixel(picture.width() / 2, picture.height() - 1), qRgb(GetRValue(face), GetGValue(face), GetBValue(face)));
        // The oval's picture is drawn over the hidden placeholder: not all of it is background.
        const QRgb background = picture.pixel(placeholder.left + 1, placeholder.top + 1);
        int other = 0;
        for (int y = placeholder.top; y < placeholder.bottom; y += 2)
            for (int x = placeholder.left; x < placeholder.right; x += 2) other += picture.pixel(x, y) != background;
        EXPECT_GT(other, 50);
    }
    {
        CLinerPlateCatalogueDlg dlg;
        OnDialog(CLinerPlateCatalogueDlg::IDD, [&](CDialog* d) {
            Grab(d, "page-liner-plate-catalogue");
            Click(Peer(d, IDCANCEL));
        });
        dlg.DoModal();
    }
    g_ProjectModel = saved;
}

// The shaft-type page worked through real widgets: the rectangle's radio enables the corner
// type at once, and OK stores what was chosen.
TEST_F(PagesQtTest, ShaftTypeChosenWithRealWidgets)
{
    RegisterDialogTemplates();
    const ProjectModel saved = g_ProjectModel;
    g_ProjectName = "";
    g_ShaftShape = ShaftShape::Circular;
    g_CornerType = 1;
    g_UnitSystem = UnitSystem::SI;
    CShaftTypeDlg dlg;
    OnDialog(CShaftTypeDlg::IDD, [&](CDialog* d) {
        CQtDialogDriver q(d);
        q.Type(CShaftTypeDlg::IDC_NAME, "QT-1");
        EXPECT_FALSE(q.Item(CShaftTypeDlg::IDC_CORNER)->IsWindowEnabled());
        q.Click(CShaftTypeDlg::IDC_RECTANGULAR);
        AfxPumpMessages();
        EXPECT_TRUE(q.Item(CShaftTypeDlg::IDC_CORNER)->IsWindowEnabled());
        q.Pick(CShaftTypeDlg::IDC_CORNER, 2);
        q.Click(IDOK);
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(g_ProjectName, "QT-1");
    EXPECT_EQ(g_ShaftShape, ShaftShape::Rectangular);
    EXPECT_EQ(g_CornerType, 3);
    g_ProjectModel = saved;
}

// The smaller dialogs, each grabbed once.
TEST_F(PagesQtTest, CatalogueStandardAndRangeDialogsOnScreen)
{
    RegisterDialogTemplates();
    const ProjectModel saved = g_ProjectModel;
    g_SteelSectionCount = 1;
    g_SteelSections[0].name = "H-100x100x6x8";
    g_SteelSections[0].height = g_SteelSections[0].width = 100;
    g_DesignConditions.shortSide = 2.0;
    // Each dialog is grabbed whole, with text in the controls that carry what it is about.
    auto grabAndClose = [&](UINT id, const char* name, int button, std::vector<std::pair<int, int>> inked) {
        OnDialog(id, [=](CDialog* d) {
            SCOPED_TRACE(name);
            ExpectGrabShows(d, Grab(d, name), inked);
            Click(Peer(d, button));
        });
    };
    {
        CSteelSectionCatalogueDlg dlg;
        grabAndClose(CSteelSectionCatalogueDlg::IDD, "page-steel-catalogue", IDCANCEL,
                     {{IDC_PAGE_GRID, 500}, {IDC_ROW_INSERT, 50}, {IDC_ROW_DELETE, 50}, {IDC_ROW_COPY, 50}});
        dlg.DoModal();
    }
    {
        CAppliedStandardRegisterDlg dlg;
        dlg.m_dSigmaLa = 180;
        dlg.m_dSigmaHa = 210;
        dlg.m_dTauA = 225;
        using Register = CAppliedStandardRegisterDlg;
        grabAndClose(Register::IDD, "page-standard-register", IDCANCEL,
                     {{Register::IDC_SIGMA_LA, 100}, {Register::IDC_SIGMA_HA, 100}, {Register::IDC_TAU_A, 100}});
        dlg.DoModal();
    }
    {
        CAppliedStandardDeleteDlg dlg;
        using Delete = CAppliedStandardDeleteDlg;
        grabAndClose(Delete::IDD, "page-standard-delete", IDCANCEL, {{Delete::IDC_NAME, 10}, {Delete::IDC_DELETE, 50}});
        dlg.DoModal();
    }
    {
        CSpecialDesignDlg dlg(0);
        dlg.m_dDepthTo = 5.5;
        dlg.m_dValue = 5.3;
        using Special = CSpecialDesignDlg;
        grabAndClose(Special::IDD, "page-special-design", IDCANCEL,
                     {{Special::IDC_DEPTHS, 100},
                      {Special::IDC_DIAMETER, 100},
                      {Special::IDC_MEMBER, 100},
                      {Special::IDC_TABLE, 50}});
        dlg.DoModal();
    }
    for (int mode : {0, 1}) {
        CStandardRangeTableDlg dlg(mode);
        const char* name = mode ? "page-range-table-rings" : "page-range-table-plates";
        OnDialog(CStandardRangeTableDlg::IDD, [&](CDialog* d) {
            const QImage image = Grab(d, name);
            SCOPED_TRACE(name);
            ExpectGrabShows(d, image, {{IDC_PAGE_GRID, 500}, {IDOK, 20}});
            // The plate table's special cells stand out in red; the ring table has none.
            const CRect grid = GetCtrlRect(d->GetDlgItem(IDC_PAGE_GRID));
            int red = 0;
            for (int y = grid.top; y < grid.bottom; ++y)
                for (int x = grid.left; x < grid.right; ++x) {
                    const QRgb p = image.pixel(x, y);
                    red += qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80;
                }
            if (mode == 0) {
                EXPECT_GT(red, 100);
            } else {
                EXPECT_EQ(red, 0);
            }
            Click(Peer(d, IDOK));
        });
        dlg.DoModal();
    }
    g_ProjectModel = saved;
}

}  // namespace
