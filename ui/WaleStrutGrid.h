// CWaleStrutGrid: the member table of the wale and strut pages. It shows in the dialog's hint pane what may be typed in the column
// of the current cell, when the cell moves and when the grid gets the focus.
#pragma once

#include "ui/ColumnHintGrid.h"

class CWaleStrutGrid : public CColumnHintGrid {
public:
    // Creates the table over the page's control controlId: a heading row over one row per level
    // with No, 深度(m), 使用部材 (a list of the loaded steel sections, item index = catalogue
    // index) and 重ね数(本) (a list 1 to 3). FALSE when the control is missing.
    BOOL CreateMemberTable(CWnd* page, int controlId, int levels);

    // The hint of a column; null where the pane is left as it is.
    static LPCTSTR ColumnHint(int col);

protected:
    LPCTSTR CurrentHint(BOOL) override { return ColumnHint(m_nCurCol); }
};
