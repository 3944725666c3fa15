// CInputDlgBase: the base of the program's input, registration and result dialogs. It gives
// each dialog a one-pane status bar along its bottom edge, the hint pane, in which the focused
// control describes itself (" 入力範囲 ： 0.001 ～ 99.999"). Help buttons, grids and the dialogs
// themselves write the pane through SetPaneText on the control's parent, so such controls
// only go on dialogs derived from this class.
//
// The layout, font and bitmap helpers the dialogs use beside it come with this header.
#pragma once

#include "framework/ui/ControlBar.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/GdiObject.h"
#include "ui/DialogBitmap.h"
#include "ui/DialogFont.h"
#include "ui/DialogLayout.h"

class CInputDlgBase : public CDialog {
public:
    CInputDlgBase(UINT templateId, CWnd* parent);
    ~CInputDlgBase() override;

    // Builds the hint bar; every derived dialog calls it first in its own OnInitDialog.
    BOOL OnInitDialog() override;
    // Sets the text of a pane of the hint bar (callers pass pane 0 and update TRUE); an empty
    // text clears it. FALSE when the bar or the pane does not exist.
    BOOL SetPaneText(int pane, LPCTSTR text, BOOL update);

protected:
    // The font is declared first so that it outlives the bar that draws with it.
    CFont m_fontHint;        // copy of the main window's status-bar font
    CStatusBar m_wndHintBar;  // the hint bar, child 0xE801 of the dialog
};

// Shows hint in pane 0 of the control's dialog (what a control does when it gets the focus).
// FALSE, and nothing shown, when the control's parent is not a CInputDlgBase.
BOOL SetParentHint(CWnd* control, LPCTSTR hint);
