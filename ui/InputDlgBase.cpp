#include "ui/InputDlgBase.h"

#include "framework/ui/WinApp.h"

namespace {

// The hint bar looks like the main window's status bar: its font, or the system font when the
// bar has none or there is no main window (a dialog run on its own).
void CopyMainStatusBarFont(CFont* font)
{
    CWnd* main = AfxGetMainWnd();
    CWnd* bar = (main && main->IsWindow()) ? main->GetDlgItem(AFX_IDW_STATUS_BAR) : nullptr;
    LOGFONT lf;
    CopyWindowFont(bar, font, &lf);
}

}  // namespace

CInputDlgBase::CInputDlgBase(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

CInputDlgBase::~CInputDlgBase() = default;

BOOL CInputDlgBase::OnInitDialog()
{
    CDialog::OnInitDialog();
    CopyMainStatusBarFont(&m_fontHint);

    m_wndHintBar.Create(this, WS_CHILD | WS_VISIBLE | WS_GROUP | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP,
                        AFX_IDW_STATUS_BAR);
    static const UINT kPanes[] = {ID_SEPARATOR};
    m_wndHintBar.SetIndicators(kPanes, 1);
    m_wndHintBar.SetFont(&m_fontHint, TRUE);
    m_wndHintBar.SetPaneInfo(0, ID_SEPARATOR, SBPS_STRETCH, 300);

    m_wndHintBar.SetBarStyle(m_wndHintBar.GetBarStyle() & ~CBRS_BORDER_TOP);
    m_wndHintBar.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    m_wndHintBar.ShowWindow(SW_SHOW);

    // The template keeps no room for the bar: it lies over the bottom of the client area.
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST);
    return TRUE;
}

BOOL CInputDlgBase::SetPaneText(int pane, LPCTSTR text, BOOL update)
{
    return m_wndHintBar.SetPaneText(pane, text, update);
}

BOOL SetParentHint(CWnd* control, LPCTSTR hint)
{
    auto* dialog = dynamic_cast<CInputDlgBase*>(control ? control->GetParent() : nullptr);
    return dialog ? dialog->SetPaneText(0, hint, TRUE) : FALSE;
}
