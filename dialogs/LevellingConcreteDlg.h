// CLevellingConcreteDlg: the input page 均しｺﾝｸﾘｰﾄ, the last page of the chain of a shaft whose
// strut-depth table ends in a levelling-concrete slab: its thickness t, the reduction factor λ
// and the allowable compressive stress σsc, which can also be saved as the default of new
// projects. Storing a change, or storing while the slab's results are not valid, runs the slab
// check; every store gives the report's shape figure the slab and its thickness.
#pragma once

#include "dialogs/InputPage.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Resource.h"
#include "model/InputRanges.h"
#include "ui/FormatEdit.h"
#include "ui/HelpButtons.h"
#include "ui/MarkupStatic.h"

extern const AfxDialogTemplate g_LevellingConcreteDlgTemplate;

class CLevellingConcreteDlg : public CInputPage {
public:
    enum { IDD = 156 };
    enum : int {
        IDC_STRESS_EDIT = 104,  // the edit field of combo 1057
        IDC_LAMBDA = 1034,
        IDC_THICKNESS = 1037,
        IDC_STRESS = 1057,
        IDC_RESULTS = 1080,
        IDC_SAVE_DEFAULTS = 1082,
        IDC_THICKNESS_UNIT = 1115,
        IDC_STRESS_UNIT = 1118,
    };

    explicit CLevellingConcreteDlg(CWnd* pParent = nullptr);

    // t, λ and σsc as the page keeps, judges and saves them (CFormatEdit::GetDouble(stored)).
    void CurrentValues(double values[3]);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL Validate() override;
    BOOL StoreData() override;
    void RunResults() override;
    void OnResultsButton() { OnResults(); }
    void OnSaveDefaults();
    void OnThicknessFocus();
    void OnLambdaFocus() { SetHint(kConcreteReductionField.hint); }
    void OnStressFocus();
    void OnStressPicked();
    DECLARE_MESSAGE_MAP()

private:
    CFormatEdit m_editThickness, m_editLambda, m_editStress;
    CComboBox m_comboStress;
    CMarkupStatic m_labelThicknessUnit, m_labelStressUnit;
    COkHelpButton m_btnOk;
    CCancelHelpButton m_btnCancel;
    CResultsHelpButton m_btnResults;
    CPrevHelpButton m_btnPrev;
};
