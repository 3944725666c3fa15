// CStrutPositionGrid: the strut-position table. Its hint, the same for every column, is shown when the grid gets the
// focus.
#pragma once

#include "ui/InputGrid.h"

class CStrutPositionGrid : public CInputGrid {
public:
    static LPCTSTR Hint() { return " 入力範囲 ： 0.001 ～ 99.999"; }

protected:
    void OnSetFocus(CWnd* oldWnd);
    DECLARE_MESSAGE_MAP()
};
