// CLimitDepthDlg: 限界深度算出. For up to ten member patterns (a liner plate, optionally with a
// reinforcement ring at a pitch) the depth down to which the pattern carries the lateral
// pressure, with the pressure there and the allowable external pressure. The outer-frame page
// opens it with the stored table and its own unstored settings, which the rows are shown
// computed with whenever it opens, and takes the table back on OK, computed anew with the stored
// settings: the page's settings count for the stored table only once the page itself stores them
// (and its store computes the table with them).
//
// A trial calculation (仮算出) checks the rows as OK does before it asks the library, so that
// no row without a plate or without a pitch is computed; it stores nothing. Rows naming
// members the catalogues no longer hold are reset when the dialog opens, in the project's
// table too, so that Cancel neither brings the stale indices back nor loses the repair.
#pragma once

#include "calc/Records.h"
#include "dialogs/InputPage.h"
#include "framework/ui/Resource.h"
#include "ui/LimitDepthGrid.h"

extern const AfxDialogTemplate g_LimitDepthDlgTemplate;

class CLimitDepthDlg : public CInputPage {
public:
    enum { IDD = 1539 };
    enum : int { IDC_TRIAL = 1114, IDC_CLEAR = 1120 };
    static constexpr int kRows = kLimitDepthRows;
    static constexpr int kFirstRow = 2;

    explicit CLimitDepthDlg(CWnd* pParent = nullptr);

    void SetBeamDistance(double d) { m_dBeamDistance = d; }

    CLimitDepthGrid m_Grid;
    LimitDepthRow m_Rows[kRows] = {};
    int m_nBeamsPerSide = 0;
    int m_bBendingCheck = 0;
    int m_nCompressionCheck = 0;
    double m_dBeamDistance = 0;
    int m_nPlateList = 0, m_nRingList = 0, m_nPitchList = 0;

protected:
    BOOL OnInitDialog() override;
    void ReadGrid() override;
    BOOL Validate() override;
    BOOL StoreData() override;
    void OnTrialCalc();
    void OnClear();
    DECLARE_MESSAGE_MAP()

private:
    void FillGrid(const LOGFONT& lf);
    void ShowOutputs(int i);
    // m_Rows computed with the page's settings (ComputeLimitDepths: a row the library cannot be
    // handed gets zero outputs).
    void Compute();
};
