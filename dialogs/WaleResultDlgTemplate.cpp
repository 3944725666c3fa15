// Template 168 of the wale results (resizable): the tabs over the table with the step's name
// above it, OK under them.
#include "dialogs/WaleResultDlg.h"

const AfxDialogTemplate g_WaleResultDlgTemplate = {
    168, "腹起しの設計(計算結果)", {0, 0, 330, 222}, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX,
    "ＭＳ ゴシック", 10,
    {
        {AFX_WC_TABCONTROL, 1028, "Tab1", {7, 7, 323, 188}, WS_TABSTOP | WS_GROUP},
        {AFX_WC_STATIC, 1048, "施工名称", {15, 24, 272, 32}, SS_LEFT},
        {AFX_WC_STATIC, 1038, "", {15, 36, 317, 178}, SS_BLACKFRAME},
        {AFX_WC_BUTTON, IDOK, "OK", {139, 193, 189, 207}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
    }};
