/*
 * Shows the grid's single joint-position hint in the hint pane whenever the grid takes the focus.
 */
#include "ui/ReinforcementJointPositionGrid.h"

#include "ui/GridHint.h"

BEGIN_MESSAGE_MAP(CReinforcementJointPositionGrid, CInputGrid)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

void CReinforcementJointPositionGrid::OnSetFocus(CWnd* oldWnd)
{
    CInputGrid::OnSetFocus(oldWnd);
    ShowGridHint(this, Hint());
}
