// Template 147 of the reinforcement joints (resizable): the plate and bolt tabs over the table,
// the neutral-axis choice, 初期値 and 計算結果 below on the left, ≪, OK and Cancel on the right.
#include "dialogs/ReinforcementJointDlg.h"

const AfxDialogTemplate g_ReinforcementJointDlgTemplate = {
    147, "補強材継手部", {0, 0, 330, 236}, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX,
    "ＭＳ ゴシック", 10,
    {
        {AFX_WC_TABCONTROL, 1028, "Tab1", {7, 7, 323, 186}, WS_TABSTOP | WS_GROUP},
        {AFX_WC_STATIC, 1038, "", {15, 26, 317, 179}, SS_BLACKFRAME},
        {AFX_WC_STATIC, 1115, "中立軸：", {7, 196, 38, 204}, SS_LEFT},
        {AFX_WC_COMBOBOX, 1004, "", {38, 194, 94, 240}, WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST, 0,
         {"考慮しない", "考慮する"}},
        {AFX_WC_BUTTON, 1080, "計算結果(&O)", {144, 193, 192, 207}, WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON},
        {AFX_WC_BUTTON, 1082, "初期値(&I)", {97, 193, 141, 207}, WS_TABSTOP | BS_PUSHBUTTON},
        {AFX_WC_BUTTON, IDOK, "OK", {236, 193, 278, 207}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {281, 193, 323, 207}, WS_TABSTOP | BS_PUSHBUTTON},
        {AFX_WC_BUTTON, 1006, "≪(&<)", {195, 193, 233, 207}, WS_TABSTOP | BS_PUSHBUTTON},
    }};
