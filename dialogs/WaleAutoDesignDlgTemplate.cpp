// Template 167 of the wale automatic-design options: the candidate list, the stack limit, OK
// and Cancel under it.
#include "dialogs/WaleAutoDesignDlg.h"

const AfxDialogTemplate g_WaleAutoDesignDlgTemplate = {
    167, "腹起しの自動設計", {0, 0, 195, 220}, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "ＭＳ ゴシック", 10,
    {
        {AFX_WC_STATIC, 65535, "検討対象部材(&E)", {7, 8, 100, 16}, SS_LEFT},
        {AFX_WC_LISTBOX, 1075, "", {7, 18, 189, 188},
         WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT},
        {AFX_WC_STATIC, 65535, "最大重ね本数(&N)", {7, 193, 70, 201}, SS_LEFT},
        {AFX_WC_COMBOBOX, 1058, "", {72, 191, 95, 240}, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, {"1", "2", "3"}},
        {AFX_WC_BUTTON, IDOK, "OK", {105, 191, 145, 205}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {149, 191, 189, 205}, WS_TABSTOP | BS_PUSHBUTTON},
    }};
