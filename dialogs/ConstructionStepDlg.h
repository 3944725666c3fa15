// CConstructionStepDlg: the input page 施工ｽﾃｯﾌﾟ of an oval or rectangular shaft with vertical
// beams. The excavation sequence: each step an excavation depth, a name and the strut-depth
// rows in place during it, one toggle column per row of the strut-depth table stored when the
// page opens. The vertical-beam, wale, strut and levelling-concrete stages run once per step.
#pragma once

#include "calc/Records.h"
#include "dialogs/InputPage.h"
#include "dialogs/RowPageButtons.h"
#include "framework/ui/Resource.h"
#include "ui/ConstructionStepGrid.h"

extern const AfxDialogTemplate g_ConstructionStepDlgTemplate;

class CConstructionStepDlg : public CInputPage {
public:
    enum { IDD = 152 };
    static constexpr int kRows = kMaxConstructionSteps;
    static constexpr int kDepthCol = 1, kNameCol = 2, kFirstMarkCol = 3;

    explicit CConstructionStepDlg(CWnd* pParent = nullptr);

    // The working table (as last read from the grid) and its count (as Validate last counted).
    int m_nCount;
    ConstructionStep m_Steps[kRows];
    // The strut-depth rows, one installed column each, as stored when the page opened.
    int m_nDepthRows;

    CConstructionStepGrid m_Grid;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void ReadGrid() override;
    BOOL Validate() override;
    BOOL StoreData() override;
    BOOL IsLastRowUsed() override;
    void OnRowsMoved(UINT id, int row) override;
    DECLARE_MESSAGE_MAP()

private:
    int InstalledCount(int step) const;
    BOOL StepsChanged() const;
    // "どの施工ｽﾃｯﾌﾟにも指定されていない..." with the column of the row selected over the steps.
    BOOL ShowUninstalledRow(int depthRow);

    int m_nMarkList = 0;
    CRowPageButtons m_rowButtons;
};
