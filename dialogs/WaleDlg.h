// CWaleDlg: the input page 腹起し of an oval shaft: for every strut level the steel section of the
// wale and how many members are stacked there, or no wales at all. The strut spacings of the
// strut position details (opened with 切梁詳細) must add up to the wale length before the page
// stores or shows results; when they do not, the details open instead. Storing a change, a
// change of the strut positions, or storing while the wale results are not valid runs the wale
// calculation (and the struts again when their results were valid).
//
// The wale calculation reads the vertical beam's section (its flange width) whenever wales are
// used: without a vertical-beam section loaded the page says so instead of reading the
// catalogue at an index it does not hold, and stores without computing.
#pragma once

#include "calc/Records.h"
#include "dialogs/InputPage.h"
#include "dialogs/RowPageButtons.h"
#include "dialogs/StrutPositionDlg.h"
#include "framework/ui/Resource.h"
#include "ui/FocusNotifyButton.h"
#include "ui/HelpButtons.h"
#include "ui/WaleStrutGrid.h"

extern const AfxDialogTemplate g_WaleDlgTemplate;

class CWaleDlg : public CInputPage, public CStrutPositionOwner {
public:
    enum { IDD = 165 };
    enum : int { IDC_NO_WALES = 1074, IDC_RESULTS = 1080, IDC_STRUT_DETAIL = 1081 };
    static constexpr int kRows = kMaxWaleStrutLevels;
    static constexpr int kFirstRow = 1;
    static constexpr int kMemberCol = 2, kCountCol = 3;

    explicit CWaleDlg(CWnd* pParent = nullptr);

    int m_bNoWales;     // check box 1074
    int m_nLevelCount;  // the strut levels
    WaleStrutLevel m_levels[kRows];  // wale fields as last read from the grid, the others as stored

    // The wale length (m) the strut spacings must add up to: L − B + 2·le, less the flange width
    // of the vertical beam where the beams stand in the straight part. FALSE when that width is
    // needed and no vertical-beam section is loaded.
    static BOOL WaleLength(double& length);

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
    void OnNoWaleCheck();
    void OnStrutDetail();
    DECLARE_MESSAGE_MAP()

private:
    // With wales, a total strut spacing above zero and the spacings against the wale length; on
    // a refusal the message, then the details.
    BOOL CheckStrutSpacing();
    // Beams laid in the straight part stand apart, else the strut position details open.
    BOOL CheckBeamsStandApart();
    BOOL RowsValid();
    // FALSE, after its message, when no vertical-beam section is loaded to compute the wales.
    BOOL CheckBeamSection();
    void ShowWaleCells(int i);
    void EnableWaleControls(BOOL enable);

    CFocusNotifyButton m_checkNoWales;
    CStrutDetailHelpButton m_btnDetail;
    CRowPageButtons m_rowButtons;
    CAutoDesignHelpButton m_btnAuto;
    CResultsHelpButton m_btnResults;
};
