/*
 * Edits a copy of the application's list of applied standards. OnInitDialog syncs the
 * application's list, copies it record by record into m_pStandards and fills the combo in the same
 * order, so a combo index is also an index into the copy. ShowStresses and OnDelete both rely on
 * that match. OnDelete removes the chosen record from the copy and from the combo together. Until
 * OnOK runs, the application's own array is never touched.
 */
#include "dialogs/AppliedStandardDeleteDlg.h"

#include "dialogs/AppliedStandardLabels.h"
#include "document/ZelkoApp.h"

BEGIN_MESSAGE_MAP(CAppliedStandardDeleteDlg, CDialog)
ON_CBN_SELCHANGE(IDC_NAME, OnNameSelChange)
ON_BN_CLICKED(IDC_DELETE, OnDelete)
END_MESSAGE_MAP()

CAppliedStandardDeleteDlg::CAppliedStandardDeleteDlg(CWnd* parent) : CDialog(IDD, parent) {}

// If OnOK has handed the copy over, it set m_pStandards to null first, and delete[] of null does
// nothing.
CAppliedStandardDeleteDlg::~CAppliedStandardDeleteDlg() { delete[] m_pStandards; }

void CAppliedStandardDeleteDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_StandardControls(pDX, m_labels, m_comboName);
}

BOOL CAppliedStandardDeleteDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pApp = dynamic_cast<CZelkoApp*>(AfxGetApp());
    if (m_pApp) {
        m_pApp->SyncAppliedStandards();
        // A null list counts as empty whatever the stored count says; if the application is not a
        // CZelkoApp, m_nCount stays 0 and the dialog opens disabled.
        m_nCount = m_pApp->m_pAppliedStandards ? m_pApp->m_nAppliedStandards : 0;
    }
    if (m_nCount > 0) {
        m_pStandards = new CAppliedStandard[m_nCount];
        for (int i = 0; i < m_nCount; ++i) m_pStandards[i] = m_pApp->m_pAppliedStandards[i];
        for (int i = 0; i < m_nCount; ++i) m_comboName.AddString(m_pStandards[i].m_strName);
        m_comboName.SetCurSel(0);
        ShowStresses(0);
    } else {
        // Nothing to delete.
        m_comboName.EnableWindow(FALSE);
        GetDlgItem(IDC_DELETE)->EnableWindow(FALSE);
    }
    return TRUE;
}

void CAppliedStandardDeleteDlg::ShowStresses(int index)
{
    // GetCurSel gives -1 when nothing is selected; any index outside the copy blanks all three
    // labels.
    if (!m_pStandards || index < 0 || index >= m_nCount) {
        for (CUnitLabel& label : m_labels) label.SetWindowText("");
        return;
    }
    const CAppliedStandard& s = m_pStandards[index];
    m_labels[0].SetWindowText(SigmaLaLabel(s.m_sigmaLa, 3));
    m_labels[1].SetWindowText(SigmaHaLabel(s.m_sigmaHa, 3));
    m_labels[2].SetWindowText(TauALabel(s.m_tauA, 3));
}

void CAppliedStandardDeleteDlg::OnNameSelChange() { ShowStresses(m_comboName.GetCurSel()); }

void CAppliedStandardDeleteDlg::OnDelete()
{
    const int sel = m_comboName.GetCurSel();
    if (sel < 0 || sel >= m_nCount) return;
    // Deleting the only record keeps the one-element array and just drops m_nCount to 0, so OnOK
    // hands over that array with a count of 0.
    if (m_nCount > 1) {
        auto* shorter = new CAppliedStandard[m_nCount - 1];
        for (int i = 0, j = 0; i < m_nCount; ++i)
            if (i != sel) shorter[j++] = m_pStandards[i];
        delete[] m_pStandards;
        m_pStandards = shorter;
    }
    --m_nCount;
    m_comboName.DeleteString(sel);
    // Example: with 3 records, deleting index 2 leaves 2 and selects index 1, the new last one;
    // deleting index 0 selects the former second. Deleting the only record gives -1, which clears
    // the selection and blanks the labels.
    const int next = sel < m_nCount ? sel : m_nCount - 1;
    m_comboName.SetCurSel(next);
    // The labels follow the name now shown, not the one just deleted.
    ShowStresses(next);
    if (m_nCount == 0) {
        m_comboName.EnableWindow(FALSE);
        GetDlgItem(IDC_DELETE)->EnableWindow(FALSE);
    }
}

void CAppliedStandardDeleteDlg::OnOK()
{
    if (m_pApp) {
        // The application's old array is freed and the copy becomes its list. Nulling m_pStandards
        // keeps the destructor from freeing it a second time.
        delete[] m_pApp->m_pAppliedStandards;
        m_pApp->m_pAppliedStandards = m_pStandards;
        m_pApp->m_nAppliedStandards = m_nCount;
        m_pStandards = nullptr;
        m_pApp->SaveAppliedStandards();
    }
    CDialog::OnOK();
}
