// Template 135 of the groundwater page.
#include "dialogs/GroundWaterDlg.h"

namespace {
// Style shared by the three number edits: bordered, right-aligned, scrolling horizontally as text
// grows, and reachable by Tab.
constexpr DWORD kEdit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | ES_RIGHT;
// Style of the ordinary push buttons; OK alone is built as the default button.
constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
}  // namespace

// Dialog 135 of the groundwater page. Its control ids match the enum of CGroundWaterDlg, with 1005
// and 1006 as the page's next and previous buttons. WS_GROUP on the check box, the top-depth edit
// and OK starts a new group at each of them.
const AfxDialogTemplate g_GroundWaterDlgTemplate = {
    135, "地下水位", {0, 0, 254, 90}, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "ＭＳ ゴシック", 10,
    {
        {AFX_WC_BUTTON, 1025, "地下水位を考慮(&W)", {8, 5, 140, 15}, WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX},
        {AFX_WC_STATIC, 1026, "地下水位の深度開始面 Hwu (&U)", {18, 21, 138, 31}, SS_LEFT},
        {AFX_WC_EDIT, 1030, "", {140, 19, 180, 31}, kEdit | WS_GROUP},
        {AFX_WC_STATIC, 1028, "m", {184, 21, 196, 31}, SS_LEFT},
        {AFX_WC_STATIC, 1032, "地下水位の深度終了面 Hwd (&D)", {18, 36, 138, 46}, SS_LEFT},
        {AFX_WC_EDIT, 1033, "", {140, 34, 180, 46}, kEdit},
        {AFX_WC_STATIC, 1034, "m", {184, 36, 196, 46}, SS_LEFT},
        {AFX_WC_STATIC, 1027, "水の単位体積重量 γw (&G)", {18, 51, 138, 61}, SS_LEFT},
        {AFX_WC_EDIT, 1031, "", {140, 49, 180, 61}, kEdit},
        {AFX_WC_STATIC, 1029, "kN/m^3", {184, 50, 214, 61}, SS_LEFT},
        {AFX_WC_BUTTON, 1080, "初期値保存(&I)", {192, 4, 248, 17}, kButton},

        {AFX_WC_BUTTON, IDOK, "OK", {6, 67, 52, 80}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {56, 67, 102, 80}, kButton},
        {AFX_WC_BUTTON, 1006, "≪(&<)", {150, 67, 196, 80}, kButton},
        {AFX_WC_BUTTON, 1005, "≫(&>)", {202, 67, 248, 80}, kButton},
    }};
