// Template 146 of the joint positions (fixed size): the joint count over the position table, the
// joint figure on the right, the automatic positions under the table, the page buttons below
// the figure.
#include "dialogs/ReinforcementJointPositionDlg.h"

const AfxDialogTemplate g_ReinforcementJointPositionDlgTemplate = {
    146, "補強材継手位置", {0, 0, 255, 150}, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "ＭＳ ゴシック", 10,
    {
        {AFX_WC_STATIC, 65535, "補強材継手数(&N)", {7, 10, 70, 18}, SS_LEFT},
        {AFX_WC_COMBOBOX, 1083, "", {72, 8, 100, 60}, WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST, 0,
         {"4", "6", "8"}},
        {AFX_WC_STATIC, 1038, "", {7, 33, 130, 116}, SS_BLACKFRAME},
        {AFX_WC_BUTTON, 1114, "自動算出(&A)", {7, 120, 67, 134}, WS_TABSTOP | BS_PUSHBUTTON},
        {AFX_WC_STATIC, 1071, "", {135, 18, 248, 92}, SS_BLACKFRAME, 0, {}, TRUE},
        {AFX_WC_BUTTON, IDOK, "OK", {135, 100, 188, 114}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {195, 100, 248, 114}, WS_TABSTOP | BS_PUSHBUTTON},
        {AFX_WC_BUTTON, 1006, "≪(&<)", {135, 118, 188, 132}, WS_TABSTOP | BS_PUSHBUTTON},
        {AFX_WC_BUTTON, 1005, "≫(&>)", {195, 118, 248, 132}, WS_TABSTOP | BS_PUSHBUTTON},
    }};
