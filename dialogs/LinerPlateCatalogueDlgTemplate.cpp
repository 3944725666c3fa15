// Template 163 of the liner-plate catalogue dialog (resizable).
#include "dialogs/LinerPlateCatalogueDlg.h"

namespace {
// Push-button style shared by the row insert, delete and copy buttons and Cancel.
constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
}  // namespace

// WS_THICKFRAME lets the user resize this dialog. 登録 is IDOK and the default button, and ids 1059
// to 1061 are the three row buttons that start the button group.
const AfxDialogTemplate g_LinerPlateCatalogueDlgTemplate = {
    163, "部材ﾃﾞｰﾀの登録（ﾗｲﾅｰﾌﾟﾚｰﾄ）", {0, 0, 284, 214},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, "ＭＳ ゴシック", 9,
    {
        {AFX_WC_STATIC, 1038, "", {6, 6, 278, 168}, SS_BLACKFRAME},
        {AFX_WC_BUTTON, 1059, "行挿入(&I)", {6, 174, 56, 188}, kButton | WS_GROUP},
        {AFX_WC_BUTTON, 1060, "行削除(&D)", {60, 174, 110, 188}, kButton},
        {AFX_WC_BUTTON, 1061, "行複写(&C)", {114, 174, 164, 188}, kButton},
        {AFX_WC_BUTTON, IDOK, "登録(&T)", {174, 174, 224, 188}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {228, 174, 278, 188}, kButton},
    }};
