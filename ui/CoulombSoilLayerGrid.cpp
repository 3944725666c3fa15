#include "ui/CoulombSoilLayerGrid.h"

#include "ui/GridHint.h"

BEGIN_MESSAGE_MAP(CCoulombSoilLayerGrid, CInputGrid)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

LPCTSTR CCoulombSoilLayerGrid::ColumnHint(int col)
{
    switch (col) {
    case 1: return " 入力範囲 ： 0.001 ～ 99.999";
    case 2: case 3: return " 入力範囲 ： 0.1 ～ 30.0";
    case 4: case 5: return " 入力範囲 ： 0.0 ～ 45.0";
    case 6: return " 入力範囲 ： 0.0 ～ 9999.0";
    default: return nullptr;
    }
}

void CCoulombSoilLayerGrid::OnCurrentCellChanged()
{
    CInputGrid::OnCurrentCellChanged();
    ShowGridHint(this, ColumnHint(m_nCurCol));
}

void CCoulombSoilLayerGrid::OnSetFocus(CWnd* oldWnd)
{
    CInputGrid::OnSetFocus(oldWnd);
    ShowGridHint(this, ColumnHint(m_nCurCol));
}
