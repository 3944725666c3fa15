// Template 136 of the soil-conditions page.
#include "dialogs/SoilConditionsDlg.h"

namespace {
// Tab-stop push buttons for Cancel and the two page buttons; OK adds its own group and default
// styles instead.
constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
}  // namespace

// WS_GROUP on radio 1031 starts the Ks/Ka choice group, and WS_GROUP on check box 1033 ends it.
// That keeps the two auto radio buttons exclusive of each other only. The depth edit 1037 sits
// between its label 1034 and unit 1036.
const AfxDialogTemplate g_SoilConditionsDlgTemplate = {
    136, "土質条件", {0, 0, 206, 112}, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "ＭＳ ゴシック", 10,
    {
        {AFX_WC_BUTTON, IDC_STATIC, "土圧係数(&K)", {6, 3, 200, 43}, BS_GROUPBOX},
        {AFX_WC_BUTTON, 1031, "静止土圧係数     Ks", {16, 15, 150, 25}, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON},
        {AFX_WC_BUTTON, 1032, "ｸｰﾛﾝ主働土圧係数 Ka", {16, 28, 150, 38}, BS_AUTORADIOBUTTON},
        {AFX_WC_BUTTON, 1033, "ある深度から土圧強度は一定(&P)", {8, 50, 180, 60}, WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX},
        {AFX_WC_STATIC, 1034, "一定となる深度(&L)", {20, 66, 100, 76}, SS_LEFT},
        {AFX_WC_EDIT, 1037, "", {104, 64, 144, 76}, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | ES_RIGHT | WS_GROUP},
        {AFX_WC_STATIC, 1036, "m", {148, 66, 160, 76}, SS_LEFT},

        {AFX_WC_BUTTON, IDOK, "OK", {6, 84, 48, 97}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {52, 84, 94, 97}, kButton},
        {AFX_WC_BUTTON, 1006, "≪(&<)", {112, 84, 154, 97}, kButton},
        {AFX_WC_BUTTON, 1005, "≫(&>)", {158, 84, 200, 97}, kButton},
    }};
