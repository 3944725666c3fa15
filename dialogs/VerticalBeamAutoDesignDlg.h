// CVerticalBeamAutoDesignDlg: 縦梁の自動設計, the candidates of the vertical-beam page's automatic
// design. OK stores them as the project's options (the document is marked only when they
// changed), even when the design that follows is declined; no completion flag is touched.
#pragma once

#include "dialogs/MemberCandidatesDlg.h"
#include "framework/ui/Resource.h"

extern const AfxDialogTemplate g_VerticalBeamAutoDesignDlgTemplate;

class CVerticalBeamAutoDesignDlg : public CMemberCandidatesDlg {
public:
    enum { IDD = 161 };
    enum : int { IDC_CANDIDATES = 1056 };

    explicit CVerticalBeamAutoDesignDlg(CWnd* pParent = nullptr);

protected:
    BOOL StoreData() override;
};
