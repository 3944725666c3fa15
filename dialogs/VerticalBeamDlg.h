// CVerticalBeamDlg: the input page 縦梁 of an oval or rectangular shaft with vertical beams: the
// steel section of the vertical beams and how the lowest span is computed when the deepest
// construction state has no support at the bottom. Storing a change, or storing while the
// vertical-beam results are not valid, runs the vertical-beam calculation (and, for a
// rectangular shaft, which has no wale page, the wale step at once, marking the wales complete
// as the recalculation does; the struts again when their results were valid). A new vertical beam leaves the wale and levelling-concrete results
// of an oval shaft to be computed again, since both rest on the beam's reactions.
//
// A construction step that gives the beam fewer than two supports cannot be computed: the
// page says so and the vertical-beam results stay marked as not valid.
#pragma once

#include "dialogs/InputPage.h"
#include "framework/ui/Resource.h"
#include "ui/HelpButtons.h"
#include "ui/SectionCombo.h"

extern const AfxDialogTemplate g_VerticalBeamDlgTemplate;

class CVerticalBeamDlg : public CInputPage {
public:
    enum { IDD = 153 };
    enum : int { IDC_END_SUPPORT = 1041, IDC_CANTILEVER = 1042, IDC_SECTION = 1044, IDC_RESULTS = 1080 };

    explicit CVerticalBeamDlg(CWnd* pParent = nullptr);

    int m_nEndSupport;  // VerticalBeamEndSupport, radio group 1041

    // The section chosen in the combo now (a steel catalogue index, -1 for none).
    int SelectedSection() const { return m_comboSection.GetCurSel(); }

    // "施工ｽﾃｯﾌﾟﾃﾞｰﾀに掘削深位置以外に切梁が無いﾃﾞｰﾀがあります。..." for a construction step
    // that gives the vertical beam fewer than two supports.
    static void TellStepWithoutSupports();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL Validate() override;
    BOOL StoreData() override;
    void RunResults() override;
    void RunAutoDesign() override;
    void OnAutoDesignButton() { OnAutoDesign(); }
    void OnResultsButton() { OnResults(); }
    void OnSectionFocus() { SetHint(" 登録部材ﾃﾞｰﾀより選択"); }
    DECLARE_MESSAGE_MAP()

private:
    // A rectangular shaft's wale step, with its completion flags.
    void ComputeRectangularWales();

    CSectionCombo m_comboSection;
    CVirtualSupportHelpButton m_radioVirtual;
    CCantileverHelpButton m_radioCantilever;
    CAutoDesignHelpButton m_btnAuto;
    CResultsHelpButton m_btnResults;
    COkHelpButton m_btnOk;
    CCancelHelpButton m_btnCancel;
    CPrevHelpButton m_btnPrev;
    CNextHelpButton m_btnNext;
};
