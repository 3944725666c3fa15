// Template 142 of the automatic-design options: the method, then the members and pitches it
// may use. Each combo shares its place with the list of the same member, one of them shown.
#include "dialogs/OuterFrameAutoDesignDlg.h"

namespace {
// Drop-down list style shared by the three member combos. Only the first combo adds WS_GROUP,
// which ends the radio group begun at 1046, so the arrow keys move among the three methods only.
constexpr DWORD kCombo = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
// Extended-selection list style for the three member lists; with LBS_NOINTEGRALHEIGHT each list
// keeps the height it is given.
constexpr DWORD kList = WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT;
}  // namespace

// Each member's combo and list share a left edge, and the plate and ring pairs also share a top
// (1053 and 1054 both start at 72, 66), while the pitch list 1058 starts above its combo. A
// combo's rectangle reaches down far enough to hold its drop-down, e.g. 66 to 160.
const AfxDialogTemplate g_OuterFrameAutoDesignDlgTemplate = {
    142, "外枠の自動設計", {0, 0, 256, 214}, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "ＭＳ ゴシック", 10,
    {
        {AFX_WC_BUTTON, 65535, "設計方法(&T)", {6, 4, 250, 52}, BS_GROUPBOX},
        {AFX_WC_BUTTON, 1046, "ﾗｲﾅｰﾌﾟﾚｰﾄのみを使用", {14, 14, 240, 24}, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON},
        {AFX_WC_BUTTON, 1047, "ﾗｲﾅｰﾌﾟﾚｰﾄと補強ﾘﾝｸﾞを併用(鋼材固定)", {14, 26, 240, 36}, BS_AUTORADIOBUTTON},
        {AFX_WC_BUTTON, 1048, "ﾗｲﾅｰﾌﾟﾚｰﾄと補強ﾘﾝｸﾞを併用(ﾋﾟｯﾁ固定)", {14, 38, 240, 48}, BS_AUTORADIOBUTTON},
        {AFX_WC_BUTTON, 65535, "検討対象部材(&E)", {6, 56, 250, 178}, BS_GROUPBOX},
        {AFX_WC_STATIC, 1049, "ﾗｲﾅｰﾌﾟﾚｰﾄ", {14, 68, 64, 78}, SS_LEFT},
        {AFX_WC_COMBOBOX, 1053, "", {72, 66, 130, 160}, kCombo | WS_GROUP},
        {AFX_WC_LISTBOX, 1054, "", {72, 66, 130, 172}, kList},
        {AFX_WC_STATIC, 1050, "補強ﾘﾝｸﾞ", {14, 86, 64, 96}, SS_LEFT},
        {AFX_WC_STATIC, 1051, "鋼材", {14, 96, 64, 106}, SS_LEFT},
        {AFX_WC_COMBOBOX, 1055, "", {72, 86, 242, 170}, kCombo},
        {AFX_WC_LISTBOX, 1056, "", {72, 86, 242, 136}, kList},
        {AFX_WC_STATIC, 1052, "検討ﾋﾟｯﾁ", {14, 142, 64, 152}, SS_LEFT},
        {AFX_WC_COMBOBOX, 1057, "", {72, 140, 110, 210}, kCombo},
        {AFX_WC_LISTBOX, 1058, "", {72, 118, 110, 174}, kList},
        {AFX_WC_STATIC, 1059, "m", {114, 142, 124, 152}, SS_LEFT},
        {AFX_WC_BUTTON, IDOK, "OK", {150, 184, 198, 197}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {202, 184, 250, 197}, WS_TABSTOP | BS_PUSHBUTTON},
    }};
