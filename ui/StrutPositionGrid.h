// CStrutPositionGrid: the strut-position table. Its hint, the same for every column, is shown when the grid gets the
// focus.
#pragma once

#include "model/InputRanges.h"
#include "ui/InputGrid.h"

class CStrutPositionGrid : public CInputGrid {
public:
    static LPCTSTR Hint() { return kStrutSpacingField.hint; }

protected:
    void OnSetFocus(CWnd* oldWnd);
    DECLARE_MESSAGE_MAP()
};
