// A page built from the dialog toolkit as the input pages build theirs: help buttons, a
// focus-notifying check box, a markup label and a unit label, a catalogue combo and list, the
// shape picture over placeholder 1071, and anchors that keep the buttons and the picture in
// place when the dialog is resized. Shared by the headless and the offscreen tests.
#pragma once

#include <vector>

#include "ui/AnchorLayout.h"
#include "ui/FocusNotifyButton.h"
#include "ui/HelpButtons.h"
#include "ui/InputDlgBase.h"
#include "ui/MarkupStatic.h"
#include "ui/SectionCombo.h"
#include "ui/SectionList.h"
#include "ui/UnitLabel.h"

enum : UINT {
    IDD_TOOLKIT_PAGE = 9601,
    IDC_TP_E = 1023,
    IDC_TP_E_SCALE = 1115,
    IDC_TP_E_UNIT = 1118,
    IDC_TP_SECTION = 1083,
    IDC_TP_CANDIDATES = 1084,
    IDC_TP_STRESS_UNIT = 1119,
    IDC_TP_WATER = 1025,
    IDC_TP_PICTURE = 1071,
    IDC_TP_NEXT = 1005,
    IDC_TP_CIRCULAR = 1003,
    IDC_TP_OVAL = 1004,
    IDC_TP_RECTANGULAR = 1006,
    IDC_TP_CORNER = 1118,
};

void RegisterToolkitPage();

class CToolkitPageDlg : public CInputDlgBase {
public:
    explicit CToolkitPageDlg(CWnd* parent = nullptr);

    CMarkupStatic m_scaleE;
    CMarkupStatic m_unitE;
    CUnitLabel m_unitStress;
    CSectionCombo m_section;
    CSectionList m_candidates;
    COkHelpButton m_ok;
    CCancelHelpButton m_cancel;
    CNextHelpButton m_next;
    CFocusNotifyButton m_water;
    CFocusNotifyButton m_circular;
    CFocusNotifyButton m_oval;
    CFocusNotifyButton m_rectangular;

    // What the page was told by WM_BUTTON_FOCUS, in order. The corner combo is enabled only
    // while the rectangular shape has the focus.
    std::vector<int> m_focusNotes;
    // The hint pane as the ≫ command found it.
    CString m_hintAtNext;
    // Where the picture was last painted.
    CRect m_pictureRect;
    // The resizing layout recorded in OnInitDialog.
    CAnchorLayout m_layout;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnPaint();
    void OnSize(UINT type, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO* info);
    void OnSetFocusE();
    void OnNextPage();
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT type);
    LRESULT OnButtonFocus(WPARAM id, LPARAM);
    DECLARE_MESSAGE_MAP()
};
