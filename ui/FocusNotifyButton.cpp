/*
 * On focus, clears the parent's hint with an empty text, then posts the button's control id to the
 * parent when there is one.
 */
#include "ui/FocusNotifyButton.h"

#include "ui/InputDlgBase.h"

BEGIN_MESSAGE_MAP(CFocusNotifyButton, CButton)
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

void CFocusNotifyButton::OnSetFocus(CWnd* oldFocus)
{
    CButton::OnSetFocus(oldFocus);
    SetParentHint(this, "");
    if (CWnd* parent = GetParent()) parent->PostMessage(WM_BUTTON_FOCUS, (WPARAM)GetDlgCtrlID(), 0);
}
