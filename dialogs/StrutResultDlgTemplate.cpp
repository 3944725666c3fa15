// Template 169 of the strut results (resizable): the tabs over the table with the step's name
// above it, OK under them.
#include "dialogs/StrutResultDlg.h"

const AfxDialogTemplate g_StrutResultDlgTemplate = {
    169, "切梁の設計(計算結果)", {0, 0, 330, 222}, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX,
    "ＭＳ ゴシック", 10,
    {
        {AFX_WC_TABCONTROL, 1028, "Tab1", {7, 7, 323, 191}, WS_TABSTOP | WS_GROUP},
        {AFX_WC_STATIC, 1048, "施工名称", {15, 24, 271, 32}, SS_LEFT},
        {AFX_WC_STATIC, 1038, "", {15, 36, 314, 184}, SS_BLACKFRAME},
        {AFX_WC_BUTTON, IDOK, "OK", {139, 193, 189, 207}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
    }};
