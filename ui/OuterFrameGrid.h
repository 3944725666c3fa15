// COuterFrameGrid: the table of outer-frame sections (depth, liner plate, ring member, ring
// pitch). Leaving an empty ring-member cell empties that row's pitch; for a rectangular shaft
// the page's next button is enabled only while some row has a ring member or vertical beams
// are chosen.
#pragma once

#include "ui/ColumnHintGrid.h"

class COuterFrameGrid : public CColumnHintGrid {
public:
    BOOL CreateFromControl(CWnd* parent, int controlId, int cols, int rows, int fixedCols, int fixedRows) override;
    void OnCurrentCellChanged() override;
    // TRUE when any data row names a reinforcement-ring member (column 3).
    BOOL HasRingMember();
    static LPCTSTR ColumnHint(int col);

    // The selection index of the page's vertical-beam combo, written by the page.
    int m_nVerticalBeamSel = 0;
    // The current cell as it was before the last move.
    int m_nPrevCol = -1;
    int m_nPrevRow = -1;

protected:
    LPCTSTR CurrentHint(BOOL) override { return ColumnHint(m_nCurCol); }
    void OnLButtonUp(UINT flags, CPoint point);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void UpdateNextButton();
    DECLARE_MESSAGE_MAP()
};
