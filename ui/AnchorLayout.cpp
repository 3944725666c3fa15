/*
 * Keeps each control's first rectangle and the dialog's first client area, then moves the controls
 * against those on every resize. Record must come before Add; until a layout is recorded, nothing
 * moves and nothing is limited.
 */
#include "ui/AnchorLayout.h"

#include "framework/ui/Wnd.h"
#include "ui/DialogLayout.h"

void CAnchorLayout::Record(CWnd* dialog)
{
    if (!dialog) return;
    m_pDialog = dialog;
    dialog->GetClientRect(&m_rectInitClient);
    CRect window;
    dialog->GetWindowRect(&window);
    m_sizeInitWindow = window.Size();
    // Recording again drops every control added before, so each Record needs its Adds again.
    m_anchored.clear();
    m_sizeDlgUnits = DlgUnits8ToPixels(dialog);
}

void CAnchorLayout::Add(int controlId, int mode)
{
    // Before Record there is no dialog, so the control is not kept; an unknown id is skipped too.
    CWnd* control = m_pDialog ? m_pDialog->GetDlgItem(controlId) : nullptr;
    if (control) m_anchored.push_back({controlId, mode, GetCtrlRect(control)});
}

void CAnchorLayout::Resize(int cx, int cy)
{
    if (!IsRecorded() || !m_pDialog->IsWindow()) return;
    m_pDialog->RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST);
    for (const Anchored& a : m_anchored)
        AnchorCtrl(m_pDialog->GetDlgItem(a.id), a.rect, m_rectInitClient, cx, cy, a.mode);
}

void CAnchorLayout::LimitTracking(MINMAXINFO* info) const
{
    if (!IsRecorded() || !info) return;
    // The page cannot be tracked smaller than the window was when recorded.
    info->ptMinTrackSize.x = m_sizeInitWindow.cx;
    info->ptMinTrackSize.y = m_sizeInitWindow.cy;
}
