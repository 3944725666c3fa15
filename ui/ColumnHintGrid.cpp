/*
 * After the base grid has handled a cell move or a focus gain, shows the hint chosen by the
 * subclass's CurrentHint. The onFocus flag tells the two cases apart.
 */
#include "ui/ColumnHintGrid.h"

#include "ui/GridHint.h"

BEGIN_MESSAGE_MAP(CColumnHintGrid, CInputGrid)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

void CColumnHintGrid::OnCurrentCellChanged()
{
    // The base runs first, so CurrentHint sees the cell the grid has just moved to.
    CInputGrid::OnCurrentCellChanged();
    ShowGridHint(this, CurrentHint(FALSE));
}

void CColumnHintGrid::OnSetFocus(CWnd* oldWnd)
{
    CInputGrid::OnSetFocus(oldWnd);
    ShowGridHint(this, CurrentHint(TRUE));
}
