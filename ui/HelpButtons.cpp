/*
 * Defines, through one macro, each help button's message map and its focus handler. The handler
 * runs the button's own focus handling and then writes a fixed sentence to pane 0 of the parent
 * dialog. The button classes differ only in that sentence, so adding one takes a declaration in
 * the header and one line here. SetParentHint shows nothing when the parent is not a
 * CInputDlgBase.
 */
#include "ui/HelpButtons.h"

#include "ui/InputDlgBase.h"

// Each button's focus handler: the window's own focus handling, then its sentence in pane 0.
#define ZELKORA_IMPLEMENT_HELP_BUTTON(ClassName, hint) \
    BEGIN_MESSAGE_MAP(ClassName, CButton)              \
    ON_WM_SETFOCUS()                                   \
    END_MESSAGE_MAP()                                  \
    void ClassName::OnSetFocus(CWnd* oldFocus)         \
    {                                                  \
        CButton::OnSetFocus(oldFocus);                 \
        SetParentHint(this, hint);                     \
    }

// The sentences are passed exactly as written, leading space included, and are shown only after
// the base handler has given the button the focus.
ZELKORA_IMPLEMENT_HELP_BUTTON(COkHelpButton, " ﾃﾞｰﾀを保存し、ｳｨﾝﾄﾞｳを閉じる")
ZELKORA_IMPLEMENT_HELP_BUTTON(CCancelHelpButton, " ﾃﾞｰﾀをｷｬﾝｾﾙし、ｳｨﾝﾄﾞｳを閉じる")
ZELKORA_IMPLEMENT_HELP_BUTTON(CNextHelpButton, " ﾃﾞｰﾀを保存し、次画面へ移動")
ZELKORA_IMPLEMENT_HELP_BUTTON(CPrevHelpButton, " ﾃﾞｰﾀを保存し、前画面へ移動")
ZELKORA_IMPLEMENT_HELP_BUTTON(CInsertRowHelpButton, " 空行を1行挿入")
ZELKORA_IMPLEMENT_HELP_BUTTON(CDeleteRowHelpButton, " 1行削除")
ZELKORA_IMPLEMENT_HELP_BUTTON(CCopyRowHelpButton, " 1行複写")
ZELKORA_IMPLEMENT_HELP_BUTTON(CResultsHelpButton, " 計算結果ｳｨﾝﾄﾞｳを開く")
ZELKORA_IMPLEMENT_HELP_BUTTON(CAutoDesignHelpButton, " 自動設計ｳｨﾝﾄﾞｳを開く")
ZELKORA_IMPLEMENT_HELP_BUTTON(CScalingHelpButton, " ｽｹｰﾘﾝｸﾞｳｨﾝﾄﾞｳを開く")
ZELKORA_IMPLEMENT_HELP_BUTTON(CLimitDepthHelpButton, " 指定した鋼材パターンの使用限界深度を算出します。")
ZELKORA_IMPLEMENT_HELP_BUTTON(CCloseResultsHelpButton, " 計算結果ｳｨﾝﾄﾞｳを閉じる")
ZELKORA_IMPLEMENT_HELP_BUTTON(CStrutDetailHelpButton, " 切梁位置の詳細ｳｨﾝﾄﾞｳを開く")
ZELKORA_IMPLEMENT_HELP_BUTTON(CSaveDefaultsHelpButton, " 初期値として保存する")
ZELKORA_IMPLEMENT_HELP_BUTTON(CUseCalculatedPaHelpButton, " 土圧強度 ｐa に計算値を用いる")
ZELKORA_IMPLEMENT_HELP_BUTTON(CUseCorrectedPaHelpButton, " 土圧強度 ｐa に修正値を用いる")
ZELKORA_IMPLEMENT_HELP_BUTTON(CMaxPressureHelpButton, " 同一深度での異なる土圧強度がある場合、最大値を側圧とする。")
ZELKORA_IMPLEMENT_HELP_BUTTON(CStrutSpacingHelpButton, " 腹起し長から切梁間隔を自動算出する。")
ZELKORA_IMPLEMENT_HELP_BUTTON(CVirtualSupportHelpButton, " 仮想支点を設定し単純梁で計算する場合に選択。")
ZELKORA_IMPLEMENT_HELP_BUTTON(CCantileverHelpButton, " 片持ち梁で計算する場合に選択。")
