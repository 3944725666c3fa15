// CColumnHintGrid: a page's grid that shows in its dialog's hint pane what may be typed in the
// column of the current cell, when the cell moves and when the grid gets the focus. A subclass
// says which hint; the texts stay with each subclass's ColumnHint.
#pragma once

#include "ui/InputGrid.h"

class CColumnHintGrid : public CInputGrid {
public:
    void OnCurrentCellChanged() override;

protected:
    // The hint of the current cell; onFocus when the grid has just got the focus. Null leaves the
    // pane as it is.
    virtual LPCTSTR CurrentHint(BOOL onFocus) = 0;
    void OnSetFocus(CWnd* oldWnd);
    DECLARE_MESSAGE_MAP()
};
