#include "ui/ReinforcementJointGrid.h"

#include "ui/GridHint.h"

BEGIN_MESSAGE_MAP(CReinforcementJointGrid, CInputGrid)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

LPCTSTR CReinforcementJointGrid::ColumnHint(int tabIndex, int col)
{
    if (tabIndex == 0) return " 入力範囲 ： 0.1 ～ 999.9";
    switch (col) {
    case 6: return " 入力範囲 ： 1 ～ 99";
    case 7: return " 入力範囲 ： 0.1 ～ 99999.9";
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
