// Templates 195 (special-design confirmation) and 196 (standard range table).
#include "dialogs/SpecialDesignDlg.h"
#include "dialogs/StandardRangeTableDlg.h"

namespace {
// The modal frame style shared by both templates.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
}  // namespace

// Statics 1082, 1083 and 1084 carry the printf formats CSpecialDesignDlg fills. Their conversions
// must match what it passes: two doubles, then one, then one.
const AfxDialogTemplate g_SpecialDesignDlgTemplate = {
    195, "特殊設計", {0, 0, 262, 106}, kStyle, "ＭＳ ゴシック", 9,
    {
        {AFX_WC_STATIC, 1082, "深度　%6.3lf ～ %6.3lf 間の", {10, 10, 252, 20}, SS_LEFT},
        {AFX_WC_STATIC, IDC_STATIC, "入力しているﾗｲﾅｰﾌﾟﾚｰﾄ径に対して特殊設計となりますがよろしいですか？", {10, 24, 252, 44}, SS_LEFT},
        {AFX_WC_STATIC, 1083, "現在のﾗｲﾅｰﾌﾟﾚｰﾄ径＝φ%4.0lf", {20, 50, 252, 60}, SS_LEFT},
        {AFX_WC_STATIC, 1084, "ﾗｲﾅｰﾌﾟﾚｰﾄ板厚＝%3.1lf mm", {20, 64, 252, 74}, SS_LEFT},
        {AFX_WC_BUTTON, IDOK, "はい", {40, 84, 90, 98}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "いいえ", {96, 84, 146, 98}, kButton},
        {AFX_WC_BUTTON, 1081, "対応表", {172, 84, 222, 98}, kButton},
    }};

// Only a frame 1038 and OK; CStandardRangeTableDlg creates its grid over the frame.
const AfxDialogTemplate g_StandardRangeTableDlgTemplate = {
    196, "板厚と径", {0, 0, 280, 110}, kStyle, "ＭＳ ゴシック", 9,
    {
        {AFX_WC_STATIC, 1038, "", {6, 6, 274, 70}, SS_BLACKFRAME},
        {AFX_WC_BUTTON, IDOK, "OK", {115, 76, 165, 90}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
    }};
