/*
 * Reads cell values from the grid's stored texts and edit states rather than from the in-cell
 * editor. Shows the single shared hint when the grid gains focus.
 */
#include "ui/EarthPressureGrid.h"

#include "ui/GridHint.h"

BEGIN_MESSAGE_MAP(CEarthPressureGrid, CInputGrid)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

BOOL CEarthPressureGrid::GetStoredText(int col, int row, CString& out) const
{
    if (!IsValidCell(col, row)) return FALSE;
    out = m_pTexts[(size_t)Index(col, row)];
    return TRUE;
}

double CEarthPressureGrid::GetStoredValue(int col, int row, double stored) const
{
    CString text;
    if (!GetStoredText(col, row, text)) return 0.0;
    // KeptNumber chooses between the text and stored by the cell's edited flag; a cell outside the
    // grid gives 0.0, not stored.
    return KeptNumber(col, row, text, m_pStates[(size_t)Index(col, row)].edited, stored);
}

void CEarthPressureGrid::OnSetFocus(CWnd* oldWnd)
{
    CInputGrid::OnSetFocus(oldWnd);
    ShowGridHint(this, Hint());
}
