// CWaleResultDlg: 腹起しの設計(計算結果). The wale calculation for the rows the wale page shows
// now, before anything is stored: it runs the calculation on the page's rows into arrays of its
// own when it opens and shows, in one read-only table, the envelope over all construction steps
// (tab 一覧) or the levels installed in one step (tabs ｽﾃｯﾌﾟn). Failing stresses are red.
// Nothing in the project changes (the strut spacings the calculation completes are a copy).
//
// It is made without a parent while the wale page is the active dialog and reads the page's
// rows through GetParent().
#pragma once

#include "calc/Records.h"
#include "dialogs/InputPage.h"
#include "framework/ui/Resource.h"
#include "dialogs/StepResultTabs.h"
#include "ui/HelpButtons.h"
#include "ui/ResultGrid.h"

extern const AfxDialogTemplate g_WaleResultDlgTemplate;

class CWaleResultTab : public CStepResultTab {};

class CWaleResultDlg : public CInputPage, public CStepResultOwner {
public:
    enum { IDD = 168 };
    enum : int { IDC_TAB = 1028, IDC_STEP_NAME = 1048 };
    static constexpr int kHeaderRows = 2;

    explicit CWaleResultDlg(CWnd* pParent = nullptr);

    // The table of step s (0-based), or of the envelope for -1.
    void FillStepGrid(int step);
    void ShowCurrentTab() override;
    void ShowCurrentTabHint() override;

    int m_Counts[kMaxConstructionSteps] = {};
    double m_Depths[kMaxConstructionSteps][kMaxWaleStrutLevels] = {};
    WaleResult m_Results[kMaxConstructionSteps][kMaxWaleStrutLevels] = {};
    WaleResult m_Envelope[kMaxWaleStrutLevels] = {};
    CResultGrid m_Grid;
    CWaleResultTab m_Tab;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()

private:
    void ReadOpener();
    void FillOverviewGrid();
    void ShowLevelRow(int row, int level, double depth, const WaleResult& result);

    LOGFONT m_lf = {};
    int m_bNoWales = 0;
    int m_nLevels = 0;
    WaleStrutLevel m_Levels[kMaxWaleStrutLevels] = {};
    CCloseResultsHelpButton m_OkButton;
};
