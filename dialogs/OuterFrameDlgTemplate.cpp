// Template 141 of the outer-frame page (resizable): the section table with its row buttons,
// the vertical beams and the checks below it, the four command buttons on the right.
#include "dialogs/OuterFrameDlg.h"

namespace {
// Push-button style for the command and row buttons; the first button of each cluster adds
// WS_GROUP.
constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
}  // namespace

// WS_THICKFRAME and WS_MAXIMIZEBOX let the page be resized, which the anchors set in its
// OnInitDialog follow. The control IDs match the enum of COuterFrameDlg. DDX_CBIndex stores the
// compression combo's index, so its three strings must keep the order of the CompressionCheck
// values; on a circular shaft the page deletes the WithBending entry. Each combo's rectangle
// includes its drop-down height.
const AfxDialogTemplate g_OuterFrameDlgTemplate = {
    141, "外枠", {0, 0, 340, 236}, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX,
    "ＭＳ ゴシック", 10,
    {
        {AFX_WC_STATIC, 1038, "", {6, 6, 270, 140}, SS_BLACKFRAME},
        {AFX_WC_BUTTON, 1077, "自動設計(&A)", {278, 6, 334, 20}, kButton | WS_GROUP},
        {AFX_WC_BUTTON, 1080, "計算結果(&O)", {278, 24, 334, 38}, kButton},
        {AFX_WC_BUTTON, 1065, "ｽｹｰﾘﾝｸﾞ(&S)", {278, 42, 334, 56}, kButton},
        {AFX_WC_BUTTON, 1114, "限界深度(&G)", {278, 60, 334, 74}, kButton},
        {AFX_WC_BUTTON, 1059, "行挿入(&I)", {6, 144, 50, 157}, kButton | WS_GROUP},
        {AFX_WC_BUTTON, 1060, "行削除(&D)", {54, 144, 98, 157}, kButton},
        {AFX_WC_BUTTON, 1061, "行複写(&C)", {102, 144, 146, 157}, kButton},
        {AFX_WC_STATIC, 1042, "縦梁本数(片側)(&T)", {6, 164, 86, 174}, SS_LEFT},
        {AFX_WC_COMBOBOX, 1044, "", {88, 162, 118, 260}, WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST},
        {AFX_WC_STATIC, 1043, "本", {122, 164, 132, 174}, SS_LEFT},
        {AFX_WC_STATIC, 1124, "左端からの距離", {144, 164, 204, 174}, SS_LEFT},
        {AFX_WC_EDIT, 1125, "", {206, 162, 246, 174}, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | ES_RIGHT},
        {AFX_WC_STATIC, 1126, "m", {250, 164, 260, 174}, SS_LEFT},
        {AFX_WC_BUTTON, 1045, "曲げ圧縮力に対する検討(&M)", {6, 180, 130, 190}, WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX},
        {AFX_WC_STATIC, 1115, "圧縮力の検討", {144, 181, 196, 191}, SS_LEFT},
        {AFX_WC_COMBOBOX, 1113, "", {198, 179, 310, 240}, WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST, 0,
         {"圧縮力を検討しない", "圧縮力を検討する", "曲げ圧縮力の検討に含める"}},
        {AFX_WC_BUTTON, IDOK, "OK", {140, 198, 182, 211}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {186, 198, 228, 211}, kButton},
        {AFX_WC_BUTTON, 1006, "≪(&<)", {244, 198, 286, 211}, kButton},
        {AFX_WC_BUTTON, 1005, "≫(&>)", {290, 198, 332, 211}, kButton},
    }};
