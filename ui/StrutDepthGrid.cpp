#include "ui/StrutDepthGrid.h"

#include <cstdlib>

#include "ui/GridHint.h"

BEGIN_MESSAGE_MAP(CStrutDepthGrid, CInputGrid)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

BOOL CStrutDepthGrid::CreateFromControl(CWnd* parent, int controlId, int cols, int rows, int fixedCols, int fixedRows)
{
    BOOL created = CInputGrid::CreateFromControl(parent, controlId, cols, rows, fixedCols, fixedRows);
    if (created) {
        m_nPrevCol = m_nCurCol;
        m_nPrevRow = m_nCurRow;
    }
    return created;
}

LPCTSTR CStrutDepthGrid::ColumnHint(int col)
{
    switch (col) {
    case 1: return " 入力範囲 ： 0.0 ～ 99.999";
    case 2: return " 切梁 or ｺﾝｸﾘｰﾄ （ﾀﾞﾌﾞﾙｸﾘｯｸまたはｽﾍﾟｰｽで反転）";
    default: return nullptr;
    }
}

void CStrutDepthGrid::OnCurrentCellChanged()
{
    int depthCol = m_nFixedCols;
    CString depth;
    // The cell editor still holds the text of the cell just left, so the new row's own texts
    // are read from the cells.
    if (m_nCurCol == depthCol && IsValidCell(depthCol + 1, m_nCurRow) &&
        m_pTexts[(size_t)Index(depthCol, m_nCurRow)].IsEmpty() && m_pTexts[(size_t)Index(depthCol + 1, m_nCurRow)].IsEmpty())
        SetCellText(depthCol + 1, m_nCurRow, "切  梁");
    if (m_nPrevRow > m_nFixedRows && m_nPrevRow != m_nCurRow && GetCellText(depthCol, m_nPrevRow, depth) &&
        std::atof(depth) < 0.00001) {
        SetCellText(depthCol, m_nPrevRow, "");
        SetCellText(depthCol + 1, m_nPrevRow, "");
    }
    CInputGrid::OnCurrentCellChanged();
    m_nPrevCol = m_nCurCol;
    m_nPrevRow = m_nCurRow;
    ShowGridHint(this, ColumnHint(m_nCurCol));
}

void CStrutDepthGrid::OnSetFocus(CWnd* oldWnd)
{
    CInputGrid::OnSetFocus(oldWnd);
    ShowGridHint(this, ColumnHint(m_nCurCol));
}
