// CReinforcementJointPositionGrid: the joint-position table. Its hint, the same for every column, is shown when the grid gets the
// focus.
#pragma once

#include "ui/InputGrid.h"

class CReinforcementJointPositionGrid : public CInputGrid {
public:
    static LPCTSTR Hint() { return " 入力範囲 ： 1.0 ～ 9999.9"; }

protected:
    void OnSetFocus(CWnd* oldWnd);
    DECLARE_MESSAGE_MAP()
};
