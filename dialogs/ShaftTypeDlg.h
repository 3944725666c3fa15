// CShaftTypeDlg: the first input page, 立坑形式. The project name, the shaft shape, the corner
// type of a rectangular shaft and the unit system. A change of unit system converts the stored
// inputs; a change of shape or corner type resets the inputs that depend on the shape to the
// defaults of the unit system in force, after a question when pages built on the old shape
// have been stored.
#pragma once

#include "dialogs/InputPage.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Resource.h"
#include "ui/FocusNotifyButton.h"
#include "ui/FormatEdit.h"
#include "ui/HelpButtons.h"

extern const AfxDialogTemplate g_ShaftTypeDlgTemplate;

class CShaftTypeDlg : public CInputPage {
public:
    enum { IDD = 133 };
    enum : int {
        IDC_NAME = 1001,
        IDC_CIRCULAR = 1003,
        IDC_OVAL = 1004,
        IDC_RECTANGULAR = 1006,
        IDC_UNIT = 1117,
        IDC_CORNER = 1118,
    };

    explicit CShaftTypeDlg(CWnd* parent = nullptr);

    int m_nShape;  // ShaftShape of the radio group

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL Validate() override;
    BOOL StoreData() override;
    LRESULT OnButtonFocus(WPARAM id, LPARAM);
    void OnShapeClicked() {}
    void OnNameFocus();
    void OnUnitFocus();
    void OnCornerFocus();
    DECLARE_MESSAGE_MAP()

private:
    // The corner type the page stands for: the combo's choice for a rectangular shaft; the
    // stored one otherwise (a disabled combo is neither compared nor stored).
    int ChosenCornerType() const;

    CFormatEdit m_editName;
    CFocusNotifyButton m_radioShape[3];
    CComboBox m_comboUnit;
    CComboBox m_comboCorner;
    COkHelpButton m_btnOk;
    CCancelHelpButton m_btnCancel;
    CNextHelpButton m_btnNext;
};
