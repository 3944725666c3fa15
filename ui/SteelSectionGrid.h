// CSteelSectionGrid: the steel-section catalogue table. It shows in the dialog's hint pane what may be typed in the column
// of the current cell, when the cell moves and when the grid gets the focus.
#pragma once

#include "ui/ColumnHintGrid.h"

class CSteelSectionGrid : public CColumnHintGrid {
public:
    // The hint of a column; null where the pane is left as it is.
    static LPCTSTR ColumnHint(int col);

protected:
    LPCTSTR CurrentHint(BOOL) override { return ColumnHint(m_nCurCol); }
};
