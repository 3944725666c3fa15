// Template 155 of the joint results (resizable): the plate, bolt and deflection tabs over the
// table, OK below.
#include "dialogs/ReinforcementJointResultDlg.h"

const AfxDialogTemplate g_ReinforcementJointResultDlgTemplate = {
    155, "補強材継手部(計算結果)", {0, 0, 330, 222}, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX,
    "ＭＳ ゴシック", 10,
    {
        {AFX_WC_TABCONTROL, 1028, "Tab1", {7, 7, 323, 191}, WS_TABSTOP | WS_GROUP},
        {AFX_WC_STATIC, 1038, "", {15, 26, 315, 184}, SS_BLACKFRAME},
        {AFX_WC_BUTTON, IDOK, "OK", {140, 193, 190, 207}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
    }};
