// The tabs of the member result dialogs: 一覧 first, then one tab ｽﾃｯﾌﾟn per construction step.
// The dialog (a CTabOwner) shows the tab now selected and its hint; the texts every such dialog
// shows for a tab come from here.
#pragma once

#include "framework/core/String.h"
#include "dialogs/OwnedTabCtrl.h"

class CStepResultTab : public COwnedTabCtrl {};

// "一覧" at position 0, then "ｽﾃｯﾌﾟk" at position k for k = 1 .. steps.
void InsertStepTabs(CTabCtrl& tabs, int steps);
// The hint of tab k: the overview's for 0, " 施工ｽﾃｯﾌﾟkの断面検討結果を表示" for a step.
CString StepTabHint(int tab, LPCTSTR overviewHint);
// Label 1048 over a step's table: "施工名称：" and the step's name; empty for the overview.
CString StepNameLabel(int tab);
