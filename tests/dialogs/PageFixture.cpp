#include "tests/dialogs/PageFixture.h"

#include "framework/ui/ControlBar.h"

int FocusId()
{
    CWnd* focus = CWnd::GetFocus();
    return focus ? focus->GetDlgCtrlID() : 0;
}

CString HintOf(CDialogDriver& d)
{
    auto* bar = dynamic_cast<CStatusBar*>(d.Item(AFX_IDW_STATUS_BAR));
    return bar ? bar->GetPaneText(0) : CString();
}
