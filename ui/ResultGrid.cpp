/*
 * Creation reuses the input grid's path, painting honours m_bPaintEnabled, and taking the focus
 * clears the hint pane.
 */
#include "ui/ResultGrid.h"

#include "framework/ui/DC.h"
#include "ui/GridHint.h"

BEGIN_MESSAGE_MAP(CResultGrid, CInputGrid)
    ON_WM_PAINT()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

BOOL CResultGrid::CreateFromControl(CWnd* parent, int controlId, int cols, int rows, int fixedCols, int fixedRows)
{
    return CInputGrid::CreateFromControl(parent, controlId, cols, rows, fixedCols, fixedRows);
}

BOOL CResultGrid::CreateGrid(const RECT& rect, CWnd* parent, UINT id, int cols, int rows, int fixedCols,
                             int fixedRows)
{
    // The style has no WS_TABSTOP, so tabbing skips the table.
    return CreateGridWindow(rect, parent, id, cols, rows, fixedCols, fixedRows,
                            WS_CHILD | WS_CLIPCHILDREN | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_GROUP);
}

void CResultGrid::OnPaint()
{
    // With painting disabled, the handler returns before any paint DC is made.
    if (!m_bPaintEnabled) return;
    CPaintDC dc(this);
    PaintGrid(dc, FALSE, TRUE);
}

void CResultGrid::OnSetFocus(CWnd* oldWnd)
{
    CInputGrid::OnSetFocus(oldWnd);
    // An empty hint clears the pane instead of leaving the previous grid's hint.
    ShowGridHint(this, "");
}
