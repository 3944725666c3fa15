// Template 152 of the construction-step page (resizable): the step table, one row of buttons
// under it.
#include "dialogs/ConstructionStepDlg.h"

namespace {
// The push-button style shared by the ordinary buttons; OK is the default push button instead.
constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
}  // namespace

// Id 152 matches CConstructionStepDlg::IDD. WS_THICKFRAME and WS_MAXIMIZEBOX let the page resize,
// and its anchored controls follow. The rectangles are in dialog units.
const AfxDialogTemplate g_ConstructionStepDlgTemplate = {
    152, "施工ｽﾃｯﾌﾟ", {0, 0, 330, 196}, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX,
    "ＭＳ ゴシック", 10,
    {
        {AFX_WC_STATIC, 1038, "", {7, 7, 323, 162}, SS_BLACKFRAME},
        {AFX_WC_BUTTON, 1059, "行挿入(&I)", {7, 166, 51, 180}, kButton | WS_GROUP},
        {AFX_WC_BUTTON, 1060, "行削除(&D)", {54, 166, 98, 180}, kButton},
        {AFX_WC_BUTTON, 1061, "行複写(&C)", {103, 166, 147, 180}, kButton},
        {AFX_WC_BUTTON, IDOK, "OK", {166, 166, 216, 180}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {220, 166, 270, 180}, kButton},
        {AFX_WC_BUTTON, 1006, "≪(&<)", {274, 166, 297, 180}, kButton},
        {AFX_WC_BUTTON, 1005, "≫(&>)", {300, 166, 323, 180}, kButton},
    }};
