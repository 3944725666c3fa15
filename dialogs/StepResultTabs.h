// The tabs of the member result dialogs: 一覧 first, then one tab ｽﾃｯﾌﾟn per construction step.
// A tab change and the tab strip getting the focus ask the dialog (a CStepResultOwner, the tab
// strip's parent) to show the tab now selected and its hint; the texts every such dialog shows
// for a tab come from here.
#pragma once

#include "framework/core/String.h"
#include "framework/ui/TabCtrl.h"

class CStepResultOwner {
public:
    virtual ~CStepResultOwner() = default;
    // The table, label and hint of the tab now selected.
    virtual void ShowCurrentTab() = 0;
    virtual void ShowCurrentTabHint() = 0;
};

class CStepResultTab : public CTabCtrl {
protected:
    void OnSetFocus(CWnd* oldWnd);
    void OnSelChange(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()
};

// "一覧" at position 0, then "ｽﾃｯﾌﾟk" at position k for k = 1 .. steps.
void InsertStepTabs(CTabCtrl& tabs, int steps);
// The hint of tab k: the overview's for 0, " 施工ｽﾃｯﾌﾟkの断面検討結果を表示" for a step.
CString StepTabHint(int tab, LPCTSTR overviewHint);
// Label 1048 over a step's table: "施工名称：" and the step's name; empty for the overview.
CString StepNameLabel(int tab);
