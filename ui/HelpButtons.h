// The help buttons: buttons of the input dialogs that explain themselves in the dialog's hint
// pane when they get the focus (by Tab, arrow keys or the click that presses them). One class
// per sentence, each a plain CButton with a WM_SETFOCUS handler; a dialog binds them to its
// template buttons with DDX_Control. Their parent must be a CInputDlgBase.
#pragma once

#include "framework/ui/Button.h"

#define ZELKORA_DECLARE_HELP_BUTTON(ClassName) \
    class ClassName : public CButton {         \
    protected:                                 \
        void OnSetFocus(CWnd* oldFocus);       \
        DECLARE_MESSAGE_MAP()                  \
    };

ZELKORA_DECLARE_HELP_BUTTON(COkHelpButton)             // OK of the input pages
ZELKORA_DECLARE_HELP_BUTTON(CCancelHelpButton)         // Cancel of the input pages
ZELKORA_DECLARE_HELP_BUTTON(CNextHelpButton)           // ≫ 1005
ZELKORA_DECLARE_HELP_BUTTON(CPrevHelpButton)           // ≪ 1006
ZELKORA_DECLARE_HELP_BUTTON(CInsertRowHelpButton)      // 行挿入 1059
ZELKORA_DECLARE_HELP_BUTTON(CDeleteRowHelpButton)      // 行削除 1060
ZELKORA_DECLARE_HELP_BUTTON(CCopyRowHelpButton)        // 行複写 1061
ZELKORA_DECLARE_HELP_BUTTON(CResultsHelpButton)        // 計算結果 1080
ZELKORA_DECLARE_HELP_BUTTON(CAutoDesignHelpButton)     // 自動設計 1077
ZELKORA_DECLARE_HELP_BUTTON(CScalingHelpButton)        // ｽｹｰﾘﾝｸﾞ 1065
ZELKORA_DECLARE_HELP_BUTTON(CLimitDepthHelpButton)     // 限界深度 1114
ZELKORA_DECLARE_HELP_BUTTON(CCloseResultsHelpButton)   // OK of the result dialogs
ZELKORA_DECLARE_HELP_BUTTON(CStrutDetailHelpButton)    // 切梁詳細 1081
ZELKORA_DECLARE_HELP_BUTTON(CSaveDefaultsHelpButton)   // 初期値保存 1080
ZELKORA_DECLARE_HELP_BUTTON(CUseCalculatedPaHelpButton)  // radio 計算値 1041
ZELKORA_DECLARE_HELP_BUTTON(CUseCorrectedPaHelpButton)   // radio 修正値 1042
ZELKORA_DECLARE_HELP_BUTTON(CMaxPressureHelpButton)      // check box 1113
ZELKORA_DECLARE_HELP_BUTTON(CStrutSpacingHelpButton)     // 自動算出 1114
ZELKORA_DECLARE_HELP_BUTTON(CVirtualSupportHelpButton)   // radio 1041 of the vertical-beam page
ZELKORA_DECLARE_HELP_BUTTON(CCantileverHelpButton)       // radio 1042 of the vertical-beam page

#undef ZELKORA_DECLARE_HELP_BUTTON
