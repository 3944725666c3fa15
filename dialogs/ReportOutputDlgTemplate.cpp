// Template 1540 of the report-output dialog.
#include "dialogs/ReportOutputDlg.h"

namespace {
// Auto check boxes toggle themselves when clicked, so GetCheck reads their state with no click
// handlers.
constexpr DWORD kCheck = WS_TABSTOP | BS_AUTOCHECKBOX;
// Edits scroll their text sideways, so an entry wider than the box is still accepted.
constexpr DWORD kEdit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
// Group boxes only frame and label their controls; they take no input and use IDC_STATIC.
constexpr DWORD kGroup = BS_GROUPBOX;
}  // namespace

// The ids match the header's enum. The corner combo and the four count edits start disabled until
// OnInitDialog enables them. The list box is owner-drawn with strings, which CCheckListBox
// requires. The levelling combo lists its items in mode order, 0 then 1. Around the frame at x 200
// to 260, 1040 sits upper left, 1041 lower left, 1042 upper right and 1043 lower right, so the
// upper boxes face the horizontal long sides and the lower ones the vertical short sides.
const AfxDialogTemplate g_ReportOutputDlgTemplate = {
    1540, "計算書出力", {0, 0, 311, 282}, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "ＭＳ ゴシック", 10,
    {
        {AFX_WC_BUTTON, IDC_STATIC, "計算書項目", {7, 7, 150, 92}, kGroup},
        {AFX_WC_BUTTON, 1113, "表紙", {17, 20, 140, 32}, kCheck | WS_GROUP},
        {AFX_WC_BUTTON, 1114, "入力データ", {17, 34, 140, 46}, kCheck},
        {AFX_WC_BUTTON, 1118, "構造計算", {17, 48, 140, 60}, kCheck},
        {AFX_WC_BUTTON, 1119, "結果一覧表", {17, 62, 140, 74}, kCheck},
        {AFX_WC_BUTTON, 1120, "数量概算表", {17, 76, 140, 88}, kCheck},

        {AFX_WC_BUTTON, IDC_STATIC, "施工ステップ", {158, 7, 304, 92}, kGroup},
        {AFX_WC_LISTBOX, 1132, "", {166, 19, 296, 86},
         WS_TABSTOP | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT},

        {AFX_WC_BUTTON, IDC_STATIC, "DXFファイルの設定", {7, 94, 304, 126}, kGroup},
        {AFX_WC_STATIC, IDC_STATIC, "倍率　１／", {17, 109, 62, 119}, SS_RIGHT},
        {AFX_WC_EDIT, 1039, "", {64, 107, 100, 119}, kEdit},
        {AFX_WC_EDIT, 1038, "", {110, 107, 150, 119}, kEdit, 0, {}, TRUE},

        {AFX_WC_BUTTON, IDC_STATIC, "形状図・数量条件", {7, 130, 304, 254}, kGroup},
        {AFX_WC_BUTTON, IDC_STATIC, "均しコンクリートの有無", {14, 142, 297, 168}, kGroup},
        {AFX_WC_STATIC, IDC_STATIC, "最下段", {20, 154, 50, 164}, SS_LEFT},
        {AFX_WC_COMBOBOX, 1117, "", {52, 152, 160, 208}, WS_TABSTOP | CBS_DROPDOWNLIST, 0,
         {"何もしない", "コンクリートに置き換える"}},
        {AFX_WC_STATIC, IDC_STATIC, "コンクリート厚", {170, 154, 224, 164}, SS_LEFT},
        {AFX_WC_EDIT, 1037, "", {226, 152, 270, 164}, kEdit},
        {AFX_WC_STATIC, 1115, "mm", {274, 154, 292, 164}, SS_LEFT},

        {AFX_WC_BUTTON, IDC_STATIC, "矩形立坑のライナープレートコーナー孔設置数", {14, 172, 297, 250}, kGroup},
        {AFX_WC_STATIC, IDC_STATIC, "TypeⅠ,Ⅳ", {20, 186, 70, 196}, SS_LEFT},
        {AFX_WC_COMBOBOX, 1004, "", {72, 184, 140, 228}, WS_TABSTOP | WS_DISABLED | CBS_DROPDOWNLIST, 0,
         {"同数配置", "相互配置"}},
        {AFX_WC_STATIC, IDC_STATIC, "TypeⅢ", {150, 186, 190, 196}, SS_LEFT},
        // The drawn plan: the long sides are the horizontal lines, the short sides the vertical ones.
        {AFX_WC_STATIC, IDC_STATIC, "", {200, 212, 260, 240}, SS_BLACKFRAME},
        {AFX_WC_EDIT, 1040, "", {184, 198, 204, 210}, kEdit | WS_DISABLED},
        {AFX_WC_EDIT, 1041, "", {176, 220, 196, 232}, kEdit | WS_DISABLED},
        {AFX_WC_EDIT, 1042, "", {256, 198, 276, 210}, kEdit | WS_DISABLED},
        {AFX_WC_EDIT, 1043, "", {264, 220, 284, 232}, kEdit | WS_DISABLED},

        {AFX_WC_BUTTON, IDOK, "計算書出力", {60, 260, 130, 276}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {140, 260, 190, 276}, WS_TABSTOP | BS_PUSHBUTTON},
        {AFX_WC_BUTTON, 3, "形状図 DXF 出力", {200, 260, 290, 276}, WS_TABSTOP | BS_PUSHBUTTON},
    }};
