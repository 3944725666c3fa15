// Template 1540 of the report-output dialog.
#include "dialogs/ReportOutputDlg.h"

namespace {
constexpr DWORD kCheck = WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kEdit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kGroup = BS_GROUPBOX;
}  // namespace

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

        {AFX_WC_BUTTON, IDC_STATIC, "DXFファイルの設定", {7, 96, 304, 120}, kGroup},
        {AFX_WC_STATIC, IDC_STATIC, "倍率　１／", {17, 106, 62, 116}, SS_RIGHT},
        {AFX_WC_EDIT, 1039, "", {64, 104, 100, 116}, kEdit},
        {AFX_WC_EDIT, 1038, "", {110, 104, 150, 116}, kEdit, 0, {}, TRUE},

        {AFX_WC_BUTTON, IDC_STATIC, "形状図・数量条件", {7, 124, 304, 254}, kGroup},
        {AFX_WC_BUTTON, IDC_STATIC, "均しコンクリートの有無", {14, 136, 297, 160}, kGroup},
        {AFX_WC_STATIC, IDC_STATIC, "最下段", {20, 146, 50, 156}, SS_LEFT},
        {AFX_WC_COMBOBOX, 1117, "", {52, 144, 160, 200}, WS_TABSTOP | CBS_DROPDOWNLIST, 0,
         {"何もしない", "コンクリートに置き換える"}},
        {AFX_WC_STATIC, IDC_STATIC, "コンクリート厚", {170, 146, 224, 156}, SS_LEFT},
        {AFX_WC_EDIT, 1037, "", {226, 144, 270, 156}, kEdit},
        {AFX_WC_STATIC, 1115, "mm", {274, 146, 292, 156}, SS_LEFT},

        {AFX_WC_BUTTON, IDC_STATIC, "矩形立坑のライナープレートコーナー孔設置数", {14, 164, 297, 248}, kGroup},
        {AFX_WC_STATIC, IDC_STATIC, "TypeⅠ,Ⅳ", {20, 178, 70, 188}, SS_LEFT},
        {AFX_WC_COMBOBOX, 1004, "", {72, 176, 140, 220}, WS_TABSTOP | WS_DISABLED | CBS_DROPDOWNLIST, 0,
         {"同数配置", "相互配置"}},
        {AFX_WC_STATIC, IDC_STATIC, "TypeⅢ", {150, 178, 190, 188}, SS_LEFT},
        // The drawn plan: the long sides are the horizontal lines, the short sides the vertical ones.
        {AFX_WC_STATIC, IDC_STATIC, "", {200, 200, 260, 230}, SS_BLACKFRAME},
        {AFX_WC_EDIT, 1040, "", {184, 186, 204, 198}, kEdit | WS_DISABLED},
        {AFX_WC_EDIT, 1041, "", {176, 209, 196, 221}, kEdit | WS_DISABLED},
        {AFX_WC_EDIT, 1042, "", {256, 186, 276, 198}, kEdit | WS_DISABLED},
        {AFX_WC_EDIT, 1043, "", {264, 209, 284, 221}, kEdit | WS_DISABLED},

        {AFX_WC_BUTTON, IDOK, "計算書出力", {60, 260, 130, 276}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {140, 260, 190, 276}, WS_TABSTOP | BS_PUSHBUTTON},
        {AFX_WC_BUTTON, 3, "形状図 DXF 出力", {200, 260, 290, 276}, WS_TABSTOP | BS_PUSHBUTTON},
    }};
