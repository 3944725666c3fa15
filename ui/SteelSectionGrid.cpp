#include "ui/SteelSectionGrid.h"

#include "ui/GridHint.h"

BEGIN_MESSAGE_MAP(CSteelSectionGrid, CInputGrid)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

LPCTSTR CSteelSectionGrid::ColumnHint(int col)
{
    switch (col) {
    case 1: return " 入力範囲 ： 半角20文字以内";
    case 2: case 3: return " 入力範囲 ： 1 ～ 999";
    case 4: case 5: return " 入力範囲 ： 0.1 ～ 99.9";
    case 6: return " 入力範囲 ： 0.001 ～ 999.999";
    case 7: return " 入力範囲 ： 0.001 ～ 9999.999";
    case 8: return " 入力範囲 ： 0.001 ～ 999999.999";
    case 9: case 10: return " 入力範囲 ： 0.001 ～ 99.999";
    case 11: case 12: case 13: return " 入力範囲 ： 0.01 ～ 99.99 (矩形立坑時のみ使用)";
    case 15: return " 入力範囲 ： 1 ～ 99 (矩形立坑時のみ使用)";
    case 16: return " 入力範囲 ： 0.001 ～ 999.999 (矩形立坑時のみ使用)";
    default: return nullptr;
    }
}

void CSteelSectionGrid::OnCurrentCellChanged()
{
    CInputGrid::OnCurrentCellChanged();
    ShowGridHint(this, ColumnHint(m_nCurCol));
}

void CSteelSectionGrid::OnSetFocus(CWnd* oldWnd)
{
    CInputGrid::OnSetFocus(oldWnd);
    ShowGridHint(this, ColumnHint(m_nCurCol));
}
