/*
 * Shows the three stresses the opener set before the dialog opens, and offers the names already
 * listed. OK looks the typed name up by exact comparison and asks before overwriting a match. With
 * no match, the application's array grows by one. Either way the record is filled and the list
 * saved.
 */
#include "dialogs/AppliedStandardRegisterDlg.h"

#include "dialogs/AppliedStandardLabels.h"
#include "document/ZelkoApp.h"
#include "model/ProjectModel.h"

CAppliedStandardRegisterDlg::CAppliedStandardRegisterDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CAppliedStandardRegisterDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_StandardControls(pDX, m_labels, m_comboName);
}

BOOL CAppliedStandardRegisterDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // SI values get 3 digits and kgf/cm² values 4, since the same stress is about ten times larger
    // in kgf/cm².
    const int width = g_UnitSystem == UnitSystem::SI ? 3 : 4;
    m_labels[0].SetWindowText(SigmaLaLabel(m_dSigmaLa, width));
    m_labels[1].SetWindowText(SigmaHaLabel(m_dSigmaHa, width));
    m_labels[2].SetWindowText(TauALabel(m_dTauA, width));
    if (auto* app = dynamic_cast<CZelkoApp*>(AfxGetApp())) {
        app->SyncAppliedStandards();
        for (int i = 0; app->m_pAppliedStandards && i < app->m_nAppliedStandards; ++i)
            m_comboName.AddString(app->m_pAppliedStandards[i].m_strName);
    }
    return TRUE;
}

void CAppliedStandardRegisterDlg::OnOK()
{
    CString name;
    // The name is taken as typed: no trimming, and the comparison below is case-sensitive.
    m_comboName.GetWindowText(name);
    auto* app = dynamic_cast<CZelkoApp*>(AfxGetApp());
    if (!app) return;
    app->SyncAppliedStandards();
    CAppliedStandard* record = nullptr;
    for (int i = 0; app->m_pAppliedStandards && i < app->m_nAppliedStandards; ++i) {
        if (app->m_pAppliedStandards[i].m_strName != name) continue;
        // Answering No returns without closing the dialog, so another name can be entered.
        if (AfxMessageBox("\"" + name + "\"はすでに存在します\n上書きしますか？", MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        record = &app->m_pAppliedStandards[i];
        break;
    }
    if (!record) {
        const int count = app->m_pAppliedStandards ? app->m_nAppliedStandards : 0;
        auto* grown = new CAppliedStandard[count + 1];
        for (int i = 0; i < count; ++i) grown[i] = app->m_pAppliedStandards[i];
        // The old array is freed only after copying; record then points into the new array.
        delete[] app->m_pAppliedStandards;
        app->m_pAppliedStandards = grown;
        app->m_nAppliedStandards = count + 1;
        record = &grown[count];
    }
    record->m_strName = name;
    record->m_sigmaLa = m_dSigmaLa;
    record->m_sigmaHa = m_dSigmaHa;
    record->m_tauA = m_dTauA;
    app->SaveAppliedStandards();
    // Set only when the record is saved, so after Cancel m_strName stays as it was.
    m_strName = name;
    CDialog::OnOK();
}
