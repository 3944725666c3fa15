/*
 * Shows the grid's single strut-spacing hint in the hint pane whenever the grid takes the focus.
 */
#include "ui/StrutPositionGrid.h"

#include "ui/GridHint.h"

BEGIN_MESSAGE_MAP(CStrutPositionGrid, CInputGrid)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

void CStrutPositionGrid::OnSetFocus(CWnd* oldWnd)
{
    CInputGrid::OnSetFocus(oldWnd);
    ShowGridHint(this, Hint());
}
