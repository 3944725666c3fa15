#include "ui/ReinforcementJointGrid.h"

#include "model/InputRanges.h"
#include "ui/GridHint.h"

BEGIN_MESSAGE_MAP(CReinforcementJointGrid, CInputGrid)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

LPCTSTR CReinforcementJointGrid::ColumnHint(int tabIndex, int col)
{
    // The plate tab's three columns share their hint.
    if (tabIndex == 0) return kJointPlateWidthField.hint;
    switch (col) {
    case 6: return kBoltCountField.hint;
    case 7: return kBoltAreaFieldSI.hint;
    default: return nullptr;
    }
}

void CReinforcementJointGrid::OnCurrentCellChanged()
{
    CInputGrid::OnCurrentCellChanged();
    ShowGridHint(this, ColumnHint(m_nTabIndex, m_nCurCol));
}

void CReinforcementJointGrid::OnSetFocus(CWnd* oldWnd)
{
    CInputGrid::OnSetFocus(oldWnd);
    ShowGridHint(this, ColumnHint(m_nTabIndex, m_nCurCol));
}
