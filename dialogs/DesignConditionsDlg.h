// CDesignConditionsDlg: the input page 設計条件. The plan dimensions, the depths, the modulus
// and the three allowable stresses, with the applied standards that fill the stresses by name.
// It decides whether the shaft stays a standard design or becomes a special design, and shows
// a figure of the shape.
#pragma once

#include "dialogs/InputPage.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Resource.h"
#include "model/ProjectModel.h"
#include "ui/FormatEdit.h"
#include "ui/HelpButtons.h"
#include "ui/MarkupStatic.h"

extern const AfxDialogTemplate g_DesignConditionsDlgTemplate;

class CDesignConditionsDlg : public CInputPage {
public:
    enum { IDD = 134 };
    enum : int {
        IDC_SIZE_LABEL = 1010,
        IDC_LONG_LABEL = 1011,
        IDC_LONG_UNIT = 1014,
        IDC_TAU_LABEL = 1015,
        IDC_SHORT = 1019,
        IDC_LONG = 1020,
        IDC_TOP_DEPTH = 1021,
        IDC_DEPTH = 1022,
        IDC_MODULUS = 1023,
        IDC_SIGMA_LA = 1024,
        IDC_SIGMA_HA = 1025,
        IDC_TAU_A = 1026,
        IDC_SAVE_DEFAULTS = 1080,
        IDC_REGISTER = 1106,
        IDC_DELETE = 1107,
        IDC_STANDARD = 1108,
        IDC_MODULUS_SCALE = 1115,
        IDC_MODULUS_UNIT = 1118,
        IDC_SIGMA_LA_UNIT = 1119,
        IDC_SIGMA_HA_UNIT = 1120,
        IDC_TAU_A_UNIT = 1121,
        // The edit fields of the three stress combos.
        IDC_SIGMA_LA_EDIT = 101,
        IDC_SIGMA_HA_EDIT = 102,
        IDC_TAU_A_EDIT = 103,
    };

    explicit CDesignConditionsDlg(CWnd* parent = nullptr);

    double m_dInitB = 0.0, m_dInitL = 0.0, m_dInitH = 0.0;  // as the page opened
    CSize m_sizeDlgUnits;

    // Refills the applied-standard list and selects the document's standard when its stresses
    // are the ones entered.
    void FillStandardCombo();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL Validate() override;
    BOOL StoreData() override;
    void AfterStore() override;
    BOOL CheckSpecialDesign();
    void OnPaint();
    void OnSaveDefaults();
    void OnRegisterStandard();
    void OnDeleteStandard();
    void OnStandardSelChange();
    void OnSigmaLaPicked() { OnStressPicked(m_editSigmaLa); }
    void OnSigmaHaPicked() { OnStressPicked(m_editSigmaHa); }
    void OnTauAPicked() { OnStressPicked(m_editTauA); }
    void OnStressPicked(CFormatEdit& edit);
    void OnStressTyped();
    void OnShortFocus();
    void OnLongFocus();
    void OnTopDepthFocus();
    void OnDepthFocus();
    void OnModulusFocus();
    void OnSigmaLaFocus();
    void OnSigmaHaFocus();
    void OnTauAFocus();
    void OnStandardFocus();
    DECLARE_MESSAGE_MAP()

private:
    // The numbers the page keeps, judges and saves as defaults (CFormatEdit::GetDouble(stored)).
    DesignConditions Entered();
    double SigmaLa();
    double SigmaHa();
    double TauA();
    // Asks whether to go on as a special design; TRUE for Yes.
    BOOL AskSpecialDesign(LPCTSTR question);
    void SelectNoStandard();

    CFormatEdit m_editShort, m_editLong, m_editTopDepth, m_editDepth, m_editModulus;
    CComboBox m_comboSigmaLa, m_comboSigmaHa, m_comboTauA, m_comboStandard;
    CFormatEdit m_editSigmaLa, m_editSigmaHa, m_editTauA;
    CMarkupStatic m_labelModulusScale, m_labelModulusUnit, m_labelSigmaLaUnit, m_labelSigmaHaUnit, m_labelTauAUnit;
    COkHelpButton m_btnOk;
    CCancelHelpButton m_btnCancel;
    CNextHelpButton m_btnNext;
    CPrevHelpButton m_btnPrev;
    int m_nSpecial = 0;       // the special-design decision of the running check
    BOOL m_bFilling = FALSE;  // the page itself is writing the stress texts
};
