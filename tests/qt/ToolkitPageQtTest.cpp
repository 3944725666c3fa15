// A page built from the dialog toolkit as a real window: the hint pane follows the focus, the
// markup labels and the picture are painted by the page, the picker shows the catalogue; the
// window is grabbed to <build>/test-grabs/toolkit-page.png for a look.
#include <QApplication>
#include <set>
#include <QtTest/QTest>

#include "framework/core/Paths.h"
#include "framework/qt/QtText.h"
#include "model/ProjectModel.h"
#include "tests/qt/QtFixture.h"
#include "tests/ui/res/ToolkitPage.h"

namespace {

using ToolkitPageQtTest = QtTest;

TEST_F(ToolkitPageQtTest, HintsLabelsPickerAndPictureOnScreen)
{
    RegisterToolkitPage();
    const int savedSections = g_SteelSectionCount, savedShape = g_ShaftShape;
    g_SteelSectionCount = 3;
    const char* names[] = {"H-100x100", "H-125x125", "H-150x150"};
    for (int i = 0; i < 3; ++i) {
        g_SteelSections[i].name = names[i];
        g_SteelSections[i].height = 100 + 25 * i;
    }
    g_ShaftShape = ShaftShape::Oval;

    CToolkitPageDlg dlg;
    QImage picture;
    CRect placeholder;
    CString hintOnOk, hintOnCheck;
    OnDialog(IDD_TOOLKIT_PAGE, [&](CDialog* d) {
        auto* page = static_cast<CToolkitPageDlg*>(d);
        auto* bar = dynamic_cast<CStatusBar*>(d->GetDlgItem(AFX_IDW_STATUS_BAR));
        ASSERT_NE(nullptr, bar);
        PressKey(QApplication::focusWidget(), Qt::Key_Tab);
        PressKey(QApplication::focusWidget(), Qt::Key_Tab);
        PressKey(QApplication::focusWidget(), Qt::Key_Tab);
        PressKey(QApplication::focusWidget(), Qt::Key_Tab);
        hintOnOk = bar->GetPaneText(0);
        Click(Peer(d, IDC_TP_WATER));
        AfxPumpMessages();  // the posted focus notice, as the loop delivers it before the next event
        hintOnCheck = bar->GetPaneText(0);
        Click(Peer(d, IDC_TP_E));
        placeholder = GetCtrlRect(d->GetDlgItem(IDC_TP_PICTURE));
        EXPECT_EQ(1, page->m_section.GetCurSel());
        picture = Grab(d, "toolkit-page");
        // Disabled, the unit label is engraved: shadow-coloured text, no black left.
        const CRect label = GetCtrlRect(d->GetDlgItem(IDC_TP_E_UNIT));
        auto colours = [&](const QImage& image) {
            std::set<QRgb> seen;
            for (int y = label.top; y < label.bottom; ++y)
                for (int x = label.left; x < label.right; ++x) seen.insert(image.pixel(x, y) & 0xFFFFFF);
            return seen;
        };
        const QRgb shadow = ::GetSysColor(COLOR_BTNSHADOW);
        const QRgb shadowRgb = qRgb(GetRValue(shadow), GetGValue(shadow), GetBValue(shadow)) & 0xFFFFFF;
        EXPECT_EQ(1u, colours(picture).count(0x000000));
        page->m_unitE.EnableWindow(FALSE);
        const std::set<QRgb> disabled = colours(Grab(d, "toolkit-page-disabled-label"));
        EXPECT_EQ(0u, disabled.count(0x000000));
        EXPECT_EQ(1u, disabled.count(shadowRgb));
        EXPECT_EQ(1u, disabled.count(0xFFFFFF));
        page->m_unitE.EnableWindow(TRUE);
        Click(Peer(d, IDCANCEL));
    });
    dlg.DoModal();
    g_SteelSectionCount = savedSections;
    g_ShaftShape = savedShape;

    EXPECT_EQ(CString(" ﾃﾞｰﾀを保存し、ｳｨﾝﾄﾞｳを閉じる"), hintOnOk);
    EXPECT_EQ(CString(""), hintOnCheck);
    // Tabbing over the check box and clicking it each told the page.
    EXPECT_EQ((std::vector<int>{IDC_TP_WATER, IDC_TP_WATER}), dlg.m_focusNotes);
    // The small oval picture is copied pixel for pixel into the placeholder's corner.
    QImage oval(QString::fromStdString((AfxGetProgramFolder() + "res/shape_oval_small.png").ToUtf8()));
    ASSERT_FALSE(oval.isNull());
    ASSERT_FALSE(picture.isNull());
    const QImage shown = picture.copy(placeholder.left, placeholder.top, oval.width(), oval.height());
    EXPECT_EQ(oval.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));
}

}  // namespace
