// Template 145 of the vertical-beam results (resizable): the tabs over the two tables, which lie
// at the same place, with the step's name above them, OK under them.
#include "dialogs/VerticalBeamResultDlg.h"

const AfxDialogTemplate g_VerticalBeamResultDlgTemplate = {
    145, "縦梁の設計(計算結果)", {0, 0, 330, 222}, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX,
    "ＭＳ ゴシック", 10,
    {
        {AFX_WC_TABCONTROL, 1028, "Tab1", {7, 7, 323, 188}, WS_TABSTOP | WS_GROUP},
        {AFX_WC_STATIC, 1048, "施工名称", {15, 24, 272, 32}, SS_LEFT},
        {AFX_WC_STATIC, 1038, "", {15, 36, 315, 180}, SS_BLACKFRAME},
        {AFX_WC_STATIC, 1053, "", {15, 36, 315, 180}, SS_BLACKFRAME},
        {AFX_WC_BUTTON, IDOK, "OK", {139, 193, 189, 207}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
    }};
