// Templates 139 and 140 of the earth-pressure page (resizable): the same controls in both.
#include "dialogs/EarthPressureDlg.h"

namespace {

constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;

// Builds a template for the given id. Both forms take the same controls, so only the id differs
// between them. WS_THICKFRAME and WS_MAXIMIZEBOX make the page resizable, which is what the
// anchoring in OnInitDialog follows.
AfxDialogTemplate EarthPressureTemplate(UINT id)
{
    return {id, "土圧強度の確認・修正", {0, 0, 266, 220},
            WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX, "ＭＳ ゴシック", 10,
            {
                {AFX_WC_BUTTON, IDC_STATIC, "土圧強度 pa の採用値(&P)", {6, 2, 260, 26}, BS_GROUPBOX},
                {AFX_WC_BUTTON, 1041, "計算値", {16, 12, 70, 22}, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON},
                {AFX_WC_BUTTON, 1042, "修正値", {80, 12, 134, 22}, BS_AUTORADIOBUTTON},
                {AFX_WC_BUTTON, IDC_STATIC, "側圧計算オプション(&O)", {6, 28, 260, 52}, BS_GROUPBOX},
                {AFX_WC_BUTTON, 1113, "同一深度の最大の土圧強度を使用して計算する。", {16, 38, 254, 48},
                 WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX},
                {AFX_WC_STATIC, 1038, "", {6, 58, 260, 188}, SS_BLACKFRAME},
                {AFX_WC_BUTTON, IDOK, "OK", {70, 194, 112, 207}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
                {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {116, 194, 158, 207}, kButton},
                {AFX_WC_BUTTON, 1006, "≪(&<)", {170, 194, 212, 207}, kButton},
                {AFX_WC_BUTTON, 1005, "≫(&>)", {218, 194, 260, 207}, kButton},
            }};
}

}  // namespace

// Template 139 serves CEarthPressureAtRestDlg and template 140 serves CEarthPressureCoulombDlg,
// matching their IDD values.
const AfxDialogTemplate g_EarthPressureAtRestDlgTemplate = EarthPressureTemplate(139);
const AfxDialogTemplate g_EarthPressureCoulombDlgTemplate = EarthPressureTemplate(140);
