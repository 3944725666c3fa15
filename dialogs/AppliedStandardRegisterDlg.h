// CAppliedStandardRegisterDlg: 適用基準の登録. Stores the three allowable stresses entered on
// the design-conditions page under a name, new or existing, in the program's list of applied
// standards, and writes the list's file at once.
#pragma once

#include "framework/ui/ComboBox.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Resource.h"
#include "ui/UnitLabel.h"

extern const AfxDialogTemplate g_AppliedStandardRegisterDlgTemplate;

class CAppliedStandardRegisterDlg : public CDialog {
public:
    enum { IDD = 197 };
    enum : int { IDC_SIGMA_LA = 1109, IDC_SIGMA_HA = 1110, IDC_TAU_A = 1111, IDC_NAME = 1112 };

    explicit CAppliedStandardRegisterDlg(CWnd* parent = nullptr);

    CString m_strName;  // the name registered, after OK
    double m_dTauA = 0.0, m_dSigmaHa = 0.0, m_dSigmaLa = 0.0;  // set by the opener

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CUnitLabel m_labels[3];
    CComboBox m_comboName;
};
