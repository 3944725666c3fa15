// Template 161 of the vertical-beam automatic-design options: the candidate list, OK and Cancel
// under it.
#include "dialogs/VerticalBeamAutoDesignDlg.h"

const AfxDialogTemplate g_VerticalBeamAutoDesignDlgTemplate = {
    161, "縦梁の自動設計", {0, 0, 195, 220}, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "ＭＳ ゴシック", 10,
    {
        {AFX_WC_STATIC, 65535, "検討対象部材(&E)", {7, 8, 100, 16}, SS_LEFT},
        {AFX_WC_LISTBOX, 1056, "", {7, 18, 189, 188},
         WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT},
        {AFX_WC_BUTTON, IDOK, "OK", {50, 195, 94, 209}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {100, 195, 144, 209}, WS_TABSTOP | BS_PUSHBUTTON},
    }};
