// CSoilConditionsDlg: the input page 土質条件. The earth-pressure method (at-rest coefficient Ks
// or Coulomb's active coefficient Ka), which decides the soil-layer and earth-pressure pages the
// view opens, and the option that the earth pressure stays constant below a depth. A change
// recomputes the pressures when they had been computed.
#pragma once

#include "dialogs/InputPage.h"
#include "framework/ui/Button.h"
#include "framework/ui/Resource.h"
#include "ui/FocusNotifyButton.h"
#include "ui/FormatEdit.h"
#include "ui/HelpButtons.h"

extern const AfxDialogTemplate g_SoilConditionsDlgTemplate;

// The method radio buttons explain themselves in the hint pane when they get the focus.
class CAtRestRadio : public CButton {
protected:
    void OnSetFocus(CWnd* oldFocus);
    DECLARE_MESSAGE_MAP()
};

class CCoulombRadio : public CButton {
protected:
    void OnSetFocus(CWnd* oldFocus);
    DECLARE_MESSAGE_MAP()
};

class CSoilConditionsDlg : public CInputPage {
public:
    enum { IDD = 136 };
    enum : int {
        IDC_AT_REST = 1031,
        IDC_COULOMB = 1032,
        IDC_CONSTANT_BELOW = 1033,
        IDC_DEPTH_LABEL = 1034,
        IDC_DEPTH_UNIT = 1036,
        IDC_DEPTH = 1037,
    };

    explicit CSoilConditionsDlg(CWnd* parent = nullptr);

    int m_nPressureMethod;  // EarthPressureMethod of the radio group 1031
    int m_bConstantBelow;   // check box 1033

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL Validate() override;
    BOOL StoreData() override;
    void OnConstantDepthCheck();
    void OnDepthFocus();
    DECLARE_MESSAGE_MAP()

private:
    void EnableDepthControls(BOOL enable);
    // The depth the page keeps and judges (CFormatEdit::GetDouble(stored)).
    double Depth();

    CAtRestRadio m_radioAtRest;
    CCoulombRadio m_radioCoulomb;
    CFocusNotifyButton m_checkConstant;
    CFormatEdit m_editDepth;
    COkHelpButton m_btnOk;
    CCancelHelpButton m_btnCancel;
    CNextHelpButton m_btnNext;
    CPrevHelpButton m_btnPrev;
};
