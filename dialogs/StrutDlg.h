// CStrutDlg: the input page 切梁 of an oval or rectangular shaft with vertical beams. For every
// strut level (the 切梁 rows of the strut-depth table) the steel section of the strut and how
// many members are stacked. Storing a change, or storing while the strut results are not valid,
// runs the strut calculation. Its automatic design proposes sections from the candidates of
// the options dialog, and its results button shows the check of the rows as they stand.
//
// The automatic design and the results work on the stored results of the vertical beam (and,
// for an oval shaft, of the wales): while those are not valid the page says which are missing
// instead of computing from stale or empty results.
#pragma once

#include "calc/Records.h"
#include "dialogs/InputPage.h"
#include "dialogs/RowPageButtons.h"
#include "framework/ui/Resource.h"
#include "ui/HelpButtons.h"
#include "ui/WaleStrutGrid.h"

extern const AfxDialogTemplate g_StrutDlgTemplate;

class CStrutDlg : public CInputPage {
public:
    enum { IDD = 166 };
    enum : int { IDC_RESULTS = 1080 };
    static constexpr int kRows = kMaxWaleStrutLevels;
    static constexpr int kMemberCol = 2, kCountCol = 3;

    explicit CStrutDlg(CWnd* pParent = nullptr);

    // The working levels (strut fields as last read from the grid; depth and wale fields as
    // stored) and their count.
    int m_nCount;
    WaleStrutLevel m_Levels[kRows];

    // The strut text of a catalogue entry, "%-20s H-%3.0f"; empty for one not loaded.
    static CString MemberText(int section);
    // The earlier results the strut calculation rests on that are not valid now, one name a
    // line; empty when there are none.
    static CString MissingEarlierResults();

    CWaleStrutGrid m_Grid;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void ReadGrid() override;
    BOOL Validate() override;
    BOOL StoreData() override;
    BOOL IsLastRowUsed() override;
    void RunResults() override;
    void RunAutoDesign() override;
    void OnAutoDesignButton() { OnAutoDesign(); }
    void OnResultsButton() { OnResults(); }
    DECLARE_MESSAGE_MAP()

private:
    // FALSE, after a message naming what is missing, when the strut calculation cannot run on
    // the stored results and members.
    BOOL CheckCalculationPossible(const WaleStrutLevel* levels);
    // FALSE, after a plain message naming the members that do not fit across the short side,
    // when a level's strut would have no length between the vertical beams, wales and ring.
    BOOL CheckStrutRoom(const WaleStrutLevel* levels);
    void ShowStrutCells(int i);

    CRowPageButtons m_rowButtons;
    CAutoDesignHelpButton m_btnAuto;
    CResultsHelpButton m_btnResults;
};
