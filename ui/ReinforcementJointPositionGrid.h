// CReinforcementJointPositionGrid: the joint-position table. Its hint, the same for every column, is shown when the grid gets the
// focus.
#pragma once

#include "model/InputRanges.h"
#include "ui/InputGrid.h"

class CReinforcementJointPositionGrid : public CInputGrid {
public:
    static LPCTSTR Hint() { return kJointPositionFieldSI.hint; }

protected:
    void OnSetFocus(CWnd* oldWnd);
    DECLARE_MESSAGE_MAP()
};
