// Template 143 of the outer-frame results (resizable): one tab per check over the table.
#include "dialogs/OuterFrameResultDlg.h"

const AfxDialogTemplate g_OuterFrameResultDlgTemplate = {
    143, "外枠の設計(計算結果)", {0, 0, 400, 214}, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX,
    "ＭＳ ゴシック", 10,
    {
        {AFX_WC_TABCONTROL, 1028, "", {6, 6, 394, 176}, WS_TABSTOP | WS_GROUP},
        {AFX_WC_STATIC, 1038, "", {10, 22, 390, 172}, SS_BLACKFRAME},
        {AFX_WC_BUTTON, IDOK, "OK", {176, 182, 224, 195}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
    }};
