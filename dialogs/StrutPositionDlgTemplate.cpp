// Template 160 of the strut position details (fixed size): the beam layout, the offset le and
// the wale length on top, the strut count, its spacing table and the picture of the layout
// below, OK and Cancel on the right.
#include "dialogs/StrutPositionDlg.h"

const AfxDialogTemplate g_StrutPositionDlgTemplate = {
    160, "切梁位置の詳細", {0, 0, 247, 159}, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "ＭＳ ゴシック", 10,
    {
        {AFX_WC_STATIC, 65535, "円弧部と直線部の縦梁の配置(&T)", {7, 7, 122, 15}, SS_LEFT},
        {AFX_WC_COMBOBOX, 1083, "", {124, 7, 186, 60}, WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST, 0,
         {"節点に配置", "直線部に配置"}},
        {AFX_WC_STATIC, 65535, "縦梁と切梁の芯ずれ le (&L)", {7, 24, 122, 32}, SS_LEFT},
        {AFX_WC_EDIT, 1074, "", {124, 23, 156, 36}, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | ES_RIGHT},
        {AFX_WC_STATIC, 65535, "m", {160, 24, 170, 32}, SS_LEFT},
        {AFX_WC_STATIC, 1063, "( 腹起し長 ＝ ##.### m )", {7, 38, 182, 49}, SS_LEFT},
        {AFX_WC_STATIC, 65535, "切梁本数(平面上)(&N)", {7, 53, 122, 61}, SS_LEFT},
        {AFX_WC_COMBOBOX, 1082, "", {124, 52, 147, 110}, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0,
         {"2", "3", "4", "5"}},
        {AFX_WC_STATIC, 65535, "本", {152, 53, 162, 61}, SS_LEFT},
        {AFX_WC_STATIC, 1038, "", {7, 72, 68, 144}, SS_BLACKFRAME},
        {AFX_WC_BUTTON, 1114, "自動算出", {71, 72, 103, 86}, WS_TABSTOP | BS_PUSHBUTTON},
        {AFX_WC_STATIC, 1071, "", {106, 78, 236, 144}, SS_BLACKFRAME, 0, {}, TRUE},
        {AFX_WC_BUTTON, IDOK, "OK", {190, 7, 240, 21}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {190, 25, 240, 39}, WS_TABSTOP | BS_PUSHBUTTON},
    }};
