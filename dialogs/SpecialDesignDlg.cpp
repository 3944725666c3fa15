/*
 * Fills the special-design question from members the caller sets before DoModal, and opens the
 * matching standard range table on 対応表.
 */
#include "dialogs/SpecialDesignDlg.h"

#include "dialogs/StandardRangeTableDlg.h"
#include "model/ProjectModel.h"

BEGIN_MESSAGE_MAP(CSpecialDesignDlg, CDialog)
ON_BN_CLICKED(IDC_TABLE, OnTable)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

CSpecialDesignDlg::CSpecialDesignDlg(int mode, CWnd* parent) : CDialog(IDD, parent), m_nMode(mode) {}

BOOL CSpecialDesignDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The template's texts are the formats of the values.
    CString format, text;
    // Each static's template text is a printf format and is overwritten with the filled text, so
    // this must run once per window.
    GetDlgItemText(IDC_DEPTHS, format);
    text.Format(format, m_dDepthFrom, m_dDepthTo);
    // The subject phrase is appended after the formatted depths, chosen by mode.
    text += m_nMode == 1 ? "補強リングは、" : "ﾗｲﾅｰﾌﾟﾚｰﾄ板厚は、";
    SetDlgItemText(IDC_DEPTHS, text);

    GetDlgItemText(IDC_DIAMETER, format);
    // The shortSide value is scaled by 1000 for the φ text, e.g. 2.5 prints as φ2500.
    text.Format(format, g_DesignConditions.shortSide * 1000);
    SetDlgItemText(IDC_DIAMETER, text);

    if (m_nMode == 1) {
        // Mode 1 replaces the template's thickness format with a ring text, e.g. 125 gives H-125.
        text.Format("補強リング　H-%3.0lf", m_dValue);
    } else {
        GetDlgItemText(IDC_MEMBER, format);
        text.Format(format, m_dValue);
    }
    SetDlgItemText(IDC_MEMBER, text);
    return TRUE;
}

void CSpecialDesignDlg::OnTable()
{
    // The table gets the same mode, so it shows the same kind of range.
    CStandardRangeTableDlg dlg(m_nMode, nullptr);
    dlg.DoModal();
}

// The program has no help file: F1 is taken and shows nothing.
BOOL CSpecialDesignDlg::OnHelpInfo(HELPINFO*) { return TRUE; }
