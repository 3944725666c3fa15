// CReinforcementJointGrid: the table of the reinforcement-joint page, whose last columns show
// either the joint plates or the joint bolts, by the page's tab. Its hints follow that tab.
#pragma once

#include "ui/ColumnHintGrid.h"

class CReinforcementJointGrid : public CColumnHintGrid {
public:
    // The hint of a column under the given tab; null where the pane is left as it is.
    static LPCTSTR ColumnHint(int tabIndex, int col);

    // 0 while the page shows its joint-plate tab, 1 for the joint-bolt tab; set by the page.
    int m_nTabIndex = 0;

protected:
    LPCTSTR CurrentHint(BOOL) override { return ColumnHint(m_nTabIndex, m_nCurCol); }
};
