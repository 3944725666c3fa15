// Template 172 of the scale figure: the drawing area and OK.
#include "dialogs/ScaleFigureDlg.h"

const AfxDialogTemplate g_ScaleFigureDlgTemplate = {
    172, "ｽｹｰﾘﾝｸﾞ図", {0, 0, 330, 220}, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX,
    "ＭＳ ゴシック", 10,
    {
        {AFX_WC_STATIC, 1066, "", {7, 7, 323, 196}, SS_BLACKFRAME},
        {AFX_WC_BUTTON, IDOK, "OK", {139, 199, 189, 213}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
    }};
