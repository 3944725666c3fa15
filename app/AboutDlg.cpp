/*
 * Sets up and paints the About box and handles the cover-page toggle. The base dialog's setup runs
 * first; the name field is then filled from the application. Painting copies the program bitmap
 * onto the icon placeholder control. A right double click flips the stored cover-page flag, and
 * the click then still goes on to the base dialog.
 */
#include "app/AboutDlg.h"

#include "app/CommandIds.h"
#include "framework/ui/DC.h"
#include "framework/ui/GdiObject.h"
#include "framework/ui/WinApp.h"

BEGIN_MESSAGE_MAP(CAboutDlg, CVersionDlg)
    ON_WM_RBUTTONDBLCLK()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg() : CVersionDlg(IDD_ABOUTBOX, nullptr) {}

BOOL CAboutDlg::OnInitDialog()
{
    CVersionDlg::OnInitDialog();
    SetDlgItemText(IDC_ABOUT_APPNAME, AfxGetAppName());
    return TRUE;
}

void CAboutDlg::OnRButtonDblClk(UINT flags, CPoint point)
{
    CWinApp* app = AfxGetApp();
    if (app) {
        int old = (int)app->GetProfileInt("PrintSetting", "coverpage", 0);
        // Any stored value other than 1, including a missing entry read as 0, becomes 1; a stored
        // 1 becomes 0.
        int now = old != 1 ? 1 : 0;
        app->WriteProfileInt("PrintSetting", "coverpage", now);
        AfxMessageBox(now == 0 ? "表紙モードをVer3.xxタイプに変更しました。" : "表紙モードをVer4.xxタイプに変更しました。", MB_OK);
    }
    CVersionDlg::OnRButtonDblClk(flags, point);
}

void CAboutDlg::OnPaint()
{
    CPaintDC dc(this);
    // The program's icon in the place the template keeps for it.
    CWnd* place = GetDlgItem(IDC_ABOUT_ICON);
    CBitmap icon;
    // Without the placeholder or the bitmap nothing is drawn; the paint DC still ends the paint
    // cycle when it goes out of scope.
    if (!place || !icon.LoadBitmap(IDR_MAINFRAME)) return;
    CRect r;
    place->GetWindowRect(&r);
    // The placeholder's screen rectangle becomes dialog client coordinates, the space the paint DC
    // draws in.
    ScreenToClient(&r);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* old = memory.SelectObject(&icon);
    // Only a 32×32 square from the bitmap's top left is copied, whatever the size of the
    // placeholder.
    dc.BitBlt(r.left, r.top, 32, 32, &memory, 0, 0, SRCCOPY);
    // The previous bitmap goes back into the memory DC before both objects are destroyed, so the
    // icon bitmap is never deleted while selected.
    memory.SelectObject(old);
}
