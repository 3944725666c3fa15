#include "ui/LinerPlateGrid.h"

#include "ui/GridHint.h"

BEGIN_MESSAGE_MAP(CLinerPlateGrid, CInputGrid)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

LPCTSTR CLinerPlateGrid::ColumnHint(int col)
{
    switch (col) {
    case 1: return " 入力範囲 ： 0.1 ～ 99.9";
    case 2: case 3: return " 入力範囲 ： 0.001 ～ 9999.999";
    case 4: return " 入力範囲 ： 0.001 ～ 999999.999";
    case 5: return " 入力範囲 ： 0.001 ～ 99.999";
    default: return nullptr;
    }
}

void CLinerPlateGrid::OnCurrentCellChanged()
{
    CInputGrid::OnCurrentCellChanged();
    ShowGridHint(this, ColumnHint(m_nCurCol));
}

void CLinerPlateGrid::OnSetFocus(CWnd* oldWnd)
{
    CInputGrid::OnSetFocus(oldWnd);
    ShowGridHint(this, ColumnHint(m_nCurCol));
}
