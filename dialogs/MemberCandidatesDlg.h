// CMemberCandidatesDlg: what the options dialogs of the member automatic designs share: the
// steel sections the design may choose from, picked in a multi-select list (at least two), with
// OK and Cancel. Stored candidates that the catalogue loaded now no longer holds are dropped
// when the dialog opens, so that only sections that exist are offered and stored. A derived
// dialog names its list control and stores the candidates into its own globals.
#pragma once

#include "dialogs/InputPage.h"
#include "model/ProjectModel.h"
#include "ui/HelpButtons.h"
#include "ui/SectionList.h"

class CMemberCandidatesDlg : public CInputPage {
public:
    CMemberCandidatesDlg(UINT templateId, int listId, int storedCount, const int* stored, CWnd* pParent);

    int m_nCandidateCount;
    int m_Candidates[kMaxMemberCandidates];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL Validate() override;
    void OnCandidatesFocus() { SetHint(" 登録部材ﾃﾞｰﾀより選択 （複数選択）"); }
    void OnCandidatesKillFocus();
    // Whether the candidates differ from the stored count and list.
    BOOL CandidatesDiffer(int storedCount, const int* stored) const;
    // The candidates into the stored count and list.
    void CopyCandidatesTo(int& storedCount, int* stored) const;
    DECLARE_MESSAGE_MAP()

    int m_nListId;
    CSectionList m_listCandidates;
    COkHelpButton m_btnOk;
    CCancelHelpButton m_btnCancel;
};
