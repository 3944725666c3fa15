// Template 166 of the strut page (resizable): the level table with its row buttons below, the
// automatic design, results, OK and Cancel on the right, the page buttons under them.
#include "dialogs/StrutDlg.h"

namespace {
constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
}  // namespace

const AfxDialogTemplate g_StrutDlgTemplate = {
    166, "切梁", {0, 0, 330, 220}, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX,
    "ＭＳ ゴシック", 10,
    {
        {AFX_WC_STATIC, 1038, "", {7, 7, 262, 179}, SS_BLACKFRAME},
        {AFX_WC_BUTTON, 1059, "行挿入(&I)", {7, 191, 57, 205}, kButton | WS_GROUP},
        {AFX_WC_BUTTON, 1060, "行削除(&D)", {61, 191, 111, 205}, kButton},
        {AFX_WC_BUTTON, 1061, "行複写(&C)", {115, 191, 165, 205}, kButton},
        {AFX_WC_BUTTON, 1077, "自動設計(&A)", {273, 7, 323, 21}, kButton | WS_GROUP},
        {AFX_WC_BUTTON, 1080, "計算結果(&O)", {273, 25, 323, 39}, kButton},
        {AFX_WC_BUTTON, IDOK, "OK", {273, 152, 324, 166}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {273, 170, 323, 184}, kButton},
        {AFX_WC_BUTTON, 1006, "≪(&<)", {273, 191, 296, 205}, kButton},
        {AFX_WC_BUTTON, 1005, "≫(&>)", {300, 191, 323, 205}, kButton},
    }};
