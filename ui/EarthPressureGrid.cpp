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
    GetStoredText(col, row, text);
    return CellNumber(col, row, text, stored);
}

void CEarthPressureGrid::OnSetFocus(CWnd* oldWnd)
{
    CInputGrid::OnSetFocus(oldWnd);
    ShowGridHint(this, Hint());
}
