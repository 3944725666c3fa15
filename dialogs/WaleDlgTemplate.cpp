// Template 165 of the wale page (resizable): the no-wale box over the level table, its row
// buttons below, the strut details, automatic design and results on the right with OK, Cancel
// and the page buttons under them.
#include "dialogs/WaleDlg.h"

namespace {
constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
}  // namespace

const AfxDialogTemplate g_WaleDlgTemplate = {
    165, "腹起し", {0, 0, 330, 220}, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX,
    "ＭＳ ゴシック", 10,
    {
        {AFX_WC_BUTTON, 1074, "腹起しを使用しない(&H)", {7, 5, 140, 15}, WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX},
        {AFX_WC_STATIC, 1038, "", {7, 20, 267, 186}, SS_BLACKFRAME},
        {AFX_WC_BUTTON, 1059, "行挿入(&I)", {7, 191, 57, 205}, kButton | WS_GROUP},
        {AFX_WC_BUTTON, 1060, "行削除(&D)", {61, 191, 111, 205}, kButton},
        {AFX_WC_BUTTON, 1061, "行複写(&C)", {115, 191, 165, 205}, kButton},
        {AFX_WC_BUTTON, 1081, "切梁詳細(&T)", {273, 20, 323, 34}, kButton | WS_GROUP},
        {AFX_WC_BUTTON, 1077, "自動設計(&A)", {273, 38, 323, 52}, kButton},
        {AFX_WC_BUTTON, 1080, "計算結果(&O)", {273, 56, 323, 70}, kButton},
        {AFX_WC_BUTTON, IDOK, "OK", {273, 152, 323, 166}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {273, 170, 323, 184}, kButton},
        {AFX_WC_BUTTON, 1006, "≪(&<)", {273, 191, 296, 205}, kButton},
        {AFX_WC_BUTTON, 1005, "≫(&>)", {300, 191, 323, 205}, kButton},
    }};
