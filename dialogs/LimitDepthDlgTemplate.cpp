// Template 1539 of the limit-depth table (fixed size).
#include "dialogs/LimitDepthDlg.h"

namespace {
// Push-button style shared by the trial-calculation, clear and Cancel buttons. The trial button
// adds WS_GROUP to start the button row.
constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
}  // namespace

// The frame has no WS_THICKFRAME, so the dialog keeps this size. Ids 1114 and 1120 are the
// IDC_TRIAL and IDC_CLEAR values the class declares, and the black frame 1038 fills the area above
// the buttons.
const AfxDialogTemplate g_LimitDepthDlgTemplate = {
    1539, "限界深度算出", {0, 0, 356, 196}, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "ＭＳ ゴシック", 10,
    {
        {AFX_WC_STATIC, 1038, "", {6, 6, 350, 150}, SS_BLACKFRAME},
        {AFX_WC_BUTTON, 1114, "仮算出(&A)", {6, 158, 56, 171}, kButton | WS_GROUP},
        {AFX_WC_BUTTON, 1120, "クリア(&C)", {60, 158, 110, 171}, kButton},
        {AFX_WC_BUTTON, IDOK, "OK", {248, 158, 296, 171}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {300, 158, 348, 171}, kButton},
    }};
