// CLevelResultDlgBase: what the wale and strut result dialogs share. Each runs its calculation
// on the levels of the page that opened it into arrays of its own when it opens and shows, in
// one read-only table with a row per level, the envelope over all construction steps (tab 一覧)
// or the levels installed in one step (tabs ｽﾃｯﾌﾟn). Nothing in the project changes.
//
// A dialog derived from it names its tab strip, reads the opener's levels, computes, lays out
// its columns with CreateLevelGrid and writes a row of the envelope or of a step.
#pragma once

#include "calc/Records.h"
#include "dialogs/InputPage.h"
#include "dialogs/StepResultTabs.h"
#include "framework/ui/Resource.h"
#include "ui/GridLayout.h"
#include "ui/HelpButtons.h"
#include "ui/ResultGrid.h"

class CLevelResultDlgBase : public CInputPage, public CTabOwner {
public:
    enum : int { IDC_TAB = 1028, IDC_STEP_NAME = 1048 };
    static constexpr int kHeaderRows = 2;

    // The table of step s (0-based), or of the envelope for -1.
    void FillStepGrid(int step);
    // Refills the table for the tab now selected, with its label and hint.
    void ShowCurrentTab() override;
    void ShowCurrentTabHint() override;

    CResultGrid m_Grid;
    CCloseResultsHelpButton m_OkButton;

protected:
    CLevelResultDlgBase(UINT templateId, CWnd* pParent);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    virtual CStepResultTab& StepTabs() = 0;
    // The levels as the opener shows them (m_nLevels, m_Levels).
    virtual void ReadOpener() = 0;
    // Runs the calculation into the dialog's own arrays.
    virtual void Calculate() = 0;
    // Creates the table with its headings (CreateLevelGrid).
    virtual void FillOverviewGrid() = 0;
    // Row row of the envelope: level (0-based).
    virtual void ShowEnvelopeRow(int row, int level) = 0;
    // How many levels step (0-based) installs, and row row for the j-th of them.
    virtual int InstalledLevels(int step) const = 0;
    virtual void ShowStepRow(int row, int step, int j) = 0;

    // The table: the level columns (ResultTables.h), then count columns of the member's values;
    // every cell read-only.
    void CreateLevelGrid(const GridColumn* memberColumns, int count);
    // The level's row on the opener; null outside the levels shown.
    const WaleStrutLevel* ChosenLevel(int level) const;
    // Name and call ("H-200") of a loaded steel section in columns 2 and 3; nothing for one the
    // catalogue does not hold.
    void ShowSectionCells(int row, int section);

    LOGFONT m_lf = {};
    int m_nLevels = 0;
    WaleStrutLevel m_Levels[kMaxWaleStrutLevels] = {};

private:
    int m_nCols = 0;
};
