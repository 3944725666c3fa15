// CStrutDepthGrid: the strut-depth table (depth and type of each strut level). Entering an
// empty row's depth cell proposes the type "切  梁"; leaving a row whose depth is 0 or empty
// clears that row, except the first one.
#pragma once

#include "ui/ColumnHintGrid.h"

class CStrutDepthGrid : public CColumnHintGrid {
public:
    BOOL CreateFromControl(CWnd* parent, int controlId, int cols, int rows, int fixedCols, int fixedRows) override;
    void OnCurrentCellChanged() override;
    static LPCTSTR ColumnHint(int col);

    // The current cell as it was before the last move.
    int m_nPrevCol = -1;
    int m_nPrevRow = -1;

protected:
    LPCTSTR CurrentHint(BOOL) override { return ColumnHint(m_nCurCol); }
};
