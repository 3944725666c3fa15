/*
 * Builds the tab labels, hints and step-name label that the member result dialogs show for the
 * overview tab and for each construction step.
 */
#include "dialogs/StepResultTabs.h"

#include "model/ProjectModel.h"

void InsertStepTabs(CTabCtrl& tabs, int steps)
{
    tabs.InsertItem(0, "一覧");
    for (int k = 1; k <= steps; ++k) {
        CString name;
        name.Format("ｽﾃｯﾌﾟ%d", k);
        tabs.InsertItem(k, name);
    }
}

CString StepTabHint(int tab, LPCTSTR overviewHint)
{
    if (tab <= 0) return overviewHint;
    CString hint;
    hint.Format(" 施工ｽﾃｯﾌﾟ%dの断面検討結果を表示", tab);
    return hint;
}

CString StepNameLabel(int tab)
{
    // Tab k shows step k, stored at index k - 1; tabs out of range give an empty label.
    if (tab <= 0 || tab > kMaxConstructionSteps) return CString();
    return "施工名称：" + g_ConstructionSteps[tab - 1].name;
}
