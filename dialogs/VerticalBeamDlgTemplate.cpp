// Template 153 of the vertical-beam page: the section, the end-support choice, the automatic
// design and the results on the right, the page buttons under them.
#include "dialogs/VerticalBeamDlg.h"

namespace {
constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
}  // namespace

const AfxDialogTemplate g_VerticalBeamDlgTemplate = {
    153, "縦梁", {0, 0, 300, 130}, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "ＭＳ ゴシック", 10,
    {
        {AFX_WC_STATIC, IDC_STATIC, "縦梁使用部材(&T)", {10, 12, 80, 22}, SS_LEFT},
        {AFX_WC_COMBOBOX, 1044, "", {82, 10, 222, 120}, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | WS_GROUP},
        {AFX_WC_BUTTON, IDC_STATIC, "最深部に支点がない場合の計算方法", {6, 32, 222, 80}, BS_GROUPBOX},
        {AFX_WC_BUTTON, 1041, "仮想支点を設定し単純梁で計算する。", {14, 46, 216, 56},
         WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON},
        {AFX_WC_BUTTON, 1042, "片持ち梁で計算する。", {14, 62, 216, 72}, BS_AUTORADIOBUTTON},
        {AFX_WC_BUTTON, 1077, "自動設計(&A)", {230, 9, 292, 23}, kButton | WS_GROUP},
        {AFX_WC_BUTTON, 1080, "計算結果(&O)", {230, 27, 292, 41}, kButton},
        {AFX_WC_BUTTON, IDOK, "OK", {6, 96, 56, 110}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {62, 96, 112, 110}, kButton},
        {AFX_WC_BUTTON, 1006, "≪(&<)", {186, 96, 236, 110}, kButton},
        {AFX_WC_BUTTON, 1005, "≫(&>)", {242, 96, 292, 110}, kButton},
    }};
