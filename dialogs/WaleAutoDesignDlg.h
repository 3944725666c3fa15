// CWaleAutoDesignDlg: 腹起しの自動設計, the options of the wale page's automatic design: the
// candidate sections (at least two) and how many wales may be stacked at a level. OK stores
// them as the project's options (the document is marked only when they changed), even when the
// design that follows is declined; no completion flag is touched.
#pragma once

#include "dialogs/MemberCandidatesDlg.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Resource.h"
#include "model/InputRanges.h"

extern const AfxDialogTemplate g_WaleAutoDesignDlgTemplate;

class CWaleAutoDesignDlg : public CMemberCandidatesDlg {
public:
    enum { IDD = 167 };
    enum : int { IDC_MAX_STACK = 1058, IDC_CANDIDATES = 1075 };

    explicit CWaleAutoDesignDlg(CWnd* pParent = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL StoreData() override;
    void OnMaxStackFocus() { SetHint(kMemberStackField.hint); }
    DECLARE_MESSAGE_MAP()

private:
    CComboBox m_comboMaxStack;
};
