#include "ui/ConstructionStepGrid.h"

#include "model/InputRanges.h"
#include "ui/GridHint.h"

BEGIN_MESSAGE_MAP(CConstructionStepGrid, CInputGrid)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

LPCTSTR CConstructionStepGrid::ColumnHint(int col)
{
    switch (col) {
    case 1: return kExcavationDepthField.hint;
    case 2: return " 入力範囲 ： 半角30文字以内";
    default: return " ◎ で指定 （ﾀﾞﾌﾞﾙｸﾘｯｸまたはｽﾍﾟｰｽで反転）";
    }
}

void CConstructionStepGrid::OnCurrentCellChanged()
{
    CInputGrid::OnCurrentCellChanged();
    ShowGridHint(this, ColumnHint(m_nCurCol));
}

void CConstructionStepGrid::OnSetFocus(CWnd* oldWnd)
{
    CInputGrid::OnSetFocus(oldWnd);
    ShowGridHint(this, ColumnHint(m_nCurCol));
}
