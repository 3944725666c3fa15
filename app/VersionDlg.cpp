/*
 * Replaces the version static's text, used as a printf-style format, with that format filled with
 * the product's major and minor version.
 */
#include "app/VersionDlg.h"

#include "app/Version.h"

CVersionDlg::CVersionDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

BOOL CVersionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CWnd* version = GetDlgItem((int)m_nVersionCtrlId)) {
        CString format, text;
        version->GetWindowText(format);
        text.Format(format, kProductVersionMajor, kProductVersionMinor);
        version->SetWindowText(text);
    }
    return TRUE;
}
