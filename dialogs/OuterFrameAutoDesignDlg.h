// COuterFrameAutoDesignDlg: 外枠の自動設計. How the automatic design of the outer frame
// proceeds (plates only; plates with one ring section at several pitches; plates with several
// ring sections at one pitch) and which catalogue members and pitches it may use. OK stores the
// choices as the project's automatic-design options; the outer-frame page then runs the design.
//
// The pitch controls offer the same steps as the outer-frame table, 0.5 m to 4.0 m (eight
// entries, as many as the options hold), and a pitch is one of them (RingPitchListStep): a stored
// pitch off them is shown unselected and refused by OK while the chosen method would use it. The
// stored results do not depend on the candidates, so such a pitch leaves them as they are.
// Stored candidates that the catalogues loaded now no longer hold are dropped when the dialog
// opens, so that only members that exist are offered, checked and stored.
#pragma once

#include "dialogs/InputPage.h"
#include "framework/ui/Resource.h"
#include "framework/ui/Button.h"
#include "model/InputRanges.h"
#include "model/ProjectModel.h"
#include "ui/HelpButtons.h"
#include "ui/SectionCombo.h"
#include "ui/SectionList.h"

extern const AfxDialogTemplate g_OuterFrameAutoDesignDlgTemplate;

// The method radio buttons: each explains its method in the hint pane when it gets the focus.
class CLinerOnlyRadio : public CButton {
protected:
    void OnSetFocus(CWnd* oldWnd);
    DECLARE_MESSAGE_MAP()
};
class CFixedRingRadio : public CButton {
protected:
    void OnSetFocus(CWnd* oldWnd);
    DECLARE_MESSAGE_MAP()
};
class CFixedPitchRadio : public CButton {
protected:
    void OnSetFocus(CWnd* oldWnd);
    DECLARE_MESSAGE_MAP()
};

class COuterFrameAutoDesignDlg : public CInputPage {
public:
    enum { IDD = 142 };
    enum : int {
        IDC_LINER_ONLY = 1046,
        IDC_FIXED_RING = 1047,
        IDC_FIXED_PITCH = 1048,
        IDC_PLATE_LABEL = 1049,
        IDC_RING_LABEL = 1050,
        IDC_STEEL_LABEL = 1051,
        IDC_PITCH_LABEL = 1052,
        IDC_PLATE_COMBO = 1053,
        IDC_PLATE_LIST = 1054,
        IDC_RING_COMBO = 1055,
        IDC_RING_LIST = 1056,
        IDC_PITCH_COMBO = 1057,
        IDC_PITCH_LIST = 1058,
        IDC_PITCH_UNIT = 1059,
    };

    explicit COuterFrameAutoDesignDlg(CWnd* pParent = nullptr);

    // Whether every candidate the stored method passes to the design names a loaded
    // catalogue entry.
    static BOOL StoredCandidatesAreLoaded();

    int m_nMethod;
    int m_nPlateCount;
    int m_Plates[kMaxAutoPlateCandidates];
    int m_nRingCount;
    int m_Rings[kMaxMemberCandidates];
    int m_nPitchCount;
    double m_Pitches[kMaxAutoPitchCandidates];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL Validate() override;
    BOOL StoreData() override;

    void OnLinerOnly() { ShowMethodControls(0); }
    void OnFixedRing() { ShowMethodControls(1); }
    void OnFixedPitch() { ShowMethodControls(2); }
    void OnSetFocusPlateCombo() { SetHint(" 登録部材ﾃﾞｰﾀより選択"); }
    void OnSetFocusRingCombo() { SetHint(" 登録部材ﾃﾞｰﾀより選択"); }
    void OnSetFocusPlateList() { SetHint(" 登録部材ﾃﾞｰﾀより選択 （複数選択）"); }
    void OnSetFocusRingList() { SetHint(" 登録部材ﾃﾞｰﾀより選択 （複数選択）"); }
    void OnSetFocusPitchCombo() { SetHint(kRingPitchField.hint); }
    void OnSetFocusPitchList() { SetHint(kRingPitchListHint.bytes); }
    void OnKillFocusPlateCombo();
    void OnKillFocusRingCombo();
    void OnKillFocusPitchCombo();
    void OnKillFocusPlateList();
    void OnKillFocusRingList();
    void OnKillFocusPitchList();
    DECLARE_MESSAGE_MAP()

private:
    void ShowMethodControls(int method);

    CLinerOnlyRadio m_radioLinerOnly;
    CFixedRingRadio m_radioFixedRing;
    CFixedPitchRadio m_radioFixedPitch;
    CSectionCombo m_comboPlate, m_comboRing, m_comboPitch;
    CSectionList m_listPlate, m_listRing, m_listPitch;
    COkHelpButton m_btnOk;
    CCancelHelpButton m_btnCancel;
};
