// CEarthPressureDlg: the input page 土圧強度の確認・修正, shared by its two forms. It shows the
// earth pressure computed from the soil layers segment by segment, lets the engineer adopt the
// computed values or hand-corrected ones, and sets the option that the largest pressure at a
// depth where two segments meet is taken ("flagph" of the user's profile, not of the project).
// Its store always recomputes the lateral pressure from the adopted earth pressure and the
// water pressure. CEarthPressureAtRestDlg (template 139) has no coefficient column,
// CEarthPressureCoulombDlg (template 140) shows Coulomb's Ka per segment.
#pragma once

#include "calc/Records.h"
#include "dialogs/InputPage.h"
#include "framework/ui/Resource.h"
#include "ui/EarthPressureGrid.h"
#include "ui/HelpButtons.h"

extern const AfxDialogTemplate g_EarthPressureAtRestDlgTemplate;
extern const AfxDialogTemplate g_EarthPressureCoulombDlgTemplate;

class CEarthPressureDlg : public CInputPage {
public:
    enum : int {
        IDC_USE_CALCULATED = 1041,
        IDC_USE_CORRECTED = 1042,
        IDC_MAX_PRESSURE = 1113,
    };
    static constexpr int kFirstRow = 2;  // grid row of the top end of segment 1

    CEarthPressureGrid m_grid;
    int m_nUseCorrected;  // 0 計算値, 1 修正値 (radio group 1041)
    PressureSegment m_pressures[kMaxPressureSegments];
    int m_bMaxPressure;   // the option as the page opened

    // Grid column of the corrected values.
    int CorrectedColumn() const { return m_bCoulomb ? 4 : 3; }

protected:
    CEarthPressureDlg(UINT templateId, CWnd* parent, BOOL coulomb);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void ReadGrid() override;
    BOOL Validate() override;
    BOOL StoreData() override;
    void OnCalculatedValue();
    void OnCorrectedValue();
    void OnNextPage();
    void OnPrevPage();
    DECLARE_MESSAGE_MAP()

private:
    void FillGrid(const LOGFONT& lf);
    void SetCorrectedCellsType(int type);
    // Leaves the grid as OK does, so that a correction still in the cell editor is kept by ≫
    // and ≪ too, whether they are clicked or reached by their mnemonic.
    void CommitTypedCorrection();
    int SegmentCount() const;

    BOOL m_bCoulomb;
    CUseCalculatedPaHelpButton m_radioCalculated;
    CUseCorrectedPaHelpButton m_radioCorrected;
    CMaxPressureHelpButton m_checkMaxPressure;
    COkHelpButton m_btnOk;
    CCancelHelpButton m_btnCancel;
    CNextHelpButton m_btnNext;
    CPrevHelpButton m_btnPrev;
};

class CEarthPressureAtRestDlg : public CEarthPressureDlg {
public:
    enum { IDD = 139 };
    explicit CEarthPressureAtRestDlg(CWnd* parent = nullptr) : CEarthPressureDlg(IDD, parent, FALSE) {}
};

class CEarthPressureCoulombDlg : public CEarthPressureDlg {
public:
    enum { IDD = 140 };
    explicit CEarthPressureCoulombDlg(CWnd* parent = nullptr) : CEarthPressureDlg(IDD, parent, TRUE) {}
};
