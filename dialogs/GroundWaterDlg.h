// CGroundWaterDlg: the input page 地下水位. Whether groundwater is considered, the depths where
// it begins (Hwu) and ends (Hwd, 0 for no lower end) and the unit weight of water γw, which the
// page can also save as the default of new projects. A change of the water level recomputes
// the pressures when they had been computed.
#pragma once

#include "dialogs/InputPage.h"
#include "framework/ui/Resource.h"
#include "ui/FocusNotifyButton.h"
#include "ui/FormatEdit.h"
#include "ui/HelpButtons.h"
#include "ui/MarkupStatic.h"

extern const AfxDialogTemplate g_GroundWaterDlgTemplate;

class CGroundWaterDlg : public CInputPage {
public:
    enum { IDD = 135 };
    enum : int {
        IDC_CONSIDER_WATER = 1025,
        IDC_TOP_LABEL = 1026,
        IDC_UNIT_WEIGHT_LABEL = 1027,
        IDC_TOP_UNIT = 1028,
        IDC_UNIT_WEIGHT_UNIT = 1029,
        IDC_TOP = 1030,
        IDC_UNIT_WEIGHT = 1031,
        IDC_BOTTOM_LABEL = 1032,
        IDC_BOTTOM = 1033,
        IDC_BOTTOM_UNIT = 1034,
        IDC_SAVE_DEFAULTS = 1080,
    };

    explicit CGroundWaterDlg(CWnd* parent = nullptr);

    int m_bConsiderWater;  // check box 1025

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL Validate() override;
    BOOL StoreData() override;
    void OnConsiderWater();
    void OnSaveDefaults();
    void OnDepthFocus();
    void OnUnitWeightFocus();
    DECLARE_MESSAGE_MAP()

private:
    // The nine controls that follow the check box.
    void EnableWaterControls(BOOL enable);
    // γw within the unit system's range, else its message and the focus on it.
    BOOL CheckUnitWeight();
    // The numbers the page keeps, judges and saves as the default (CFormatEdit::GetDouble(stored)).
    double Top();
    double Bottom();
    double UnitWeight();

    CFocusNotifyButton m_checkWater;
    CFormatEdit m_editTop, m_editBottom, m_editUnitWeight;
    CMarkupStatic m_labelUnitWeightUnit;
    CSaveDefaultsHelpButton m_btnSaveDefaults;
    COkHelpButton m_btnOk;
    CCancelHelpButton m_btnCancel;
    CNextHelpButton m_btnNext;
    CPrevHelpButton m_btnPrev;
};
