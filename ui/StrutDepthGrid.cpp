/*
 * Keeps the strut-depth table's previous cell so that each move can tidy the row just left and
 * prefill the row entered. It also serves the per-column hints. CreateFromControl seeds the
 * previous cell, and OnCurrentCellChanged reads it before updating it.
 */
#include "ui/StrutDepthGrid.h"

#include <cstdlib>

#include "model/InputRanges.h"
#include "model/Tolerance.h"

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
    case 1: return kStrutDepthField.hint;
    case 2: return " 切梁 or ｺﾝｸﾘｰﾄ （ﾀﾞﾌﾞﾙｸﾘｯｸまたはｽﾍﾟｰｽで反転）";
    default: return nullptr;
    }
}

void CStrutDepthGrid::OnCurrentCellChanged()
{
    // The depth column is the first non-fixed column, and the type column sits right after it.
    int depthCol = m_nFixedCols;
    CString depth, type;
    if (m_nCurCol == depthCol && GetCellText(depthCol, m_nCurRow, depth) && depth.IsEmpty() &&
        GetCellText(depthCol + 1, m_nCurRow, type) && type.IsEmpty())
        SetCellText(depthCol + 1, m_nCurRow, "切  梁");
    // The test m_nPrevRow > m_nFixedRows spares the first data row. atof reads empty text as 0, so
    // an empty depth or any depth below kEnteredFineMagnitude clears both cells.
    if (m_nPrevRow > m_nFixedRows && m_nPrevRow != m_nCurRow && GetCellText(depthCol, m_nPrevRow, depth) &&
        std::atof(depth) < kEnteredFineMagnitude) {
        SetCellText(depthCol, m_nPrevRow, "");
        SetCellText(depthCol + 1, m_nPrevRow, "");
    }
    CColumnHintGrid::OnCurrentCellChanged();
    m_nPrevCol = m_nCurCol;
    m_nPrevRow = m_nCurRow;
}
