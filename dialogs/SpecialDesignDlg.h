// CSpecialDesignDlg: 特殊設計. Tells that the liner-plate thickness (mode 0) or the reinforcement
// ring (mode 1) of one outer-frame section lies outside the standard range for the shaft's
// diameter and asks whether to go on as a special design: DoModal gives IDOK for "はい" and
// IDCANCEL for "いいえ". "対応表" shows the standard range table of the same kind.
#pragma once

#include "framework/ui/Dialog.h"
#include "framework/ui/Resource.h"

extern const AfxDialogTemplate g_SpecialDesignDlgTemplate;

class CSpecialDesignDlg : public CDialog {
public:
    enum { IDD = 195 };
    enum : int { IDC_TABLE = 1081, IDC_DEPTHS = 1082, IDC_DIAMETER = 1083, IDC_MEMBER = 1084 };

    explicit CSpecialDesignDlg(int mode, CWnd* parent = nullptr);

    double m_dDepthFrom = 0.0, m_dDepthTo = 0.0;  // m, the section concerned
    double m_dValue = 0.0;                        // mm: the plate thickness or the ring height H
    int m_nMode;                                  // 0 liner-plate thickness, 1 reinforcement ring

protected:
    BOOL OnInitDialog() override;
    void OnTable();
    BOOL OnHelpInfo(HELPINFO* info);
    DECLARE_MESSAGE_MAP()
};
