#include "ui/AtRestSoilLayerGrid.h"

#include "ui/GridHint.h"

BEGIN_MESSAGE_MAP(CAtRestSoilLayerGrid, CInputGrid)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

LPCTSTR CAtRestSoilLayerGrid::ColumnHint(int col)
{
    switch (col) {
    case 1: return " 入力範囲 ： 0.001 ～ 99.999";
    case 2: return " 入力範囲 ： 0.0 ～ 1.0";
    case 3: case 4: return " 入力範囲 ： 0.1 ～ 30.0";
    default: return nullptr;
    }
}

void CAtRestSoilLayerGrid::OnCurrentCellChanged()
{
    CInputGrid::OnCurrentCellChanged();
    ShowGridHint(this, ColumnHint(m_nCurCol));
}

void CAtRestSoilLayerGrid::OnSetFocus(CWnd* oldWnd)
{
    CInputGrid::OnSetFocus(oldWnd);
    ShowGridHint(this, ColumnHint(m_nCurCol));
}
