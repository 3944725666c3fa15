// Template 151 of the strut-depth page (resizable): the depth table, its row buttons on the
// right, OK, Cancel and the page buttons below them.
#include "dialogs/StrutDepthDlg.h"

namespace {
constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
}  // namespace

const AfxDialogTemplate g_StrutDepthDlgTemplate = {
    151, "切梁深度", {0, 0, 162, 220}, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX,
    "ＭＳ ゴシック", 10,
    {
        {AFX_WC_STATIC, 1038, "", {7, 7, 88, 205}, SS_BLACKFRAME},
        {AFX_WC_BUTTON, 1059, "行挿入(&I)", {105, 7, 155, 21}, kButton | WS_GROUP},
        {AFX_WC_BUTTON, 1060, "行削除(&D)", {105, 25, 155, 39}, kButton},
        {AFX_WC_BUTTON, 1061, "行複写(&C)", {105, 43, 155, 57}, kButton},
        {AFX_WC_BUTTON, IDOK, "OK", {105, 154, 155, 168}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {105, 172, 155, 186}, kButton},
        {AFX_WC_BUTTON, 1006, "≪(&<)", {105, 191, 128, 205}, kButton},
        {AFX_WC_BUTTON, 1005, "≫(&>)", {132, 191, 155, 205}, kButton},
    }};
