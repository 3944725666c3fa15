// CEarthPressureGrid: the earth-pressure tables of the at-rest and Coulomb pages. Its hint is
// the same for every column and shown when the grid gets the focus; the pages read the stored
// texts, never the editor's.
#pragma once

#include "model/InputRanges.h"
#include "ui/InputGrid.h"

class CEarthPressureGrid : public CInputGrid {
public:
    static LPCTSTR Hint() { return kCorrectedPressureField.hint; }
    // The text stored in the cell (not what the in-cell editor holds); FALSE outside the grid.
    BOOL GetStoredText(int col, int row, CString& out) const;
    // The kept number of GetCellValue from the stored text and the changes committed to it.
    double GetStoredValue(int col, int row, double stored) const;

protected:
    void OnSetFocus(CWnd* oldWnd);
    DECLARE_MESSAGE_MAP()
};
