// Template 170 of the levelling-concrete results (resizable): the table, OK under it.
#include "dialogs/LevellingConcreteResultDlg.h"

const AfxDialogTemplate g_LevellingConcreteResultDlgTemplate = {
    170, "均しｺﾝｸﾘｰﾄ(計算結果)", {0, 0, 330, 222}, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX,
    "ＭＳ ゴシック", 10,
    {
        {AFX_WC_STATIC, 1038, "", {7, 7, 323, 189}, SS_BLACKFRAME},
        {AFX_WC_BUTTON, IDOK, "OK", {140, 193, 190, 207}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
    }};
