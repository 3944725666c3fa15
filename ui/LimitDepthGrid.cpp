#include "ui/LimitDepthGrid.h"

#include "model/InputRanges.h"
#include "ui/GridHint.h"

BEGIN_MESSAGE_MAP(CLimitDepthGrid, CInputGrid)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

LPCTSTR CLimitDepthGrid::ColumnHint(int col)
{
    switch (col) {
    case 1: case 2: return " 登録部材ﾃﾞｰﾀより選択";
    case 3: return kRingPitchField.hint;
    default: return nullptr;
    }
}

void CLimitDepthGrid::OnCurrentCellChanged()
{
    CInputGrid::OnCurrentCellChanged();
    ShowGridHint(this, ColumnHint(m_nCurCol));
}

void CLimitDepthGrid::OnSetFocus(CWnd* oldWnd)
{
    CInputGrid::OnSetFocus(oldWnd);
    ShowGridHint(this, ColumnHint(m_nCurCol));
}
