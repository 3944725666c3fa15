// CStrutResultDlg: 切梁の設計(計算結果). The strut check of the members chosen on the strut page
// that opened it, before they are stored: it runs the strut calculation on the page's working
// levels into arrays of its own when it opens and shows, in one read-only table, the envelope
// over all construction steps (tab 一覧) or the levels installed in one step (tabs ｽﾃｯﾌﾟn).
// Failing stresses are red. Nothing in the project changes.
//
// It is made without a parent while the strut page is the active dialog, and reads that page's
// levels through GetParent().
#pragma once

#include "calc/Records.h"
#include "dialogs/InputPage.h"
#include "dialogs/StepResultTabs.h"
#include "framework/ui/Resource.h"
#include "ui/HelpButtons.h"
#include "ui/ResultGrid.h"

extern const AfxDialogTemplate g_StrutResultDlgTemplate;

class CStrutResultTab : public CStepResultTab {};

class CStrutResultDlg : public CInputPage, public CStepResultOwner {
public:
    enum { IDD = 169 };
    enum : int { IDC_TAB = 1028, IDC_STEP_NAME = 1048 };
    static constexpr int kHeaderRows = 2;

    explicit CStrutResultDlg(CWnd* pParent = nullptr);

    // The table of step s (0-based), or of the envelope for -1.
    void FillStepGrid(int step);
    // Refills the table for the tab now selected, with its label and hint.
    void ShowCurrentTab() override;
    void ShowCurrentTabHint() override;

    CResultGrid m_Grid;
    CStrutResultTab m_Tab;
    CCloseResultsHelpButton m_OkButton;
    StrutResult m_Results[kMaxConstructionSteps][kMaxWaleStrutLevels] = {};
    StrutResult m_Envelope[kMaxWaleStrutLevels] = {};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()

private:
    void ReadOpener();
    void FillOverviewGrid();
    void ShowLevelRow(int row, int level, double depth, const StrutResult& result);

    LOGFONT m_lf = {};
    int m_nLevels = 0;
    WaleStrutLevel m_Levels[kMaxWaleStrutLevels] = {};
};
