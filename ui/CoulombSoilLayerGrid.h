// CCoulombSoilLayerGrid: the soil-layer table of the Coulomb earth pressure page. It shows in the dialog's hint pane what may be typed in the column
// of the current cell, when the cell moves and when the grid gets the focus.
#pragma once

#include "ui/InputGrid.h"

class CCoulombSoilLayerGrid : public CInputGrid {
public:
    void OnCurrentCellChanged() override;
    // The hint of a column; null where the pane is left as it is.
    static LPCTSTR ColumnHint(int col);

protected:
    void OnSetFocus(CWnd* oldWnd);
    DECLARE_MESSAGE_MAP()
};
