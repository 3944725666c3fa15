/*
 * Helpers shared by the page tests: they read the focused control and a dialog's hint, capture the
 * text a control draws on a fresh repaint, and type into or read back cells of an input grid.
 */
#include "tests/dialogs/PageFixture.h"

#include <gtest/gtest.h>

#include "dialogs/InputPage.h"
#include "framework/ui/ControlBar.h"

int FocusId()
{
    CWnd* focus = CWnd::GetFocus();
    return focus ? focus->GetDlgCtrlID() : 0;
}

CString HintOf(CDialogDriver& d)
{
    // When the item is missing or is not a status bar, the cast yields null and the hint reads as
    // empty.
    auto* bar = dynamic_cast<CStatusBar*>(d.Item(AFX_IDW_STATUS_BAR));
    return bar ? bar->GetPaneText(0) : CString();
}

CString DrawnText(CDialogDriver& d, int id)
{
    CWnd* control = d.Item(id);
    if (!control) return CString();
    // The recorded drawing is cleared first, so that only this repaint's text calls are joined.
    CHeadlessBackend::Get().ClearDrawing();
    control->Invalidate();
    d.Paint();
    CString text;
    for (const RecordedDrawCall& call : CHeadlessBackend::Get().DrawingOf(control))
        if (call.op == AfxDrawCall::Text) text += call.text;
    return text;
}

void TypeInCell(CDialogDriver& d, CInputGrid& g, int col, int row, LPCTSTR text)
{
    d.Focus(IDC_PAGE_GRID);
    g.SetCurrentCell(col, row);
    d.TypeChars(text);
    // Moving the focus to Cancel makes the grid commit the typed cell.
    d.Focus(IDCANCEL);
}

CString CellText(CInputGrid& g, int col, int row)
{
    CString text;
    g.GetCellText(col, row, text);
    return text;
}

void ExpectCurrentCell(CInputGrid& g, int col, int row)
{
    // Starting at -1 keeps an unset column or row from passing as 0.
    int c = -1, r = -1;
    g.GetCurrentCell(&c, &r);
    EXPECT_EQ(c, col);
    EXPECT_EQ(r, row);
    EXPECT_TRUE(g.HasFocusWithin());  // the grid or its cell editor
}
