// CStandardRangeTableDlg: which liner-plate thicknesses (mode 0) or ring sizes (mode 1) are
// standard for which shaft diameters, shown read-only; the same ranges the standard checks of
// the outer frame apply.
#pragma once

#include "framework/ui/Resource.h"
#include "ui/InputDlgBase.h"
#include "ui/ResultGrid.h"

extern const AfxDialogTemplate g_StandardRangeTableDlgTemplate;

class CStandardRangeTableDlg : public CInputDlgBase {
public:
    enum { IDD = 196 };

    explicit CStandardRangeTableDlg(int mode, CWnd* parent = nullptr);

    CResultGrid m_grid;
    int m_nMode;

protected:
    BOOL OnInitDialog() override;
    BOOL OnHelpInfo(HELPINFO* info);
    DECLARE_MESSAGE_MAP()
};
