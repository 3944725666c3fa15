/*
 * Tab notifications and focus are passed to the parent dialog when it is a CTabOwner:
 * LeaveCurrentTab before a selection change, ShowCurrentTab after it, and ShowCurrentTabHint on
 * focus.
 */
#include "dialogs/OwnedTabCtrl.h"

BEGIN_MESSAGE_MAP(COwnedTabCtrl, CTabCtrl)
ON_WM_SETFOCUS()
ON_NOTIFY_REFLECT(TCN_SELCHANGING, OnSelChanging)
ON_NOTIFY_REFLECT(TCN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

CTabOwner* COwnedTabCtrl::Owner() { return dynamic_cast<CTabOwner*>(GetParent()); }

void COwnedTabCtrl::OnSetFocus(CWnd* oldWnd)
{
    CTabCtrl::OnSetFocus(oldWnd);
    if (CTabOwner* owner = Owner()) owner->ShowCurrentTabHint();
}

void COwnedTabCtrl::OnSelChanging(NMHDR*, LRESULT* result)
{
    if (CTabOwner* owner = Owner()) owner->LeaveCurrentTab();
    // A result of 0 to TCN_SELCHANGING lets the selection move, so no tab change is ever blocked.
    if (result) *result = 0;
}

void COwnedTabCtrl::OnSelChange(NMHDR*, LRESULT* result)
{
    if (CTabOwner* owner = Owner()) owner->ShowCurrentTab();
    if (result) *result = 0;
}
