// CAppliedStandardDeleteDlg: 適用基準の削除. Removes standards from a working copy of the
// program's list; OK hands the copy to the application and writes the list's file, Cancel
// discards every deletion.
#pragma once

#include "framework/ui/ComboBox.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Resource.h"
#include "ui/UnitLabel.h"

class CAppliedStandard;
class CZelkoApp;

extern const AfxDialogTemplate g_AppliedStandardDeleteDlgTemplate;

class CAppliedStandardDeleteDlg : public CDialog {
public:
    enum { IDD = 198 };
    enum : int { IDC_SIGMA_LA = 1109, IDC_SIGMA_HA = 1110, IDC_TAU_A = 1111, IDC_NAME = 1112, IDC_DELETE = 1107 };

    explicit CAppliedStandardDeleteDlg(CWnd* parent = nullptr);
    ~CAppliedStandardDeleteDlg() override;
    CAppliedStandardDeleteDlg(const CAppliedStandardDeleteDlg&) = delete;
    CAppliedStandardDeleteDlg& operator=(const CAppliedStandardDeleteDlg&) = delete;

    int m_nCount = 0;
    CAppliedStandard* m_pStandards = nullptr;  // the working copy, owned until OK
    CZelkoApp* m_pApp = nullptr;

    // The labels show the stresses of record index of the working copy.
    void ShowStresses(int index);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnNameSelChange();
    void OnDelete();
    DECLARE_MESSAGE_MAP()

private:
    CUnitLabel m_labels[3];
    CComboBox m_comboName;
};
