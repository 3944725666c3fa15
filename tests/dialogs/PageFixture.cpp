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

CString DrawnText(CDialogDriver& d, int id)
{
    CWnd* control = d.Item(id);
    if (!control) return CString();
    CHeadlessBackend::Get().ClearDrawing();
    control->Invalidate();
    d.Paint();
    CString text;
    for (const RecordedDrawCall& call : CHeadlessBackend::Get().DrawingOf(control))
        if (call.op == AfxDrawCall::Text) text += call.text;
    return text;
}
