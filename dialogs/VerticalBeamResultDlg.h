// CVerticalBeamResultDlg: 縦梁の設計(計算結果). The vertical-beam calculation for the section and
// end support the vertical-beam page shows now, before anything is stored: it runs the
// calculation into records of its own when it opens and shows an overview with one row per
// construction step (tab 一覧) and, per step, a table with one row per span (tabs ｽﾃｯﾌﾟn).
// Failing stresses are red. Nothing in the project changes.
//
// It is made without a parent while the page is the active dialog and reads the page's combo
// through GetParent(). A construction step that gives the beam fewer than two supports cannot
// be computed: the dialog says so and shows no values.
#pragma once

#include "calc/Records.h"
#include "dialogs/InputPage.h"
#include "framework/ui/Resource.h"
#include "dialogs/StepResultTabs.h"
#include "ui/HelpButtons.h"
#include "ui/ResultGrid.h"

extern const AfxDialogTemplate g_VerticalBeamResultDlgTemplate;

class CVerticalBeamResultTab : public CStepResultTab {};

class CVerticalBeamResultDlg : public CInputPage, public CTabOwner {
public:
    enum { IDD = 145 };
    enum : int { IDC_TAB = 1028, IDC_STEP_NAME = 1048, IDC_STEP_GRID = 1053 };
    static constexpr int kStepHeaderRows = 2;

    explicit CVerticalBeamResultDlg(int endSupport, CWnd* pParent = nullptr);

    // The span table of step s (0-based).
    void FillStepGrid(int step);
    // The overview or the step of the tab now selected, with its label and hint.
    void ShowCurrentTab() override;
    void ShowCurrentTabHint() override;

    int m_nEndSupport;
    int m_nSection = -1;       // the section computed (the page's current choice)
    BOOL m_bComputed = FALSE;  // FALSE when the calculation refused the steps
    VerticalBeamResult m_Results[kMaxConstructionSteps] = {};
    CResultGrid m_Grid;      // the overview, one row per step
    CResultGrid m_StepGrid;  // the spans of one step
    CVerticalBeamResultTab m_Tab;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    void FillOverviewGrid();

    LOGFONT m_lf = {};
    int m_nSteps = 0;
    CCloseResultsHelpButton m_OkButton;
};
