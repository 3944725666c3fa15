// The tab strip of a dialog that shows one table (or one set of fields) per tab. A tab change and
// the strip getting the focus are passed on to the dialog, its parent, through CTabOwner; the
// strip itself keeps no state.
#pragma once

#include "framework/ui/TabCtrl.h"

class CTabOwner {
public:
    virtual ~CTabOwner() = default;
    // After the selection moved: the table, label and hint of the tab now selected.
    virtual void ShowCurrentTab() = 0;
    // The strip got the focus: the hint of the tab now selected.
    virtual void ShowCurrentTabHint() = 0;
    // Before the selection moves: undo what the tab now selected set up (nothing by default).
    virtual void LeaveCurrentTab() {}
};

class COwnedTabCtrl : public CTabCtrl {
protected:
    void OnSetFocus(CWnd* oldWnd);
    void OnSelChanging(NMHDR* header, LRESULT* result);
    void OnSelChange(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    CTabOwner* Owner();
};
