// CFocusNotifyButton: a radio button or check box that clears the hint pane when it gets the
// focus and tells its dialog which button has it, by posting WM_BUTTON_FOCUS (wParam the
// button's control id, lParam 0). Posted, so the dialog handles it once the focus has moved.
// Its parent must be a CInputDlgBase.
#pragma once

#include "framework/ui/Button.h"

enum : UINT { WM_BUTTON_FOCUS = 0x812D };

class CFocusNotifyButton : public CButton {
protected:
    void OnSetFocus(CWnd* oldFocus);
    DECLARE_MESSAGE_MAP()
};
