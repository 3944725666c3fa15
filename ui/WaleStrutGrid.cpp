#include "ui/WaleStrutGrid.h"

#include "ui/GridHint.h"

BEGIN_MESSAGE_MAP(CWaleStrutGrid, CInputGrid)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

LPCTSTR CWaleStrutGrid::ColumnHint(int col)
{
    switch (col) {
    case 2: return " 登録部材ﾃﾞｰﾀより選択";
    case 3: return " 入力範囲 ： 1 ～ 3";
    default: return nullptr;
    }
}

void CWaleStrutGrid::OnCurrentCellChanged()
{
    CInputGrid::OnCurrentCellChanged();
    ShowGridHint(this, ColumnHint(m_nCurCol));
}

void CWaleStrutGrid::OnSetFocus(CWnd* oldWnd)
{
    CInputGrid::OnSetFocus(oldWnd);
    ShowGridHint(this, ColumnHint(m_nCurCol));
}
