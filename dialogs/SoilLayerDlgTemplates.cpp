// Templates 137 and 138 of the soil-layer page (resizable): the same controls, the Coulomb
// form wider for its two more columns.
#include "dialogs/SoilLayerAtRestDlg.h"
#include "dialogs/SoilLayerCoulombDlg.h"

namespace {

// Tab-stop push buttons shared by the row buttons, Cancel and the page buttons.
constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;

// Builds one soil-layer template from an id and a width. The height is fixed, the grid frame 1038
// stretches to the right edge, and the bottom buttons are placed leftwards from that edge.
AfxDialogTemplate SoilLayerTemplate(UINT id, short width)
{
    // For width 202, right is 196, so OK spans 6 to 48 and the last page button 154 to 196. For
    // width 281 OK spans 85 to 127.
    const short right = width - 6;
    // WS_THICKFRAME and WS_MAXIMIZEBOX make the page resizable, which the anchoring in
    // OnInitDialog relies on.
    return {id, "土層", {0, 0, width, 220}, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX,
            "ＭＳ ゴシック", 10,
            {
                {AFX_WC_STATIC, 1038, "", {6, 6, right, 152}, SS_BLACKFRAME},
                {AFX_WC_BUTTON, 1059, "行挿入(&I)", {6, 158, 50, 171}, kButton | WS_GROUP},
                {AFX_WC_BUTTON, 1060, "行削除(&D)", {54, 158, 98, 171}, kButton},
                {AFX_WC_BUTTON, 1061, "行複写(&C)", {102, 158, 146, 171}, kButton},
                {AFX_WC_STATIC, 1068, "上載荷重 W (&W)", {6, 179, 70, 189}, SS_LEFT},
                {AFX_WC_EDIT, 1039, "", {72, 177, 116, 189}, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | ES_RIGHT | WS_GROUP},
                {AFX_WC_STATIC, 1069, "kN/m^2", {120, 178, 156, 189}, SS_LEFT},
                {AFX_WC_BUTTON, IDOK, "OK", {(short)(right - 190), 194, (short)(right - 148), 207},
                 WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
                {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {(short)(right - 144), 194, (short)(right - 102), 207}, kButton},
                {AFX_WC_BUTTON, 1006, "≪(&<)", {(short)(right - 90), 194, (short)(right - 48), 207}, kButton},
                {AFX_WC_BUTTON, 1005, "≫(&>)", {(short)(right - 42), 194, right, 207}, kButton},
            }};
}

}  // namespace

const AfxDialogTemplate g_SoilLayerAtRestDlgTemplate = SoilLayerTemplate(137, 202);
// The Coulomb form is 79 units wider for its two extra columns.
const AfxDialogTemplate g_SoilLayerCoulombDlgTemplate = SoilLayerTemplate(138, 281);
