// Templates 197 and 198 of the applied-standard dialogs.
#include "dialogs/AppliedStandardDeleteDlg.h"
#include "dialogs/AppliedStandardRegisterDlg.h"

namespace {
// A modal popup with a caption and a system menu, shared by both templates.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
}  // namespace

// The register dialog uses a CBS_DROPDOWN combo, so a new name can be typed as well as an existing
// one picked. Its controls 1109 to 1112 match the ids that DDX_StandardControls binds.
const AfxDialogTemplate g_AppliedStandardRegisterDlgTemplate = {
    197, "適用基準の登録", {0, 0, 220, 122}, kStyle, "ＭＳ ゴシック", 9,
    {
        {AFX_WC_STATIC, IDC_STATIC, "下記のデータを基準として登録します", {10, 8, 210, 18}, SS_LEFT},
        {AFX_WC_STATIC, IDC_STATIC, "基準名 : ", {10, 26, 50, 36}, SS_LEFT},
        {AFX_WC_COMBOBOX, 1112, "", {52, 24, 210, 84}, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | WS_GROUP},
        {AFX_WC_STATIC, 1109, "", {20, 46, 210, 58}, SS_LEFT},
        {AFX_WC_STATIC, 1110, "", {20, 60, 210, 72}, SS_LEFT},
        {AFX_WC_STATIC, 1111, "", {20, 74, 210, 86}, SS_LEFT},
        {AFX_WC_BUTTON, IDOK, "OK", {54, 98, 104, 112}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {116, 98, 166, 112}, kButton},
    }};

// The delete dialog uses a CBS_DROPDOWNLIST combo, so only listed names can be chosen. The combo
// is narrower to leave room for the delete button 1107 beside it.
const AfxDialogTemplate g_AppliedStandardDeleteDlgTemplate = {
    198, "適用基準の削除", {0, 0, 220, 122}, kStyle, "ＭＳ ゴシック", 9,
    {
        {AFX_WC_STATIC, IDC_STATIC, "削除する基準名を選択してください", {10, 8, 210, 18}, SS_LEFT},
        {AFX_WC_STATIC, IDC_STATIC, "基準名 : ", {10, 26, 50, 36}, SS_LEFT},
        {AFX_WC_COMBOBOX, 1112, "", {52, 24, 160, 84}, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | WS_GROUP},
        {AFX_WC_BUTTON, 1107, "削除(&D)", {164, 24, 210, 36}, kButton},
        {AFX_WC_STATIC, 1109, "", {20, 46, 210, 58}, SS_LEFT},
        {AFX_WC_STATIC, 1110, "", {20, 60, 210, 72}, SS_LEFT},
        {AFX_WC_STATIC, 1111, "", {20, 74, 210, 86}, SS_LEFT},
        {AFX_WC_BUTTON, IDOK, "OK", {54, 98, 104, 112}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {116, 98, 166, 112}, kButton},
    }};
