// Template 156 of the levelling-concrete page: thickness, reduction factor and allowable stress
// with their units, the defaults and results buttons, the page buttons under them.
#include "dialogs/LevellingConcreteDlg.h"

namespace {
// Edit fields are tab stops with a border, scroll horizontally and right-align their numbers; the
// thickness field adds WS_GROUP to start the tab group.
constexpr DWORD kEdit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | ES_RIGHT;
// Plain push buttons; OK uses BS_DEFPUSHBUTTON instead, so Enter presses it.
constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
}  // namespace

// The control ids match the CLevellingConcreteDlg enum. The combo's rectangle reaches down to 106,
// below its edit row, to leave room for the dropped-down list. Its four items are the SI list,
// which OnInitDialog replaces under conventional units.
const AfxDialogTemplate g_LevellingConcreteDlgTemplate = {
    156, "均しｺﾝｸﾘｰﾄ", {0, 0, 250, 120}, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "ＭＳ ゴシック", 10,
    {
        {AFX_WC_STATIC, IDC_STATIC, "均しｺﾝｸﾘｰﾄ厚 t (&T)", {10, 12, 110, 22}, SS_LEFT},
        {AFX_WC_EDIT, 1037, "", {112, 10, 150, 22}, kEdit | WS_GROUP},
        {AFX_WC_STATIC, 1115, "mm", {154, 12, 190, 22}, SS_LEFT},
        {AFX_WC_STATIC, IDC_STATIC, "低減係数 λ (&L)", {10, 30, 110, 40}, SS_LEFT},
        {AFX_WC_EDIT, 1034, "", {112, 28, 150, 40}, kEdit},
        {AFX_WC_STATIC, IDC_STATIC, "許容圧縮応力度 σsc (&S)", {10, 48, 110, 58}, SS_LEFT},
        {AFX_WC_COMBOBOX, 1057, "", {112, 46, 150, 106}, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, 0,
         {"5.5", "6.5", "7.5", "8.5"}},
        {AFX_WC_STATIC, 1118, "N/mm^2", {154, 48, 190, 58}, SS_LEFT},
        {AFX_WC_BUTTON, 1082, "初期値保存(&I)", {194, 45, 244, 59}, kButton},
        {AFX_WC_BUTTON, 1080, "計算結果(&O)", {194, 9, 244, 23}, kButton},
        {AFX_WC_BUTTON, IDOK, "OK", {6, 84, 56, 98}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {62, 84, 112, 98}, kButton},
        {AFX_WC_BUTTON, 1006, "≪(&<)", {194, 84, 244, 98}, kButton},
    }};
