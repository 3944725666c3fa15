// The first input pages as real windows offscreen, grabbed to <build>/test-grabs/ for a look:
// the shaft type, the design conditions with the shape's picture and its markup units, and the
// liner-plate catalogue with its table.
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
        OnDialog(133, [&](CDialog* d) {
            EXPECT_FALSE(d->GetDlgItem(1118)->IsWindowEnabled());
            Grab(d, "page-shaft-type");
            Click(Peer(d, IDCANCEL));
        });
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
    }
    {
        CDesignConditionsDlg dlg;
        QImage picture;
        CRect placeholder, unit;
        OnDialog(134, [&](CDialog* d) {
            Click(Peer(d, 1022));
            AfxPumpMessages();
            picture = Grab(d, "page-design-conditions");
            placeholder = GetCtrlRect(d->GetDlgItem(IDC_PAGE_PICTURE));
            unit = GetCtrlRect(d->GetDlgItem(1119));
            Click(Peer(d, IDCANCEL));
        });
        dlg.DoModal();
        ASSERT_FALSE(picture.isNull());
        // A unit label inside the group box shows the box's own shade around its text: the
        // label's last row, below the text, is what lies just under the label.
        ASSERT_LT(unit.bottom + 1, picture.height());
        for (int x = unit.left; x < unit.right; ++x)
            ASSERT_EQ(picture.pixel(x, unit.bottom - 1), picture.pixel(x, unit.bottom + 1)) << x;
        // The hint bar's pane ends at the dialog's foot: its lower edge is the last row.
        const COLORREF edge = GetSysColor(COLOR_BTNHIGHLIGHT);
        EXPECT_EQ(picture.pixel(picture.width() / 2, picture.height() - 1), qRgb(GetRValue(edge), GetGValue(edge), GetBValue(edge)));
        // The oval's picture is drawn over the hidden placeholder: not all of it is background.
        const QRgb background = picture.pixel(placeholder.left + 1, placeholder.top + 1);
        int other = 0;
        for (int y = placeholder.top; y < placeholder.bottom; y += 2)
            for (int x = placeholder.left; x < placeholder.right; x += 2) other += picture.pixel(x, y) != background;
        EXPECT_GT(other, 50);
    }
    {
        CLinerPlateCatalogueDlg dlg;
        OnDialog(163, [&](CDialog* d) {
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
    OnDialog(133, [&](CDialog* d) {
        CQtDialogDriver q(d);
        q.Type(1001, "QT-1");
        EXPECT_FALSE(q.Item(1118)->IsWindowEnabled());
        q.Click(1006);
        AfxPumpMessages();
        EXPECT_TRUE(q.Item(1118)->IsWindowEnabled());
        q.Pick(1118, 2);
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
    auto grabAndClose = [&](UINT id, const char* name, int button) {
        OnDialog(id, [=](CDialog* d) {
            Grab(d, name);
            Click(Peer(d, button));
        });
    };
    {
        CSteelSectionCatalogueDlg dlg;
        grabAndClose(164, "page-steel-catalogue", IDCANCEL);
        dlg.DoModal();
    }
    {
        CAppliedStandardRegisterDlg dlg;
        dlg.m_dSigmaLa = 180;
        dlg.m_dSigmaHa = 210;
        dlg.m_dTauA = 225;
        grabAndClose(197, "page-standard-register", IDCANCEL);
        dlg.DoModal();
    }
    {
        CAppliedStandardDeleteDlg dlg;
        grabAndClose(198, "page-standard-delete", IDCANCEL);
        dlg.DoModal();
    }
    {
        CSpecialDesignDlg dlg(0);
        dlg.m_dDepthTo = 5.5;
        dlg.m_dValue = 5.3;
        grabAndClose(195, "page-special-design", IDCANCEL);
        dlg.DoModal();
    }
    for (int mode : {0, 1}) {
        CStandardRangeTableDlg dlg(mode);
        grabAndClose(196, mode ? "page-range-table-rings" : "page-range-table-plates", IDOK);
        dlg.DoModal();
    }
    g_ProjectModel = saved;
}

}  // namespace
