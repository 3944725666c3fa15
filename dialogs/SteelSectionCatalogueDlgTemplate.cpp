// Template 164 of the steel catalogue dialog (resizable).
#include "dialogs/SteelSectionCatalogueDlg.h"

namespace {
// Style shared by the ordinary push buttons; the first row button adds WS_GROUP to it.
constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
}  // namespace

// The sizes are in dialog units. The black frame 1038 fills the top, with the row buttons, 登録 and
// ｷｬﾝｾﾙ in one row under it. IDOK carries the default-button style.
const AfxDialogTemplate g_SteelSectionCatalogueDlgTemplate = {
    164, "部材ﾃﾞｰﾀの登録（鋼材）", {0, 0, 420, 234},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, "ＭＳ ゴシック", 9,
    {
        {AFX_WC_STATIC, 1038, "", {6, 6, 414, 188}, SS_BLACKFRAME},
        {AFX_WC_BUTTON, 1059, "行挿入(&I)", {6, 194, 56, 208}, kButton | WS_GROUP},
        {AFX_WC_BUTTON, 1060, "行削除(&D)", {60, 194, 110, 208}, kButton},
        {AFX_WC_BUTTON, 1061, "行複写(&C)", {114, 194, 164, 208}, kButton},
        {AFX_WC_BUTTON, IDOK, "登録(&T)", {310, 194, 360, 208}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {364, 194, 414, 208}, kButton},
    }};
