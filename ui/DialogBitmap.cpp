#include "ui/DialogBitmap.h"

#include "framework/core/MessageBox.h"
#include "framework/ui/DC.h"
#include "framework/ui/GdiObject.h"
#include "framework/ui/Wnd.h"

namespace {

// A box shown from inside painting would uncover the dialog, which paints again and fails
// again: the failure is told once per run.
void ReportMemoryDCFailure()
{
    static BOOL reported = FALSE;
    if (reported) return;
    reported = TRUE;
    AfxMessageBox("CreateCompatibleDC Err!!", MB_OK);
}

}  // namespace

BOOL DrawBitmapInControl(CDC* dc, CWnd* dialog, UINT bitmapId, int ctrlId, RECT* outRect)
{
    if (!dialog) return FALSE;
    CWnd* control = dialog->GetDlgItem(ctrlId);
    if (!control) return FALSE;
    CRect rect;
    control->GetWindowRect(&rect);
    dialog->ScreenToClient(&rect);

    CBitmap bitmap;
    if (!bitmap.LoadBitmap(bitmapId)) return FALSE;
    CDC memory;
    if (!memory.CreateCompatibleDC(dc)) {
        ReportMemoryDCFailure();
    } else {
        CBitmap* previous = memory.SelectObject(&bitmap);
        dc->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memory, 0, 0, SRCCOPY);
        memory.SelectObject(previous);
        memory.DeleteDC();
    }
    bitmap.DeleteObject();
    if (outRect) *outRect = rect;
    return TRUE;
}
