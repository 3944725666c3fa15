// CStrutAutoDesignDlg: 切梁の自動設計, the options of the strut page's automatic design: the
// steel sections it may choose from (at least two) and how many members it may stack. OK
// stores them as the project's options, even when the design that follows is declined.
// Stored candidates that the steel catalogue loaded now no longer holds are dropped when the
// dialog opens, so that only sections that exist are offered and stored.
#pragma once

#include "dialogs/InputPage.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Resource.h"
#include "model/InputRanges.h"
#include "model/ProjectModel.h"
#include "ui/HelpButtons.h"
#include "ui/SectionList.h"

extern const AfxDialogTemplate g_StrutAutoDesignDlgTemplate;

class CStrutAutoDesignDlg : public CInputPage {
public:
    enum { IDD = 159 };
    enum : int { IDC_MAX_STACK = 1058, IDC_CANDIDATES = 1079 };

    explicit CStrutAutoDesignDlg(CWnd* pParent = nullptr);

    int m_nCandidateCount;
    int m_Candidates[kMaxMemberCandidates];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL Validate() override;
    BOOL StoreData() override;
    void OnCandidatesFocus() { SetHint(" 登録部材ﾃﾞｰﾀより選択 （複数選択）"); }
    void OnMaxStackFocus() { SetHint(kMemberStackField.hint); }
    void OnCandidatesKillFocus();
    DECLARE_MESSAGE_MAP()

private:
    CSectionList m_listCandidates;
    CComboBox m_comboMaxStack;
    COkHelpButton m_btnOk;
    CCancelHelpButton m_btnCancel;
};
