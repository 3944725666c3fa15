// Template 133 of the shaft-type page.
#include "dialogs/ShaftTypeDlg.h"

namespace {
// Auto radio buttons check themselves when clicked, which is why OnShapeClicked does nothing; only
// the first radio starts a group, so 1003, 1004 and 1006 are indices 0 to 2.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
// Plain push style for Cancel and ≫; only OK is the default button.
constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
}  // namespace

// The combo items follow the stored values: the corner index plus one is the corner type, and the
// unit index is g_UnitSystem. WS_GROUP on the corner combo ends the radio group.
const AfxDialogTemplate g_ShaftTypeDlgTemplate = {
    133, "立坑形式", {0, 0, 222, 164}, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "ＭＳ ゴシック", 9,
    {
        {AFX_WC_STATIC, IDC_STATIC, "物件名(&N)", {10, 11, 54, 21}, SS_LEFT},
        {AFX_WC_EDIT, 1001, "", {56, 9, 212, 21}, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | WS_GROUP},

        {AFX_WC_BUTTON, IDC_STATIC, "立坑形式(&T)", {10, 28, 212, 92}, BS_GROUPBOX},
        {AFX_WC_BUTTON, 1003, "円形立坑", {20, 42, 100, 53}, kRadio | WS_GROUP | WS_TABSTOP},
        {AFX_WC_BUTTON, 1004, "小判形立坑", {20, 57, 100, 68}, kRadio},
        {AFX_WC_BUTTON, 1006, "矩形立坑", {20, 72, 100, 83}, kRadio},
        {AFX_WC_COMBOBOX, 1118, "", {106, 71, 200, 131}, WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST, 0,
         {"typeⅠ", "typeⅡ", "typeⅢ", "typeⅣ"}},

        {AFX_WC_STATIC, IDC_STATIC, "単位系", {10, 103, 54, 113}, SS_LEFT},
        {AFX_WC_COMBOBOX, 1117, "", {56, 101, 140, 141}, WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST, 0,
         {"従来単位", "ＳＩ単位"}},

        {AFX_WC_BUTTON, IDOK, "OK", {40, 126, 90, 140}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {96, 126, 146, 140}, kButton},
        {AFX_WC_BUTTON, 1005, "≫(&>)", {162, 126, 212, 140}, kButton},
    }};
