// CResultGrid: the tables of computed results. It paints as the input grid, but a value whose
// mark is 1 (it failed its check) is drawn red, selected or not, and no focus rectangle is drawn;
// it is no tab stop, and getting the focus clears the hint pane. A value that its cell's format
// forbids (below 0 under "+") leaves the cell empty; the tables that show such a value with its
// sign give it a format without the "+".
#pragma once

#include "ui/InputGrid.h"

class CResultGrid : public CInputGrid {
public:
    CResultGrid() { m_bShowsForbiddenNumbers = FALSE; }
    BOOL CreateFromControl(CWnd* parent, int controlId, int cols, int rows, int fixedCols, int fixedRows) override;
    BOOL CreateGrid(const RECT& rect, CWnd* parent, UINT id, int cols, int rows, int fixedCols,
                    int fixedRows) override;

protected:
    void OnPaint();
    void OnSetFocus(CWnd* oldWnd);
    DECLARE_MESSAGE_MAP()
};
