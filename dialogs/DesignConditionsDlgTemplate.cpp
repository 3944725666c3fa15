// Template 134 of the design-conditions page.
#include "dialogs/DesignConditionsDlg.h"

namespace {
// Style of the five number fields (1019 to 1023): bordered, right-aligned and scrolling sideways
// so a long number can still be typed; the first of them adds WS_GROUP so that it starts a tab
// group.
constexpr DWORD kEdit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | ES_RIGHT;
// Style shared by the 登録, 削除, 初期値保存, ｷｬﾝｾﾙ, ≪ and ≫ buttons; OK gets its own style so that it
// becomes the default button and starts a group.
constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
// CBS_DROPDOWN gives each stress combo an editable field, so a stress can be typed or picked from
// the listed values ("120" or "180" for σLa). The applied-standard combo (1108) uses
// CBS_DROPDOWNLIST instead, so a standard can only be picked.
constexpr DWORD kStressCombo = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN;
}  // namespace

// The ids match the header's enum, and the labels and unit texts the page addresses have their own
// ids instead of IDC_STATIC. A combo's rectangle includes its dropped list: {106, 122, 150, 182}
// is a 12-unit field over a 60-unit drop.
const AfxDialogTemplate g_DesignConditionsDlgTemplate = {
    134, "設計条件", {0, 0, 330, 222}, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "ＭＳ ゴシック", 9,
    {
        {AFX_WC_STATIC, 1010, "立坑直径 D (&D)", {10, 11, 104, 21}, SS_LEFT},
        {AFX_WC_EDIT, 1019, "", {106, 9, 150, 21}, kEdit | WS_GROUP},
        {AFX_WC_STATIC, IDC_STATIC, "m", {154, 11, 166, 21}, SS_LEFT},
        {AFX_WC_STATIC, 1011, "立坑長径 L (&L)", {10, 27, 104, 37}, SS_LEFT},
        {AFX_WC_EDIT, 1020, "", {106, 25, 150, 37}, kEdit},
        {AFX_WC_STATIC, 1014, "m", {154, 27, 166, 37}, SS_LEFT},
        {AFX_WC_STATIC, IDC_STATIC, "立坑上面の深度 Ht (&T)", {10, 43, 104, 53}, SS_LEFT},
        {AFX_WC_EDIT, 1021, "", {106, 41, 150, 53}, kEdit},
        {AFX_WC_STATIC, IDC_STATIC, "m", {154, 43, 166, 53}, SS_LEFT},
        {AFX_WC_STATIC, IDC_STATIC, "立坑深度 H (&H)", {10, 59, 104, 69}, SS_LEFT},
        {AFX_WC_EDIT, 1022, "", {106, 57, 150, 69}, kEdit},
        {AFX_WC_STATIC, IDC_STATIC, "m", {154, 59, 166, 69}, SS_LEFT},
        {AFX_WC_STATIC, IDC_STATIC, "ﾔﾝｸﾞ係数 E (&E)", {10, 75, 104, 85}, SS_LEFT},
        {AFX_WC_EDIT, 1023, "", {106, 73, 150, 85}, kEdit},
        {AFX_WC_STATIC, 1115, "×10^5", {154, 73, 180, 85}, SS_LEFT},
        {AFX_WC_STATIC, 1118, "N/mm^2", {182, 73, 216, 85}, SS_LEFT},

        {AFX_WC_BUTTON, IDC_STATIC, "許容応力度", {6, 92, 216, 178}, BS_GROUPBOX},
        {AFX_WC_STATIC, IDC_STATIC, "適用基準(&K)", {14, 106, 72, 116}, SS_LEFT},
        {AFX_WC_COMBOBOX, 1108, "", {74, 104, 150, 164}, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST},
        {AFX_WC_BUTTON, 1106, "登録", {154, 104, 180, 116}, kButton},
        {AFX_WC_BUTTON, 1107, "削除", {184, 104, 210, 116}, kButton},
        {AFX_WC_STATIC, IDC_STATIC, "ﾗｲﾅｰﾌﾟﾚｰﾄ σLa (&C)", {14, 124, 104, 134}, SS_LEFT},
        {AFX_WC_COMBOBOX, 1024, "", {106, 122, 150, 182}, kStressCombo, 0, {"120", "180"}},
        {AFX_WC_STATIC, 1119, "N/mm^2", {154, 122, 190, 134}, SS_LEFT},
        {AFX_WC_STATIC, IDC_STATIC, "鋼材      σHa (&S) ", {14, 142, 104, 152}, SS_LEFT},
        {AFX_WC_COMBOBOX, 1025, "", {106, 140, 150, 200}, kStressCombo, 0, {"140", "210"}},
        {AFX_WC_STATIC, 1120, "N/mm^2", {154, 140, 190, 152}, SS_LEFT},
        {AFX_WC_STATIC, 1015, "継手ﾎﾞﾙﾄ  τa  (&A) ", {14, 160, 104, 170}, SS_LEFT},
        {AFX_WC_COMBOBOX, 1026, "", {106, 158, 150, 218}, kStressCombo, 0, {"150", "190", "225", "285", "300"}},
        {AFX_WC_STATIC, 1121, "N/mm^2", {154, 158, 190, 170}, SS_LEFT},

        // The shape figure is drawn over this placeholder.
        {AFX_WC_STATIC, 1071, "", {222, 9, 322, 127}, SS_BLACKFRAME, 0, {}, TRUE},
        {AFX_WC_BUTTON, 1080, "初期値保存(&I)", {240, 160, 310, 174}, kButton},

        {AFX_WC_BUTTON, IDOK, "OK", {6, 188, 56, 202}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {62, 188, 112, 202}, kButton},
        {AFX_WC_BUTTON, 1006, "≪(&<)", {216, 188, 266, 202}, kButton},
        {AFX_WC_BUTTON, 1005, "≫(&>)", {272, 188, 322, 202}, kButton},
    }};
